/*
 * Checks the loading bar's step function and its percent label as plain calculations, without a
 * scene. A step takes the shown value, the load progress and the frame time, and returns the new
 * value and whether the scene may be activated.
 */
#include "core/shell/flash_scene.h"

#include <gtest/gtest.h>

using lastwall::FlashScene;

TEST(FlashSceneBar, MovesTowardsTheLoadAndTwiceOnceItIsHeldAt09) {
    struct Case {
        const char* what;
        float shown, progress, dt;
        float firstMove, shownAfter;
        bool allow;
    };
    // The target is progress / 0.9 and one move covers at most dt * 0.5, here 0.05. From 0.92 with
    // a target of 1, the first move gives 0.97 and the second stops at 1.
    const float dt = 0.1f;
    for (const Case& c : {
             Case{"progress 0.45 aims at 0.5, one move", 0.0f, 0.45f, dt, 0.05f, 0.05f, false},
             Case{"close to the target stops on it", 0.48f, 0.45f, dt, 0.5f, 0.5f, false},
             Case{"a target of 0.9 or more moves a second time", 0.0f, 0.81f, dt, 0.05f, 0.1f,
                  false},
             Case{"held at 0.9 the target is 1", 0.2f, 0.9f, dt, 0.25f, 0.3f, false},
             Case{"reaching 1 allows activation", 0.92f, 0.9f, dt, 0.97f, 1.0f, true},
             Case{"a shown value above the target comes back", 0.7f, 0.45f, dt, 0.65f, 0.65f,
                  false},
         }) {
        auto step = FlashScene::StepBar(c.shown, c.progress, c.dt);
        EXPECT_NEAR(step.firstMove, c.firstMove, 1e-5) << c.what;
        EXPECT_NEAR(step.shown, c.shownAfter, 1e-5) << c.what;
        EXPECT_EQ(step.allowActivation, c.allow) << c.what;
    }
}

TEST(FlashSceneBar, FromALoadAlreadyAt09TheBarFillsInAboutOneSecond) {
    float shown = 0;
    int frames = 0;
    // StepBar keeps no state, so it can be called once to test and again to advance. Two moves of
    // 0.5 / 60 add 1/60 per frame, hence about 60 frames.
    while (!FlashScene::StepBar(shown, 0.9f, 1.0f / 60).allowActivation) {
        shown = FlashScene::StepBar(shown, 0.9f, 1.0f / 60).shown;
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 1);
}

TEST(FlashSceneBar, PercentLabel) {
    EXPECT_EQ(FlashScene::PercentText(0), "0%");
    // Rounded to the nearest whole percent: 50.6 becomes 51 and 50.4 becomes 50.
    EXPECT_EQ(FlashScene::PercentText(0.506f), "51%");
    EXPECT_EQ(FlashScene::PercentText(0.504f), "50%");
    EXPECT_EQ(FlashScene::PercentText(1), "100%");
}
