#pragma once

#include "engine/core/routine.h"
#include "engine/ui/canvas.h"

namespace engine {
class SpriteRenderer;
}

namespace lastwall {

// Fades of UI groups, started by the caller as a routine.
class MMFade {
public:
    // Moves the group's alpha from its current value to `targetAlpha` over `duration` scaled
    // seconds with smoothstep easing, ending exactly at the target; ends at once when the group
    // no longer exists.
    static engine::Routine FadeCanvasGroup(engine::CanvasGroup* target, float duration,
                                           float targetAlpha);
    // Moves the renderer's alpha from its current value to the colour's with the same easing,
    // showing the colour's red, green and blue throughout and ending exactly on the colour.
    static engine::Routine FadeSpriteRenderer(engine::SpriteRenderer* target, float duration,
                                              engine::Color color);
    // The easing: 3t² − 2t³ of t clamped to 0..1.
    static float Smoothstep(float t);
};

}  // namespace lastwall
