/*
 * Moves an alpha from its present value to a target, one step a frame, as progress runs from 0 to
 * 1. Both fades hold their target by handle and test it again after each wait, because it may be
 * destroyed between frames.
 */
#include "core/feedback/mm_fade.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace lastwall {

float MMFade::Smoothstep(float t) {
    t = engine::Clamp01(t);
    // Slow at both ends: 0.25 gives 0.15625, while 0.5 gives 0.5.
    return t * t * (3 - 2 * t);
}

engine::Routine MMFade::FadeCanvasGroup(engine::CanvasGroup* target, float duration,
                                        float targetAlpha) {
    engine::Handle<engine::CanvasGroup> group = target;
    if (!group) co_return;
    const float start = group->alpha;
    float progress = 0;
    while (progress < 1) {
        if (!group) co_return;
        group->alpha = start + (targetAlpha - start) * Smoothstep(progress);
        // A duration of 0 or less completes in one step without dividing by it, though the
        // starting alpha still stays for one frame.
        progress += duration > 0 ? engine::Time::deltaTime() / duration : 1;
        co_await engine::NextFrame{};
    }
    if (group) group->alpha = targetAlpha;
}

engine::Routine MMFade::FadeSpriteRenderer(engine::SpriteRenderer* target, float duration,
                                           engine::Color color) {
    engine::Handle<engine::SpriteRenderer> renderer = target;
    if (!renderer) co_return;
    const float start = renderer->color.a;
    float progress = 0;
    while (progress < 1) {
        if (!renderer) co_return;
        renderer->color = {color.r, color.g, color.b,
                           start + (color.a - start) * Smoothstep(progress)};
        progress += duration > 0 ? engine::Time::deltaTime() / duration : 1;
        co_await engine::NextFrame{};
    }
    // The loop ends before easing at progress 1, so the exact colour is set here.
    if (renderer) renderer->color = color;
}

}  // namespace lastwall
