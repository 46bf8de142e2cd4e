/*
 * Checks the easing curve of MMFade and the two coroutines that use it, one for a CanvasGroup's
 * alpha and one for a sprite's colour. A host component on the same object runs each coroutine,
 * and the test steps frames of 0.1 s and compares the value with the curve.
 */
#include "core/feedback/mm_fade.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"

using namespace engine;
using lastwall::MMFade;

TEST(MMFade, SmoothstepEasing) {
    // The curve is t * t * (3 - 2t): 0.25 gives 0.0625 * 2.5 = 0.15625. Input outside 0 to 1 is
    // clamped.
    for (auto [t, s] : std::vector<std::pair<float, float>>{
             {-1, 0}, {0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1, 1}, {2, 1}})
        EXPECT_FLOAT_EQ(MMFade::Smoothstep(t), s) << t;
}

TEST(MMFade, FadesFromTheCurrentAlphaInScaledTimeAndEndsOnTheTarget) {
    Runtime runtime({.fixedDt = 0.1});
    struct Host : Component {};
    auto* object = CreateObject("Layer");
    auto* group = object->AddComponent<CanvasGroup>();
    auto* host = object->AddComponent<Host>();
    group->alpha = 0.2f;
    host->StartCoroutine(MMFade::FadeCanvasGroup(group, 0.5f, 1));
    runtime.RunFrames(2);  // the second frame shows progress 0.1 s / 0.5 s
    // Smoothstep(0.2) is 0.104, so alpha is 0.2 + 0.8 * 0.104 = 0.2832.
    EXPECT_NEAR(group->alpha, 0.2f + 0.8f * MMFade::Smoothstep(0.2f), 1e-5);
    float last = group->alpha;
    for (int i = 0; i < 3; ++i) {
        runtime.Step();
        EXPECT_GT(group->alpha, last);
        EXPECT_LT(group->alpha, 1.0f);
        last = group->alpha;
    }
    runtime.RunFrames(3);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    // Two fades on one group both write it until they end; a destroyed group ends a fade.
    host->StartCoroutine(MMFade::FadeCanvasGroup(group, 10, 0));
    // Only the group goes; its object and the host live on, so the fade has to end by itself.
    Destroy(group);
    runtime.RunFrames(3);
    EXPECT_EQ(runtime.waitingRoutineCount(), 0u);
}

TEST(MMFade, ASpriteFadeShowsTheTargetColourWithTheEasedAlpha) {
    Runtime runtime({.fixedDt = 0.1});
    struct Host : Component {};
    auto* object = CreateObject("HealthBar");
    auto* bar = object->AddComponent<SpriteRenderer>();
    auto* host = object->AddComponent<Host>();
    bar->color = {1, 1, 1, 1};
    host->StartCoroutine(MMFade::FadeSpriteRenderer(bar, 0.5f, {1, 0, 0, 0}));
    runtime.RunFrames(2);
    // Green is 0 at once, while alpha has only fallen to 0.896.
    EXPECT_FLOAT_EQ(bar->color.g, 0);
    EXPECT_NEAR(bar->color.a, 1 - MMFade::Smoothstep(0.2f), 1e-5);
    runtime.RunFrames(6);
    EXPECT_FLOAT_EQ(bar->color.a, 0);
    EXPECT_FLOAT_EQ(bar->color.r, 1);
}
