#pragma once

#include "services/rewards/reward_data.h"

namespace lastwall {

// The reward controller's view of its window.
class IRewardDisplay {
public:
    virtual ~IRewardDisplay() = default;
    // Takes this list (not a copy) as the rewards to show.
    virtual void SetRewards(RewardList rewardsToShow) = 0;
    virtual void AddReward(RewardData reward) = 0;
    // Lays out and flies in the rewards.
    virtual void DisplayRewards() = 0;
    // Flies the rewards out and closes; false (nothing happens) before the display has ended
    // or once the window was claimed.
    virtual bool ClaimRewards() = 0;
    // Starts from empty lists, removing what an unclaimed window still shows.
    virtual void ResetRewardsLists() = 0;
};

}  // namespace lastwall
