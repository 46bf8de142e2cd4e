/*
 * Drives a skeleton from its animation state: time moves in Update, and LateUpdate applies the
 * pose before recomputing the world transforms derived from it.
 */
#include "engine/anim/skeleton_animation.h"

#include "engine/core/time.h"

namespace engine {

void SkeletonAnimation::Update() {
    state.Update(Time::deltaTime());
}

void SkeletonAnimation::LateUpdate() {
    ApplyState();
}

void SkeletonAnimation::ApplyState() {
    Skeleton* posed = skeleton();
    if (!posed) return;
    state.Apply(*posed);
    posed->UpdateWorldTransform();
}

}  // namespace engine
