#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "services/rewards/reward_data.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace lastwall {

// One icon of the reward window with its amount.
class RewardItem : public engine::Component {
public:
    std::optional<RewardData> rewardData;
    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::Text> amountText;
    // The window's world space, in which the reward's target is given.
    engine::Handle<engine::Transform> space;

    // Shows the reward's picture at its own size (an empty image, with an error, when it has
    // none) and its amount.
    void SetReward(RewardData reward);
    void FlyToTarget(float duration);
    // The claim flight to the reward's target; the icon destroys itself at the end.
    engine::Routine FlyReward(float duration);
};

}  // namespace lastwall
