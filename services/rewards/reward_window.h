#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "services/rewards/i_reward_display.h"

namespace lastwall {

// The reward window: one empty slot per reward in its container, then the icons rising from
// below into the slots; a claim flies the icons to their targets and closes the window.
class RewardWindow : public engine::Component, public IRewardDisplay {
public:
    // An icon (carrying a RewardItem) and an empty slot.
    const engine::Template* rewardItemPrefab = nullptr;
    const engine::Template* rewardItemEmptyPrefab = nullptr;
    // Holds and lays out the slots.
    engine::Handle<engine::Transform> rewardContainer;
    engine::Handle<engine::GameObject> updateTitleText;
    engine::Handle<engine::GameObject> standartTitleText;
    RewardList rewardsToShow = std::make_shared<std::vector<RewardData>>();
    std::vector<engine::Handle<engine::GameObject>> rewardsGOList;
    // Flight time of each icon and the closing wait.
    const float duration = 0.5f;
    // The window's world space: its world points, such as the icons' start (0, -2, 0) and the
    // rewards' targets, are measured in this frame.
    engine::Handle<engine::Transform> worldSpace;

    void SetRewards(RewardList rewards) override { rewardsToShow = std::move(rewards); }
    void AddReward(RewardData reward) override;
    void DisplayRewards() override;
    bool ClaimRewards() override;
    void ResetRewardsLists() override;

    // The update title or the standard one.
    void ShowTitle(bool update);
    void DisplayReward(RewardData reward);
    void ClearRewardContainer();
    engine::Routine ShowRewards();
    // Flies an icon from where it is into its slot.
    engine::Routine FlyReward(engine::Handle<engine::Transform> rewardTransform,
                              engine::Handle<engine::Transform> slot);
    // The display has ended and the window was not claimed yet.
    bool readyToClaim() const { return stage_ == Stage::Shown; }

private:
    enum class Stage { Idle, Displaying, Shown, Claimed };
    engine::Routine DisplayRewardsWithDelay();
    // The index-th slot of the container that is still in the layout.
    engine::Transform* SlotAt(size_t index) const;
    engine::Routine FlyRewards();

    Stage stage_ = Stage::Idle;
    int flying_ = 0;
};

}  // namespace lastwall
