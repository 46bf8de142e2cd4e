/*
 * Pays out a won room level in a timed coroutine that Start runs: the reward and the pass count
 * are set first, the coins are saved after the first pause, the labels then count up, and the
 * buttons come last. Awake hides the button panel until then, so its buttons cannot be used to
 * leave before the coins are saved. Amounts pass through PlayerProfile, which the menu's coin
 * counter reads too.
 */
#include "rooms/ui/room_menu_victory.h"

#include "battle/state/battle_services.h"
#include "battle/ui/menu_manager_general.h"
#include "battle/ui/reward_labels.h"
#include "core/feedback/counter.h"
#include "core/profile/player_profile.h"
#include "core/settings/plr_remote_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "platform/text/number_text.h"
#include "rooms/ui/room_level_event.h"
#include "rooms/ui/room_menu_manager.h"
#include "rooms/ui/room_panel_buttons.h"
#include "services/ads/rewarded_ads.h"

namespace lastwall {

namespace {
// The sum is made in double, which holds the sum of two ints exactly, and then limited: 2147483647
// + 1 stays 2147483647.
int Sum(int a, int b) {
    return platform::SaturatingToInt(static_cast<double>(a) + b);
}
}  // namespace

int RoomMenu_Victory::RoomReward() {
    if (PlrRemoteSettings::roomLevelReward >= 0) return PlrRemoteSettings::roomLevelReward;
    engine::Log::Warning("RoomMenu_Victory:: roomLevelReward ", PlrRemoteSettings::roomLevelReward,
                         " is negative; paying 0");
    return 0;
}

void RoomMenu_Victory::Awake() {
    BindToRoomMenu(Menu, &RoomMenuManager::But_LoadHomeMenuScene);
    BindToRoomMenu(Restart, &RoomMenuManager::RestarLevel);
    BindToRoomMenu(Next, &RoomMenuManager::LoadNextLevel);
    BindToRoomMenu(NextRoomLevel, &RoomMenuManager::LoadNextRoomLevel);
    if (Text_VictoryAllRevard) Text_VictoryAllRevard->SetText("0");
    // ShowResults brings back PanelButtons and ParamVictoryAllRevard. Menu, Restart and Next stay
    // hidden unless other code shows them.
    for (engine::GameObject* object : {Menu, Restart, PanelButtons, ParamVictoryAllRevard, Next})
        MySetActive(object, false);
}

void RoomMenu_Victory::OnEnable() {
    RewardedAds::OnRewardClaimed.Add([this](int coins) { UpdateRewardUI(coins); }, this);
}

void RoomMenu_Victory::OnDisable() {
    RewardedAds::OnRewardClaimed.RemoveOwner(this);
}

void RoomMenu_Victory::Start() {
    StartCoroutine(ShowResults());
}

void RoomMenu_Victory::MySetActive(engine::GameObject* object, bool value) {
    MenuManagerGeneral::MySetActive(object, value);
}

engine::Routine RoomMenu_Victory::ShowResults() {
    PlayerProfile::levelReward = RoomReward();
    // A won room level is booked here.
    PlayerProfile::RoomsLevelPass(PlayerProfile::RoomsLevelPass() + 1);
    // The bonus is included but the reward is not, which makes this the start of the later count.
    // With 100 saved, a bonus of 20 and a reward of 50 it shows 120, and the label then runs from
    // 170 - 50 = 120 up to 170.
    if (Text_PlayerCoins) {
        Text_PlayerCoins->SetText(Counter::NumFormatStr(
            Sum(PlayerProfile::SavedCoins(), PlayerProfile::levelRewardFromBonus)));
        Text_PlayerCoins->gameObject()->SetActive(true);
    }
    co_await engine::NextPhysicsStep{};

    // The title is built from the label's present text, so a second run would feed it its own
    // result.
    if (Text_ttlDay)
        Text_ttlDay->SetText(
            FormatLevelTitle(Text_ttlDay->text(), PlayerProfile::levelRoomPlaying));
    co_await engine::WaitForSeconds{0.6f};

    const int reward = PlayerProfile::levelReward;
    const int paid = Sum(reward, PlayerProfile::levelRewardFromBonus);
    // This is the one place in the routine that saves coins; the counters below only animate. It
    // must come before the balance is read again for the count.
    PlayerProfile::SavedCoins(Sum(PlayerProfile::SavedCoins(), paid));
    PlayerProfile::CountLevelCoinsVar = paid;
    // The reward goes over without the bonus, unlike the paid sum kept in CountLevelCoinsVar.
    BattleServices::SetRewardedCoins(reward);
    SendRoomLevelEvent("qn4_EndLevelSuccess", {{A_C_P::qn_timeLevelPlay, RoomLevelMinutes()}},
                       {T_A_D::playerProfile, T_A_D::deviceProfile, T_A_D::levelRoomInfo});
    co_await engine::WaitForSeconds{0.5f};

    MySetActive(ParamVictoryAllRevard, true);
    if (Text_VictoryAllRevard) Counter::IncrementCounter(Text_VictoryAllRevard, 0, reward, 1);
    const int coins = PlayerProfile::SavedCoins();
    if (Text_PlayerCoins) Counter::IncrementCounter(Text_PlayerCoins, coins - reward, coins, 1);
    co_await engine::WaitForSeconds{0.5f};

    MySetActive(victoryPanel, true);
    MySetActive(PanelButtons, true);
}

void RoomMenu_Victory::UpdateRewardUI(int rewardAmount) {
    CountDoubledReward(Text_VictoryAllRevard, Text_PlayerCoins, rewardAmount);
}

}  // namespace lastwall
