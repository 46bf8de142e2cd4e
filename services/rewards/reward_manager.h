#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/rewards/i_reward_display.h"

namespace lastwall {

// Holds the rewards to show and drives the reward window through IRewardDisplay. Credits
// nothing itself.
class RewardManager : public engine::Component {
public:
    engine::Handle<engine::GameObject> rewardWindowUI_GO;
    // Pictures of the test generator.
    std::vector<std::shared_ptr<engine::Sprite>> iconsList;
    RewardList RewardDataList = std::make_shared<std::vector<RewardData>>();
    // Shows a generated test window once.
    bool tmp_openRewardWindow = false;
    int countReward = 4;
    std::string titleKey;

    // The window's display component, found on the window object.
    IRewardDisplay* rewardWindow() const;

    void Start() override { GetRewardScript(); }
    void Update() override;

    void GetRewardScript();
    void ShowRewards(RewardList RewardDataList2);
    void ProceedShow(bool manualGenerate4Test);
    void SetRewardsFromList();
    void GenerateRewards_Test();
    // The window's claim; false when it takes no claim now.
    bool OnClaimButtonClicked();

private:
    engine::Handle<engine::Component> rewardWindow_;
};

}  // namespace lastwall
