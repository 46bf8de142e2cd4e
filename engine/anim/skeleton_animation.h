#pragma once

#include <memory>
#include <string>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_renderer.h"

namespace engine {

// A skeleton drawn and animated on an object. Each frame, in scaled time, its animation state
// advances in Update (events and completions fire there) and poses the skeleton in LateUpdate,
// so animations set during Update show in the same frame.
class SkeletonAnimation : public SkeletonRenderer {
public:
    AnimationState state;

    void Update() override;
    void LateUpdate() override;

    // Poses the skeleton from the state now: after a skin change or a new animation, so the
    // change shows before the next frame.
    void ApplyState();

    const SkeletonAnimationClip* FindAnimation(const std::string& name) const {
        return skeletonData() ? skeletonData()->FindAnimation(name) : nullptr;
    }
};

}  // namespace engine
