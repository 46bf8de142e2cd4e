/*
 * Pays out a won level and presents the result. Start launches ShowResults, which turns the wall's
 * health into stars, settles stars and coins in the profile, and then counts the rows up one after
 * another. The bottom buttons come last, either directly or after a tutorial dialogue whose end
 * code returns through OnEndDialogue. A claimed advertisement reward continues from `shownTotal_`,
 * the total that ShowResults left on the panel.
 */
#include "battle/ui/menu_victory.h"

#include <algorithm>
#include <string>

#include "battle/enemies/the_fortrest.h"
#include "battle/state/battle_services.h"
#include "battle/state/game_manager.h"
#include "battle/ui/reward_labels.h"
#include "battle/waves/game_level_setup.h"
#include "core/analytics/analytics_manager.h"
#include "core/analytics/gameplay_values.h"
#include "core/audio/sound_manager.h"
#include "core/feedback/counter.h"
#include "core/profile/player_profile.h"
#include "core/shell/quit_after_level.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "platform/text/number_text.h"
#include "services/ads/rewarded_ads.h"
#include "services/dialogue/dialogue_manager.h"

namespace lastwall {

namespace {
void SetActive(engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}

// `star` counts from 1 and must stay within 1 to 3, as it indexes the clip table directly.
void PlayStarSound(int star) {
    SoundManager* sound = SoundManager::Instance.get();
    if (!sound) return;
    const SoundManager::Clip* clips[] = {&sound->soundStar1, &sound->soundStar2,
                                         &sound->soundStar3};
    SoundManager::PlaySfx(*clips[star - 1]);
}

// The shares add up to 1, so three stars earn the whole level bonus apart from what truncation
// drops.
constexpr float kStarShare[] = {0.2f, 0.3f, 0.5f};
// Must stay in ascending order, because StarsForHealth stops at the first threshold that is not
// passed.
constexpr float kStarThreshold[] = {0.15f, 0.5f, 0.8f};
}  // namespace

// Counts thresholds passed from the lowest up: 60 of 100 health is 0.6, above 0.15 and 0.5 but not
// 0.8, so two stars. Exactly 50 of 100 earns one. A maximum of 0 or less gives no star instead of
// a division by zero.
int Menu_Victory::StarsForHealth(float currentHealth, float maxHealth) {
    const float ratio = maxHealth > 0 ? currentHealth / maxHealth : 0;
    int stars = 0;
    while (stars < 3 && ratio > kStarThreshold[stars]) ++stars;
    return stars;
}

// Truncating per star can lose coins: a bonus of 101 with three stars gives 20 + 30 + 50 = 100.
// `stars` must not exceed 3, the length of the share table.
int Menu_Victory::StarBonus(int stars, int levelBonus) {
    int bonus = 0;
    for (int star = 0; star < stars; ++star)
        bonus += platform::SaturatingToInt(static_cast<float>(levelBonus) * kStarShare[star]);
    return bonus;
}

void Menu_Victory::Awake() {
    for (engine::GameObject* object :
         {Menu, Restart, PanelButtons, ParamVictoryKilled, ParamVictoryEarned, ParamVictoryBonus,
          ParamVictoryAllRevard, Next, Star1, Star2, Star3})
        SetActive(object, false);
    for (engine::Text* label :
         {Text_VictoryKilled, Text_VictoryEarned, Text_VictoryBonus, Text_VictoryAllRevard})
        if (label) label->SetText("0");
}

// Both subscriptions are owned by `this`, so OnDisable can remove them together and no event
// reaches a disabled panel.
void Menu_Victory::OnEnable() {
    RewardedAds::OnRewardClaimed.Add([this](int coins) { UpdateRewardUI(coins); }, this);
    DialogueManager::OnEndDialogue.Add([this](TODO_AFTER_DIALOGUE code) { OnEndDialogue(code); },
                                       this);
}

void Menu_Victory::OnDisable() {
    RewardedAds::OnRewardClaimed.RemoveOwner(this);
    DialogueManager::OnEndDialogue.RemoveOwner(this);
}

void Menu_Victory::Start() {
    StartCoroutine(ShowResults());
}

engine::Routine Menu_Victory::ShowResults() {
    if (Text_PlayerCoins) {
        // The pick-up coins are shown as already owned although they are paid only further down;
        // the final count-up starts from this same number.
        Text_PlayerCoins->SetText(Counter::NumFormatStr(PlayerProfile::SavedCoins() +
                                                        PlayerProfile::levelRewardFromBonus));
        Text_PlayerCoins->gameObject()->SetActive(false);
    }
    co_await engine::NextPhysicsStep{};
    engine::GameObject* stars[] = {Star1, Star2, Star3};
    for (engine::GameObject* star : stars) SetActive(star, false);
    const int level = PlayerProfile::levelPlaying;
    if (Text_ttlDay) Text_ttlDay->SetText(FormatLevelTitle(Text_ttlDay->text(), level));
    int bonus = 0;
    co_await engine::WaitForSeconds{0.6f};

    GameManager* manager = GameManager::Instance.get();
    // Read before the profile is updated, since the bonus decision below compares this win with
    // the earlier result.
    const int stored = PlayerProfile::LevelStar(level);
    int starGot = 0;
    for (TheFortrest* wall : engine::FindObjectsOfType<TheFortrest>()) {
        const int earned = StarsForHealth(wall->currentHealth, wall->maxHealth);
        for (int star = 1; star <= earned; ++star) {
            co_await engine::WaitForSeconds{0.6f};
            SetActive(stars[star - 1], true);
            PlayStarSound(star);
            // A replay with fewer stars keeps the stored count: 3 stored and 1 earned gives 3. If
            // the wall earns no star, this line is not reached and the value stays 0.
            starGot = std::max(stored, star);
        }
        // Worked out for all the stars of this win; the check after the loop keeps it for a better
        // or first result and otherwise sets it to 0.
        bonus = StarBonus(earned, PlayerProfile::levelPlayingBonus);
    }
    if (manager) manager->levelStarGot = starGot;

    // The stored stars only improve; the bonus pays for stars not stored before.
    if (stored < starGot || stored <= 0)
        PlayerProfile::LevelStar(level, starGot - stored);
    else
        bonus = 0;
    engine::Log::Debug("Menu_Victory:: stored stars=", stored, " levelStarGot=", starGot);

    const int reward = PlayerProfile::levelReward;
    // The coins of the level's kills and of its pick-ups, as the rows show them.
    const int earned = reward + PlayerProfile::levelRewardFromBonus;
    const int total = bonus + earned;
    // Paid before the rows start counting, so leaving the panel during the animation costs the
    // player nothing.
    PlayerProfile::SavedCoins(PlayerProfile::SavedCoins() + total);
    PlayerProfile::CountLevelCoinsVar = total;
    // The offer to double leaves out the pick-ups: with a bonus of 10, kills worth 20 and pick-ups
    // of 5, 35 is paid and 30 is offered.
    BattleServices::SetRewardedCoins(bonus + reward);
    engine::Log::Debug("Menu_Victory:: coins paid=", total, " double offer=", bonus + reward);
    AnalyticsManager::MyCustomEvent(
        A_C_E::qn4_EndLevelSuccess,
        {{A_C_P::qn_timeLevelPlay, manager ? manager->PlayMinutes() : 0.0f},
         {A_C_P::qn_currentTypeGameplay, TYPE_GAMEPLAY::defence}},
        {T_A_D::playerProfile, T_A_D::levelInfo});
    co_await engine::WaitForSeconds{0.5f};

    struct Row {
        engine::GameObject* row;
        engine::Text* label;
        int value;
    };
    // Each row appears, counts for half a second and is waited for, so the rows run one after
    // another.
    for (const Row& row :
         {Row{ParamVictoryKilled, Text_VictoryKilled, PlayerProfile::levelKilledZombie},
          Row{ParamVictoryEarned, Text_VictoryEarned, earned},
          Row{ParamVictoryBonus, Text_VictoryBonus, bonus}}) {
        SetActive(row.row, true);
        if (row.label) Counter::IncrementCounter(row.label, 0, row.value, 0.5f);
        co_await engine::WaitForSeconds{0.5f};
    }
    SetActive(ParamVictoryAllRevard, true);
    // Set to the final total before the animation ends, so a reward claimed during the count
    // continues from the right sum.
    shownTotal_ = total;
    if (Text_VictoryAllRevard) Counter::IncrementCounter(Text_VictoryAllRevard, 0, total, 1);
    // The balance already holds the payment. With 100 saved before, a bonus of 10, kills worth 20
    // and pick-ups of 5, it is 135, and the label counts from 105, the number shown at the start.
    const int coins = PlayerProfile::SavedCoins();
    if (Text_PlayerCoins)
        Counter::IncrementCounter(Text_PlayerCoins, coins - bonus - reward, coins, 1);
    co_await engine::WaitForSeconds{1};

    // The panel gives way to a dialogue here; when that ends, OnEndDialogue calls
    // ShowBottomButtons, which brings the panel back.
    if (PlayerProfile::CheckUpgradePistol()) {
        co_await engine::WaitForSeconds{1};
        SetActive(victoryPanel, false);
        BattleServices::StartTutorDialogue(TODO_AFTER_DIALOGUE::TutStep9_Level3_ShowMainMenuButton,
                                           3, true, -100);
    } else {
        ShowBottomButtons(0);
    }
    QuitAfterLevel::LevelOver("the victory panel has shown its results");
}

void Menu_Victory::ShowBottomButtons(float waitPause) {
    SetActive(victoryPanel, true);
    SetActive(PanelButtons, true);
    // With fewer than three levels passed, the buttons stay hidden until the tutorial dialogue
    // ends; OnEndDialogue then starts BottomButtons itself.
    if (PlayerProfile::LevelPass() < 3) {
        BattleServices::StartNewTutorialDialogue(
            TODO_AFTER_DIALOGUE::TutStep6_ShowButtonPlayNextLevel, 1);
        return;
    }
    StartCoroutine(BottomButtons(waitPause));
    if (PlayerProfile::CheckUpgradePistol())
        BattleServices::StartTutorDialogue(TODO_AFTER_DIALOGUE::GoToMainMenu, -100, false, -100);
}

engine::Routine Menu_Victory::BottomButtons(float waitSeconds) {
    co_await engine::WaitForSeconds{waitSeconds};
    SetActive(Menu, true);
    // Restart disappears at the same level count at which the general menu's next-level button
    // turns to the main menu.
    SetActive(Restart, PlayerProfile::LevelPass() < PlayerProfile::levelUpgradePistol);
    GameLevelSetup* setup = GameLevelSetup::Instance.get();
    // Without a level setup there is no telling whether a level follows, so Next stays hidden.
    SetActive(Next, setup && !setup->isFinalLevel());
}

void Menu_Victory::OnEndDialogue(TODO_AFTER_DIALOGUE followUp) {
    if (followUp == TODO_AFTER_DIALOGUE::TutStep6_ShowButtonPlayNextLevel)
        StartCoroutine(BottomButtons(1));
    else if (followUp == TODO_AFTER_DIALOGUE::TutStep9_Level3_ShowMainMenuButton)
        ShowBottomButtons(0);
}

// Continues the total from what it shows: 35 with a reward of 30 counts to 65, and 65 is kept as
// the start for a further claim.
void Menu_Victory::UpdateRewardUI(int rewardAmount) {
    CountDoubledReward(Text_VictoryAllRevard, Text_PlayerCoins, rewardAmount, shownTotal_);
    shownTotal_ += rewardAmount;
}

}  // namespace lastwall
