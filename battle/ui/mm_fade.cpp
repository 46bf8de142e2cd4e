/*
 * Fades a canvas group's alpha from its present value to a target, eased at both ends.
 */
#include "battle/ui/mm_fade.h"

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace lastwall {

// Input outside 0 to 1 is clamped; 0.25 gives 0.15625.
float MMFade::Smoothstep(float t) {
    t = engine::Clamp01(t);
    return t * t * (3 - 2 * t);
}

engine::Routine MMFade::FadeCanvasGroup(engine::CanvasGroup* target, float duration,
                                        float targetAlpha) {
    // Held by handle because the group may be destroyed while the routine is suspended.
    engine::Handle<engine::CanvasGroup> group = target;
    if (!group) co_return;
    const float start = group->alpha;
    float progress = 0;
    while (progress < 1) {
        if (!group) co_return;
        group->alpha = start + (targetAlpha - start) * Smoothstep(progress);
        // A duration of 0 or less finishes after one frame.
        progress += duration > 0 ? engine::Time::deltaTime() / duration : 1;
        co_await engine::NextFrame{};
    }
    if (group) group->alpha = targetAlpha;
}

}  // namespace lastwall
