/*
 * Turns energy, gem and coin grants into reward lists and shows them through the inherited
 * RewardManager. Gems and coins are added to the player's profile as soon as their window is
 * requested, whereas energy sets isGiveEnergy and is followed up with the energy module when the
 * claim succeeds. One instance is kept, and it registers itself with the energy module.
 */
#include "services/rewards/rewards_manager_client.h"

#include "core/audio/sound_manager.h"
#include "core/feedback/icons_items_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "services/dialogue/dialogue_manager.h"
#include "services/energy/energy_manager.h"

namespace lastwall {

engine::Vec3 RewardsManager_Client::TargetOf(ITEM_FOR forWhat) {
    // The target depends on the purpose, not on the item type: energy from SetEnergyReward flies
    // to (0, -2, 0), while the energy in the example window flies to (0, 2, 0).
    switch (forWhat) {
        case ITEM_FOR::SOME_GET:
            return {2, 2, 0};
        case ITEM_FOR::ENERGY_GET:
            return {0, 2, 0};
        case ITEM_FOR::ENERGY_GET_FOR_SPEND:
            return {0, -2, 0};
    }
    return {};
}

void RewardsManager_Client::Awake() {
    // The first instance stays. A later one is switched off at once because its destruction takes
    // effect only afterwards.
    if (Instance && Instance.get() != this) {
        gameObject()->SetActive(false);
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void RewardsManager_Client::OnEnable() {
    StartCoroutine(RegisterCo());
}

void RewardsManager_Client::Start() {
    StartCoroutine(RegisterCo());
}

engine::Routine RewardsManager_Client::RegisterCo() {
    co_await engine::NextFrame{};
    EnergyManager* module = EnergyManager::Instance();
    if (!module) {
        engine::Log::Warning(
            "#RewardSystem RewardsManager_Client: no energy module to register with");
        co_return;
    }
    engine::Log::Debug("#RewardSystem RewardsManager_Client registers with the energy module");
    module->SetRewardClient(this);
}

void RewardsManager_Client::SetRewardData(int idItem, TYPE_ITEM typeItem, int count, bool isNewList,
                                          ITEM_FOR forWhat) {
    // Starts a new list instead of emptying the old one, which the window may still share. With
    // isNewList false the reward joins the current list, so several appear in one window.
    if (isNewList) RewardDataList = std::make_shared<std::vector<RewardData>>();
    std::shared_ptr<engine::Sprite> icon;
    if (IconsItemsManager::Instance)
        icon = IconsItemsManager::Instance->GetIconItemByType(idItem, typeItem);
    else
        engine::Log::Warning("#RewardSystem no icon registry; the reward shows no picture");
    RewardDataList->emplace_back(icon, idItem, std::string(platform::EnumName(typeItem)), count,
                                 TargetOf(forWhat));
}

void RewardsManager_Client::ShowRewards() {
    RewardManager::ShowRewards(RewardDataList);
    SoundManager::PlaySfx(SoundManager::Instance ? SoundManager::Instance->soundPurchased
                                                 : nullptr);
}

void RewardsManager_Client::SetEnergyReward(int amount, const std::string& localKey) {
    // Set before ShowRewards, because the title is chosen from this key while the window is being
    // opened.
    titleKey = localKey;
    SetRewardData(2, TYPE_ITEM::ENERGY, amount, true, ITEM_FOR::ENERGY_GET_FOR_SPEND);
    isGiveEnergy = true;
    ShowRewards();
}

void RewardsManager_Client::SetGemsReward(int amount, const std::string& localKey) {
    titleKey = localKey;
    SetRewardData(1, TYPE_ITEM::CURRENCY_GEM, amount, true, ITEM_FOR::SOME_GET);
    ShowRewards();
    // Credited whether or not the window is ever claimed: 100 saved gems and an amount of 50 give
    // 150 right away.
    PlayerProfile::SavedGems(PlayerProfile::SavedGems() + amount);
}

void RewardsManager_Client::SetCoinsReward(int amount, const std::string& localKey) {
    titleKey = localKey;
    SetRewardData(0, TYPE_ITEM::CURRENCY_COINS, amount, true, ITEM_FOR::SOME_GET);
    ShowRewards();
    PlayerProfile::SavedCoins(PlayerProfile::SavedCoins() + amount);
}

void RewardsManager_Client::SetMoreRewardForExample() {
    // Shows three rewards in one window but credits none of them: neither the profile nor
    // isGiveEnergy is touched.
    titleKey = "";
    SetRewardData(2, TYPE_ITEM::ENERGY, 5, true, ITEM_FOR::ENERGY_GET);
    SetRewardData(1, TYPE_ITEM::CURRENCY_GEM, 50, false, ITEM_FOR::SOME_GET);
    SetRewardData(0, TYPE_ITEM::CURRENCY_COINS, 1000, false, ITEM_FOR::SOME_GET);
    ShowRewards();
}

void RewardsManager_Client::CheckAndShowNextTutorial() {
    if (DialogueManager::Instance)
        DialogueManager::CheckStartedTutorialAndShowNextTutorial();
    else
        engine::Log::Warning("#RewardSystem no DialogueManager for the tutorial step");
}

void RewardsManager_Client::SoundClick() {
    SoundManager::Click();
}

void RewardsManager_Client::ClaimRewardSound() {
    SoundManager::Click();
}

bool RewardsManager_Client::Get_ButtonSpendEnergyStatus() {
    return PlayerProfile::debugButtonSpendEnergy();
}

void RewardsManager_Client::Button_ClaimButtonClicked() {
    // The window takes one claim, and only once its icons are in place.
    if (!OnClaimButtonClicked()) return;
    SoundManager::Click();
    // Gem and coin claims end here, since their amounts were saved when shown. An energy claim
    // goes on to the module's window and the tutorial step.
    if (!isGiveEnergy) return;
    if (EnergyManager* module = EnergyManager::Instance())
        StartCoroutine(module->CheckAndShowWindow(true));
    else
        engine::Log::Warning("#RewardSystem no energy module for the claimed energy");
    CheckAndShowNextTutorial();
    // Cleared so that a later gem or coin claim does not open the energy window again.
    isGiveEnergy = false;
}

}  // namespace lastwall
