#pragma once

#include <string>

#include "core/tables/item_types.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "platform/json/enum_names.h"
#include "services/energy/i_reward_getter.h"
#include "services/rewards/reward_manager.h"

namespace lastwall {

// Where a reward icon flies when claimed.
enum class ITEM_FOR : int { SOME_GET, ENERGY_GET, ENERGY_GET_FOR_SPEND };
LASTWALL_ENUM_NAMES(ITEM_FOR, SOME_GET, ENERGY_GET, ENERGY_GET_FOR_SPEND)

// The game's side of the energy module and of the reward window: turns an energy, gem or coin
// grant into a reward window with the purchase sound, credits gems and coins, and hands an
// energy reward's claim back to the energy module's buy window. One per scene that shows
// rewards.
class RewardsManager_Client : public RewardManager, public IRewardGetter {
public:
    static inline engine::Handle<RewardsManager_Client> Instance;

    // The reward now shown is an energy reward.
    bool isGiveEnergy = false;

    // Claim targets in the reward window's world space.
    static engine::Vec3 TargetOf(ITEM_FOR forWhat);

    void SetEnergyReward(int amount, const std::string& localKey) override;
    void SetGemsReward(int amount, const std::string& localKey) override;
    void SetCoinsReward(int amount, const std::string& localKey) override;
    void GiveReward(const std::string&, int) override {}
    void CheckAndShowNextTutorial() override;
    void SoundClick() override;
    void ClaimRewardSound() override;
    bool Get_ButtonSpendEnergyStatus() override;

    void SetRewardData(int idItem, TYPE_ITEM typeItem, int count, bool isNewList, ITEM_FOR forWhat);
    void ShowRewards();
    void Button_ClaimButtonClicked();
    // A sample window (energy 5, gems 50, coins 1000) that credits nothing.
    void SetMoreRewardForExample();

    void Awake() override;
    // Registers with the energy module a frame later, through EnergyManager::Instance: the
    // module of a later visit's scene is a copy that destroys itself.
    void OnEnable() override;
    // Replaces the controller's first frame: the window's display is looked up at the first show.
    void Start() override;

private:
    engine::Routine RegisterCo();
};

}  // namespace lastwall
