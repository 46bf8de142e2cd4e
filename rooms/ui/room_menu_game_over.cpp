/*
 * Wires the buttons of the panel shown after a lost room level, then runs a coroutine from Start
 * that picks which buttons show and reveals the coin balance a frame later. While enabled, it also
 * counts claimed advertisement rewards into the two coin labels. The energy check made here only
 * asks; the price is paid in the room menu when the again button is pressed.
 */
#include "rooms/ui/room_menu_game_over.h"

#include "battle/state/battle_services.h"
#include "battle/ui/reward_labels.h"
#include "core/feedback/counter.h"
#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "rooms/ui/room_menu_manager.h"
#include "rooms/ui/room_panel_buttons.h"
#include "services/ads/rewarded_ads.h"

namespace lastwall {

void RoomMenu_GameOver::Awake() {
    BindToRoomMenu(but_GoToMainMenu, &RoomMenuManager::But_LoadHomeMenuScene);
    BindToRoomMenu(btnAgain, &RoomMenuManager::RestarLevel);
    BindToRoomMenu(Next, &RoomMenuManager::LoadNextLevel);
    BindToRoomMenu(NextRoomLevel, &RoomMenuManager::LoadNextRoomLevel);
    if (Text_VictoryAllRevard) Text_VictoryAllRevard->SetText("0");
}

void RoomMenu_GameOver::OnEnable() {
    // Added with this panel as owner so that OnDisable can take it out; the lambda holds a pointer
    // to the panel and must not outlive it.
    RewardedAds::OnRewardClaimed.Add([this](int coins) { UpdateRewardUI(coins); }, this);
}

void RoomMenu_GameOver::OnDisable() {
    RewardedAds::OnRewardClaimed.RemoveOwner(this);
}

void RoomMenu_GameOver::Start() {
    StartCoroutine(ShowResults());
}

void RoomMenu_GameOver::SetActiveObj(engine::GameObject* object, bool value) {
    engine::Log::Debug("SetActiveObj:: ", object ? object->name() : "none", " ", value);
    if (object) object->SetActive(value);
}

engine::Routine RoomMenu_GameOver::ShowResults() {
    if (Text_PlayerCoins) {
        Text_PlayerCoins->SetText(Counter::NumFormatStr(PlayerProfile::SavedCoins()));
        Text_PlayerCoins->gameObject()->SetActive(false);
    }
    // The comparison is strict: with levelUpgradePistol at 3, level 3 hides the home button and
    // level 4 shows it.
    SetActiveObj(but_GoToMainMenu,
                 PlayerProfile::CurrentLevelPlay() > PlayerProfile::levelUpgradePistol);
    RoomMenuManager* menu = RoomMenuManager::Instance.get();
    // False asks without paying. With no room menu the answer is no, and the again button stays
    // hidden.
    const bool restart = menu && menu->CheckAndSpendEnergy(false);
    engine::Log::Debug(restart
                           ? "Menu_GameOver::Have Energy to restart level or energy not spend now"
                           : "Menu_GameOver::Not Enought Energy to restartLevel ");
    SetActiveObj(btnAgain, restart);
    SetActiveObj(Next, true);
    BattleServices::SetRewardedCoins(PlayerProfile::levelReward);
    co_await engine::NextFrame{};
    if (Text_PlayerCoins) {
        Text_PlayerCoins->SetText(Counter::NumFormatStr(PlayerProfile::SavedCoins()));
        Text_PlayerCoins->gameObject()->SetActive(true);
    }
}

void RoomMenu_GameOver::UpdateRewardUI(int rewardAmount) {
    CountDoubledReward(Text_VictoryAllRevard, Text_PlayerCoins, rewardAmount);
}

}  // namespace lastwall
