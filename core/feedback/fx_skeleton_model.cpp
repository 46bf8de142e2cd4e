/*
 * Starts one named animation on track 0 each time the object is enabled. SetAnim returns the new
 * track entry, or null without a skeleton, so OnEnable tests it before adjusting the mix.
 */
#include "core/feedback/fx_skeleton_model.h"

#include "engine/core/log.h"

namespace lastwall {

void FxSkeletonModel::Awake() {
    _so = GetComponent<SortingOrder2D>();
}

void FxSkeletonModel::OnEnable() {
    engine::TrackEntry* entry = SetAnim(0, animFx, false);
    if (!entry) return;
    // With no mix time the animation takes over at once instead of blending from the pose left by
    // the previous showing.
    entry->mixDuration = 0;
    entry->attachmentThreshold = 1;
}

engine::TrackEntry* FxSkeletonModel::SetAnim(int _track, const std::string& nextAnimation,
                                             bool _loop) {
    engine::Log::Debug("_track=", _track, " nextAnimation =", nextAnimation, " _loop=", _loop);
    if (!skeletonAnimation) {
        engine::Log::Error("FxSkeletonModel:: '", name(), "' has no skeleton to animate");
        return nullptr;
    }
    return skeletonAnimation->state.SetAnimation(
        _track, skeletonAnimation->FindAnimation(nextAnimation), _loop);
}

}  // namespace lastwall
