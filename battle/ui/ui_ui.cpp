/*
 * Keeps the battle HUD current. Health and wave calls store target values, and Update eases the
 * two sliders toward them each frame. Clip changes arrive as events: a spent bullet turns off one
 * icon at once, while the others start a short wait, after which the icons and the clip count are
 * drawn again from the hero's fields. The icons are made once in Start and afterwards only shown,
 * hidden or given another sprite.
 */
#include "battle/ui/ui_ui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/hero/character_manager_by_slot.h"
#include "battle/hero/player_controller.h"
#include "battle/state/game_manager.h"
#include "battle/ui/slot_battle_generic.h"
#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/text/number_text.h"

namespace lastwall {

namespace {
// How far below the enemy bar's middle the wave markers hang.
constexpr float kMarkerDrop = -42.79f;

void Show(engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Moves by a share of the gap that is left, so the bar slows near its target: with speed 1 and a
// frame of 0.02 s, 0 heading for 1 goes to 0.02, then 0.0396. The share is held to 1 so that a
// long frame cannot overshoot.
void EaseToward(engine::Slider* slider, float target, float speed) {
    if (!slider) return;
    const float value = slider->value();
    slider->SetValue(value + (target - value) * Clamp01(speed * engine::Time::deltaTime()));
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

PlayerController* UI_UI::Hero() {
    GameManager* battle = GameManager::Instance.get();
    return battle ? battle->Player : nullptr;
}

void UI_UI::OnEnable() {
    PlayerController::OnSpendBullet.Add([this](int id) { OnSpendBullet(id); }, this);
    PlayerController::OnReloadComplite.Add([this] { OnReloadComplite(); }, this);
    PlayerController::OnEmptyAmmo.Add([this](int id) { OnEmptyAmmo(id); }, this);
    SlotBattleGeneric::OnSelectSlot.Add([this](int item, int slot) { OnSelectSlot(item, slot); },
                                        this);
    // Every change of the weapon in hand, the switch after a weapon ran dry included, and
    // ammunition picked up for it.
    CharacterManagerBySlot::OnSelectSlotDisable.Add(
        [this](int, TYPE_ITEM type) {
            if (type == TYPE_ITEM::WEAPON) RefreshClipIndicatorSoon();
        },
        this);
    PlayerController::OnGetAmmo.Add([this](int) { RefreshClipIndicatorSoon(); }, this);
}

// The handlers capture this and have it as owner, so each event joined in OnEnable needs its
// removal here; one left behind would still call a disabled HUD.
void UI_UI::OnDisable() {
    PlayerController::OnSpendBullet.RemoveOwner(this);
    PlayerController::OnReloadComplite.RemoveOwner(this);
    PlayerController::OnEmptyAmmo.RemoveOwner(this);
    SlotBattleGeneric::OnSelectSlot.RemoveOwner(this);
    CharacterManagerBySlot::OnSelectSlotDisable.RemoveOwner(this);
    PlayerController::OnGetAmmo.RemoveOwner(this);
}

void UI_UI::Start() {
    const bool profile = PlayerProfile::gameData != nullptr;
    if (profile && PlayerProfile::IsControlByJoystick()) Show(joystickObj, true);
    enemyWaveValue = 0;
    healthValue = 1;
    if (healthSlider) healthSlider->SetValue(1);
    if (enemyWavePercentSlider) enemyWavePercentSlider->SetValue(0);
    Show(helperGetCoin, false);
    // Without a profile, -1 matches neither hint. With one, replaying level 1 after passing it
    // does not bring its hint back.
    const int passed = profile ? PlayerProfile::LevelPass() : -1;
    Show(helperTouch, passed == 0 && PlayerProfile::levelPlaying == 1);
    Show(HelperMove_Aim, passed == 1 && PlayerProfile::levelPlaying == 2);
    Show(buttonsSpawnUnits, profile && PlayerProfile::debugManualSpawn());
    Show(ButtonsFinishLevel, profile && PlayerProfile::debugButtonsFinishLevel());
    // Must come before UpdateClipIndicator: ShownClip holds the clip to the icons that exist, so
    // with none made yet nothing would be shown.
    InitialazeClipBulletsIndicator();
    UpdateClipIndicator();
    // The hero model the level starts with takes up its weapon after this first frame's start.
    StartCoroutine(WaitUpdateClipIndicator());
}

void UI_UI::Update() {
    EaseToward(healthSlider, healthValue, lerpSpeed);
    enemyWaveValue = std::max(enemySlider_killBasedProgress, enemySlider_timeBasedProgress);
    EaseToward(enemyWavePercentSlider, enemyWaveValue, lerpSpeed);
    if (PlayerProfile::gameData)
        SetText(coinTxt, std::to_string(PlayerProfile::SavedCoins() + PlayerProfile::levelReward +
                                        PlayerProfile::levelRewardFromBonus));
    if (PlayerController* hero = Hero()) {
        const std::string rest =
            hero->nolimitedBullet ? "-" : std::to_string(std::max(0, hero->currentBulletRemain));
        SetText(bulletTxt, std::to_string(hero->BulletsInClipShown()) + "/" + rest);
    }
}

// Places one marker per boundary between waves, so the last wave gets none. Waves of 5, 10 and 5
// with 20 enemies and a bar 380 wide give a span of 19 and distances of 100 and 300 from the right
// end, which become x offsets of 90 and -110 from the middle.
void UI_UI::SpawnObjectsOnProgressBar(const std::vector<int>& _EnemyVavesCount, int totalEnemies) {
    if (!waveAlertPrefab || !attentionPanel || !enemyWavePercentSlider) {
        engine::Log::Warning("UI_UI::SpawnObjectsOnProgressBar: no marker, panel or enemy bar");
        return;
    }
    const float width =
        enemyWavePercentSlider->gameObject()->GetComponent<engine::RectTransform>()->rect().width;
    // A level of one enemy or none has no span to divide; its markers sit at the right end.
    const float span = static_cast<float>(std::max(totalEnemies - 1, 1));
    std::vector<float> fromRight;
    int sum = 0;
    for (size_t p = 0; p + 1 < _EnemyVavesCount.size(); ++p) {
        const int reached = sum + _EnemyVavesCount[p];
        fromRight.push_back(width * Clamp01(static_cast<float>(reached) / span));
        engine::Log::Debug("SpawnObjectsOnProgressBar::_EnemyVavesCount[", p,
                           "]=", _EnemyVavesCount[p]);
        sum = reached;
    }
    std::vector<engine::RectTransform*> marks;
    for (size_t p = 0; p < fromRight.size(); ++p)
        marks.push_back(engine::Instantiate(*waveAlertPrefab, attentionPanel)
                            ->GetComponent<engine::RectTransform>());
    if (marks.empty() || !marks.front()) return;
    SpaceApart(fromRight, marks.front()->sizeDelta().x, width);
    for (size_t p = 0; p < marks.size(); ++p)
        if (marks[p]) marks[p]->SetAnchoredPosition({width / 2 - fromRight[p], kMarkerDrop});
}

// Works in two passes over ascending distances: the first pushes marks left to open the gaps, the
// second pulls back those pushed too far, keeping a gap's room for every mark after them. With
// width 100 and gap 20, the distances 70, 90, 95 become 70, 90, 110 and then 60, 80, 100.
void UI_UI::SpaceApart(std::vector<float>& fromRight, float gap, float width) {
    if (fromRight.size() < 2) return;
    const float slots = static_cast<float>(fromRight.size() - 1);
    // Three marks on a bar 100 wide can be at most 50 apart; a wider gap would push the first
    // mark's room below 0 in the second pass.
    gap = std::min(gap, width / slots);
    // Each mark at least a gap left of the one before it, the last no further than the left end.
    for (size_t p = 1; p < fromRight.size(); ++p)
        fromRight[p] = std::max(fromRight[p], fromRight[p - 1] + gap);
    for (size_t p = fromRight.size(); p-- > 0;) {
        const float room = width - static_cast<float>(fromRight.size() - 1 - p) * gap;
        fromRight[p] = std::min(fromRight[p], room);
    }
}

// The numbers change at once, while the bar only gets a new target. A maximum of 0 or less gives
// an empty bar instead of a division by it.
void UI_UI::UpdateHealthbar(float currentHealth, float maxHealth) {
    healthValue = maxHealth > 0 ? Clamp01(currentHealth / maxHealth) : 0;
    SetText(health, std::to_string(platform::SaturatingToInt(currentHealth)) + "/" +
                        std::to_string(platform::SaturatingToInt(maxHealth)));
}

// Restarts the wave's clock but leaves enemySlider_timeKilledProgress alone, so the time estimate
// goes on from where earlier waves brought it.
void UI_UI::EnemySlider_StartNewWave(float duration, int currentWaveEnemyCount,
                                     int _enemySlider_totalLevelEnemyCount, bool startTimer) {
    enemySlider_waveDuration = duration;
    enemySlider_timeSinceWaveStart = 0;
    enemySlider_isWaveActive = startTimer;
    enemySlider_totalLevelEnemyCount = _enemySlider_totalLevelEnemyCount;
    enemySlider_currentWaveEnemyCount = currentWaveEnemyCount;
    if (!startTimer) return;
    if (isActiveAndEnabled())
        StartCoroutine(WaitUpdateForTimeEnemySlider());
    else
        engine::Log::Warning("UI_UI::EnemySlider_StartNewWave: the HUD is inactive; no estimate");
}

// Measured against the whole level, so currentKills has to be the level's running total and not
// the wave's: 12 kills of 40 give 0.3.
void UI_UI::EnemySlider_UpdateKillBasedProgress(float currentKills) {
    enemySlider_killBasedProgress =
        enemySlider_totalLevelEnemyCount > 0
            ? Clamp01(currentKills / static_cast<float>(enemySlider_totalLevelEnemyCount))
            : 0;
}

float UI_UI::EnemySlider_UpdateKillBasedProgressByTimer() {
    // A wave without length or a level without enemies gives the estimate nothing to step by.
    if (enemySlider_waveDuration <= 0 || enemySlider_totalLevelEnemyCount <= 0)
        return enemySlider_timeBasedProgress;
    // Adds one second's share of the wave, so it expects one call per second. 10 enemies over 20 s
    // add 0.5 a call; four calls make 2, which in a level of 40 is 0.05.
    enemySlider_timeKilledProgress +=
        static_cast<float>(enemySlider_currentWaveEnemyCount) / enemySlider_waveDuration;
    return Clamp01(enemySlider_timeKilledProgress /
                   static_cast<float>(enemySlider_totalLevelEnemyCount));
}

engine::Routine UI_UI::WaitUpdateForTimeEnemySlider() {
    while (enemySlider_timeSinceWaveStart <= enemySlider_waveDuration) {
        // A pause leaves the wave clock and the estimate untouched. Without the yield before
        // continue, the loop would spin inside one frame.
        if (isPaused) {
            co_await engine::NextFrame{};
            continue;
        }
        if (enemySlider_isWaveActive) {
            enemySlider_timeSinceWaveStart += 1;
            enemySlider_timeBasedProgress = EnemySlider_UpdateKillBasedProgressByTimer();
        }
        co_await engine::WaitForSeconds{1};
    }
}

void UI_UI::UpdateEnemyWavePercent(float currentSpawn, float maxValue) {
    enemyWaveValue = maxValue > 0 ? Clamp01(currentSpawn / maxValue) : 0;
}

void UI_UI::ShowHelperCoin(bool open) {
    Show(helperGetCoin, open);
}

void UI_UI::UpdateClipIndicator() {
    SetClipBulletsIndicator();
    if (PlayerController* hero = Hero()) CheckBullets(hero->currentBulletInClip);
    CheckClipsCount();
}

// Fills both lists in step, so one index names the same icon in each. Icons are appended, so a
// second call would add another full set.
void UI_UI::InitialazeClipBulletsIndicator() {
    if (!bulleetIndicator || !clipIndicator) {
        engine::Log::Warning("UI_UI::InitialazeClipBulletsIndicator: no bullet icon or parent");
        return;
    }
    for (int i = 0; i < PlayerProfile::countMaxUIBullets; ++i) {
        engine::GameObject* icon = engine::Instantiate(*bulleetIndicator, clipIndicator);
        upgradeBulletsGO.push_back(icon);
        upgradeBullets.push_back(icon->GetComponent<engine::Image>());
    }
}

int UI_UI::ShownClip(const PlayerController& hero) {
    const int icons = static_cast<int>(upgradeBulletsGO.size());
    // With 30 icons, a clip of 50 is logged once and held to 30. Only the last reported size is
    // remembered.
    if (hero.maxBulletClip > icons && reportedClip_ != hero.maxBulletClip) {
        reportedClip_ = hero.maxBulletClip;
        engine::Log::Error("UI_UI:: a clip of ", hero.maxBulletClip, " bullets is larger than the ",
                           icons, " bullet icons; the first ", icons, " are shown");
    }
    return std::clamp(hero.maxBulletClip, 0, icons);
}

void UI_UI::SetClipBulletsIndicator() {
    PlayerController* hero = Hero();
    if (!hero) return;
    const int clip = ShownClip(*hero);
    for (size_t i = 0; i < upgradeBulletsGO.size(); ++i)
        Show(upgradeBulletsGO[i], static_cast<int>(i) < clip);
}

void UI_UI::SetBulletIcon(int index, bool loaded) {
    if (index < 0 || static_cast<size_t>(index) >= upgradeBullets.size()) return;
    if (engine::Image* image = upgradeBullets[static_cast<size_t>(index)])
        image->sprite = loaded ? bulletImageOn : bulletImageOff;
}

// With 7 of 10 bullets left, icons 0 to 6 get the loaded sprite and 7 to 9 the empty one. Icons
// beyond the clip are not touched, as SetClipBulletsIndicator hides them.
void UI_UI::CheckBullets(int number) {
    PlayerController* hero = Hero();
    if (!hero) return;
    const int clip = ShownClip(*hero);
    for (int i = 0; i < clip; ++i) SetBulletIcon(i, i < number);
}

void UI_UI::CheckClipsCount() {
    PlayerController* hero = Hero();
    if (!hero || !textClipCount) return;
    textClipCount->gameObject()->SetActive(!hero->nolimitedBullet);
    if (hero->nolimitedBullet) return;
    // A stored count below 0 that is not unlimited, or a clip of no size, counts no clips.
    const int bullets = std::max(0, hero->PP_BulletsCount());
    // A started clip counts as a whole one: 65 bullets in clips of 30 give 2.17, shown as x3. An
    // int division would drop the rest before the ceil.
    const int clips =
        hero->maxBulletClip > 0
            ? platform::SaturatingToInt(
                  std::ceil(static_cast<float>(bullets) / static_cast<float>(hero->maxBulletClip)))
            : 0;
    textClipCount->SetText("x" + std::to_string(clips));
}

void UI_UI::MinusBulletIndicator() {
    PlayerController* hero = Hero();
    if (hero && hero->currentBulletInClip < hero->maxBulletClip)
        SetBulletIcon(hero->currentBulletInClip, false);
}

void UI_UI::OnSpendBullet(int bulletInClipId) {
    SetBulletIcon(bulletInClipId, false);
}

void UI_UI::OnReloadComplite() {
    RefreshClipIndicatorSoon();
}

void UI_UI::OnEmptyAmmo(int) {
    RefreshClipIndicatorSoon();
}

void UI_UI::OnSelectSlot(int, int) {
    RefreshClipIndicatorSoon();
}

void UI_UI::RefreshClipIndicatorSoon() {
    StartCoroutine(WaitUpdateClipIndicator());
}

// Reads the hero only after the wait, so it draws the state at that time and not at the event.
// Events close together each start their own wait, and each refresh draws the whole indicator
// again.
engine::Routine UI_UI::WaitUpdateClipIndicator() {
    co_await engine::WaitForSeconds{0.05f};
    UpdateClipIndicator();
}

}  // namespace lastwall
