#pragma once

#include <string>

#include "core/shell/sorting_order_2d.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"

namespace lastwall {

// Plays a one-shot skeletal animation from its first frame each time its effect is shown.
class FxSkeletonModel : public engine::Component {
public:
    std::string animFx;  // the animation's name in the skeleton
    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    SortingOrder2D* _so = nullptr;

    void Awake() override;
    void OnEnable() override;
    engine::TrackEntry* SetAnim(int _track, const std::string& nextAnimation, bool _loop);
};

}  // namespace lastwall
