/*
 * Finds the window's display component and feeds it rewards, either the caller's list or generated
 * test ones. Both paths run through ProceedShow, which activates the window, resets it, sets the
 * title, fills it and starts the display, in that order. The component is cached in a handle and
 * looked up again when that handle is empty.
 */
#include "services/rewards/reward_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "services/rewards/reward_window.h"

namespace lastwall {

IRewardDisplay* RewardManager::rewardWindow() const {
    return dynamic_cast<IRewardDisplay*>(rewardWindow_.get());
}

void RewardManager::Update() {
    if (tmp_openRewardWindow) ProceedShow(true);
}

void RewardManager::GetRewardScript() {
    if (!rewardWindowUI_GO) {
        engine::Log::Warning("#RewardSystem no reward window object");
        return;
    }
    // Active only for the lookup; ProceedShow activates the object again when there is something
    // to show.
    rewardWindowUI_GO->SetActive(true);
    auto* display = rewardWindowUI_GO->GetComponent<IRewardDisplay>();
    rewardWindow_ = dynamic_cast<engine::Component*>(display);
    if (!display)
        engine::Log::Error(
            "2 RewardWindow object doesn't have a component implementing "
            "IRewardDisplay! rewardWindow=null");
    rewardWindowUI_GO->SetActive(false);
}

void RewardManager::ShowRewards(RewardList RewardDataList2) {
    RewardDataList = std::move(RewardDataList2);
    ProceedShow(false);
}

void RewardManager::ProceedShow(bool manualGenerate4Test) {
    // Not looked up yet (or gone with its scene): the lookup below tells a real fault.
    if (!rewardWindow()) {
        engine::Log::Debug(
            "1 NOT ERROR RewardWindow object doesn't have a component implementing "
            "IRewardDisplay! rewardWindow=null");
        GetRewardScript();
        if (!rewardWindow()) return;
    }
    rewardWindowUI_GO->SetActive(true);
    IRewardDisplay* display = rewardWindow();
    // Must precede filling: the reset gives the window a new empty list, so rewards handed over
    // earlier would be dropped.
    display->ResetRewardsLists();
    if (auto* window = dynamic_cast<RewardWindow*>(display))
        window->ShowTitle(titleKey == "_ttlWinRewardUpdate");
    if (manualGenerate4Test)
        GenerateRewards_Test();
    else
        SetRewardsFromList();
    engine::Log::Debug("#RewardSystem ProceedShow titleKey=", titleKey);
    display->DisplayRewards();
}

void RewardManager::SetRewardsFromList() {
    if (IRewardDisplay* display = rewardWindow()) display->SetRewards(RewardDataList);
}

void RewardManager::GenerateRewards_Test() {
    IRewardDisplay* display = rewardWindow();
    for (int i = 0; display && i < countReward; ++i) {
        // Past the end of iconsList the reward gets no picture: with countReward 4 and two icons,
        // rewards 2 and 3 have a null icon.
        auto icon = i < static_cast<int>(iconsList.size()) ? iconsList[i] : nullptr;
        const engine::Vec3 target{static_cast<float>(engine::Random::Range(-3, 3)),
                                  static_cast<float>(engine::Random::Range(-3, 3)), 0};
        display->AddReward(RewardData(icon, 1, "Type1", 5, target));
    }
    // Left set, this flag would make Update reopen the window every frame.
    tmp_openRewardWindow = false;
}

bool RewardManager::OnClaimButtonClicked() {
    IRewardDisplay* display = rewardWindow();
    return display && display->ClaimRewards();
}

}  // namespace lastwall
