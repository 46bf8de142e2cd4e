/*
 * Plays the defeat panel's results as a timed sequence: kills, then earned coins, then the total
 * together with the player's balance. Start launches the sequence once, while the reward listener
 * lives from enable to disable. The two share shownTotal_, which lets an extra payout continue
 * from the figure already on the panel.
 */
#include "battle/ui/menu_game_over.h"

#include "battle/state/battle_services.h"
#include "battle/state/game_manager.h"
#include "battle/ui/menu_manager.h"
#include "battle/ui/reward_labels.h"
#include "core/feedback/counter.h"
#include "core/profile/player_profile.h"
#include "core/shell/quit_after_level.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "services/ads/rewarded_ads.h"

namespace lastwall {

void Menu_GameOver::Awake() {
    for (engine::Text* label : {Text_VictoryKilled, Text_VictoryEarned, Text_VictoryAllRevard})
        if (label) label->SetText("0");
}

void Menu_GameOver::OnEnable() {
    // Registered with this as owner, which is what OnDisable removes it by; without that removal,
    // each enabling would add another listener and a payout would be counted repeatedly.
    RewardedAds::OnRewardClaimed.Add([this](int coins) { UpdateRewardUI(coins); }, this);
}

void Menu_GameOver::OnDisable() {
    RewardedAds::OnRewardClaimed.RemoveOwner(this);
}

void Menu_GameOver::Start() {
    StartCoroutine(ShowResults());
}

void Menu_GameOver::SetActiveObj(engine::GameObject* object, bool value) {
    engine::Log::Debug("SetActiveObj:: ", object ? object->name() : "none", " set=", value);
    if (object) object->SetActive(value);
}

engine::Routine Menu_GameOver::ShowResults() {
    if (Text_PlayerCoins) {
        Text_PlayerCoins->SetText(Counter::NumFormatStr(PlayerProfile::SavedCoins()));
        Text_PlayerCoins->gameObject()->SetActive(false);
    }
    SetActiveObj(but_GoToMainMenu,
                 PlayerProfile::CurrentLevelPlay() > PlayerProfile::levelUpgradePistol);
    SetActiveObj(btnAgain, MenuManager::CanRestartForEnergy());
    const int reward = PlayerProfile::levelReward;
    // Only levelReward is handed over here; the pick-up coins join it just below, for the rows.
    BattleServices::SetRewardedCoins(reward);
    // The battle manager banked the kills' and the pick-ups' coins; both rows show them.
    const int earned = reward + PlayerProfile::levelRewardFromBonus;
    // Set before the first wait, so a payout arriving during the count-up adds to the full total.
    shownTotal_ = earned;
    co_await engine::WaitForSeconds{0.1f};
    SetActiveObj(ParamVictoryKilled, true);
    if (Text_VictoryKilled)
        Counter::IncrementCounter(Text_VictoryKilled, 0, PlayerProfile::levelKilledZombie, 0.5f);
    co_await engine::WaitForSeconds{0.5f};
    SetActiveObj(ParamVictoryEarned, true);
    if (Text_VictoryEarned) Counter::IncrementCounter(Text_VictoryEarned, 0, earned, 0.5f);
    co_await engine::WaitForSeconds{0.5f};
    SetActiveObj(ParamVictoryAllRevard, true);
    if (Text_VictoryAllRevard) Counter::IncrementCounter(Text_VictoryAllRevard, 0, earned, 1);
    const int coins = PlayerProfile::SavedCoins();
    // The coins are already in the balance, so the count starts below it: with 500 saved and 120
    // earned it runs from 380 to 500.
    if (Text_PlayerCoins) Counter::IncrementCounter(Text_PlayerCoins, coins - earned, coins, 1);
    // The count-up ends before an interstitial stops the clock or the run ends on the panel.
    co_await engine::WaitForSeconds{1};
    if (PlayerProfile::levelPlaying <= PlrRemoteSettings::BeforeLevelShowAdsForFirstLevelLoosers) {
        MenuManagerGeneral::GameStateGetSet(GameState::GoToGameOverWin);
        BattleServices::ShowNormalAd(GameState::GoToGameOverWin);
    }
    QuitAfterLevel::LevelOver("the defeat panel has shown its results");
}

void Menu_GameOver::UpdateRewardUI(int rewardAmount) {
    // The row gets the total from before the payout, and only then is it raised: with 120 shown
    // and 120 paid, a further payout counts on from 240.
    CountDoubledReward(Text_VictoryAllRevard, Text_PlayerCoins, rewardAmount, shownTotal_);
    shownTotal_ += rewardAmount;
}

void TestFinishLevelBtn::FinishLevel() {
    if (GameManager* manager = GameManager::Instance.get()) manager->Victory();
}

void TestFinishLevelBtn::FinishLevelGameOver() {
    // Enters the defeat through PreGameOver, the step ahead of the final game over, and does
    // nothing without a battle manager.
    if (GameManager* manager = GameManager::Instance.get()) manager->PreGameOver();
}

}  // namespace lastwall
