/*
 * Runs the continue offer's countdown and its gem purchase. Enabling starts the countdown and
 * fills in the price; Update counts down and at zero loses the level and closes the window. The
 * gem button stops the countdown first, then either takes the gems, adds health and closes, or
 * opens the need-gems window with the missing amount. While that window is up, OnChangeGems
 * adjusts the amount and closes it once nothing is missing.
 */
#include "battle/ui/window_continue.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/state/battle_settings.h"
#include "battle/state/game_manager.h"
#include "core/analytics/analytics_manager.h"
#include "core/analytics/gameplay_values.h"
#include "core/audio/sound_manager.h"
#include "core/feedback/counter.h"
#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "platform/json/enum_names.h"
#include "platform/text/number_text.h"

namespace lastwall {

namespace {
void LoseLevel() {
    if (GameManager* manager = GameManager::Instance.get()) manager->GameOver();
}
}  // namespace

void WindowContinue::OnEnable() {
    PlayerProfile::OnChangeGems.Add([this](int from, int to) { OnChangeGems(from, to); }, this);
    if (countdownText) countdownText->gameObject()->SetActive(true);
    countdownStarted = true;
    countdown = countdownStart;
    const std::string price = std::to_string(BattleSettings::ContinueGemPrice());
    if (buyContinueForGemsText) buyContinueForGemsText->SetText(price);
    if (buyContinueForGemsTextDisable) buyContinueForGemsTextDisable->SetText(price);
    if (bankGemsText) bankGemsText->SetText(Counter::NumFormatStr(PlayerProfile::SavedGems()));
    // Passed levels plus one is compared, so a threshold of 3 opens the offer from 2 passed levels
    // on; below that the disabled button takes its place.
    const bool offered = PlayerProfile::LevelPass() + 1 >= PlrRemoteSettings::levelShowGemContinue;
    if (continueForGemsButton) continueForGemsButton->SetActive(offered);
    if (continueForGemsButtonDisable) continueForGemsButtonDisable->SetActive(!offered);
    engine::Log::Debug(debugClassName, offered ? "gem continue offered" : "gem continue locked");
}

void WindowContinue::OnDisable() {
    PlayerProfile::OnChangeGems.RemoveOwner(this);
}

void WindowContinue::Update() {
    if (!countdownStarted) return;
    countdown -= engine::Time::deltaTime();
    // Rounding up keeps each number on screen for its full second: 5.2 shows as 6, and 0 appears
    // only when the time is used up.
    const int shown = platform::SaturatingToInt(std::ceil(countdown));
    if (countdownText) countdownText->SetText(std::to_string(shown));
    if (shown != lastDisplayedValue) {
        lastDisplayedValue = shown;
        if (countdownText) {
            countdownText->SetText(std::to_string(shown));
            StartCoroutine(AnimateCountdownText());
        }
    }
    // CloseWindow clears countdownStarted, so the level is not lost again on the next frame.
    if (countdown <= 0) {
        LoseLevel();
        CloseWindow();
    }
}

// Swells the label from its current scale to 1.5 in about 0.2 s, since elapsed runs at five times
// the frame time, then snaps back to 1. It uses countdownText unchecked, so it may be started only
// when that is set.
engine::Routine WindowContinue::AnimateCountdownText() {
    engine::Transform* label = countdownText->transform();
    const float start = label->localScale().x;
    float elapsed = 0;
    while (elapsed < 1) {
        elapsed += engine::Time::deltaTime() * 5;
        const float scale = start + (1.5f - start) * std::clamp(elapsed, 0.0f, 1.0f);
        label->SetLocalScale({scale, scale, scale});
        co_await engine::NextFrame{};
    }
    label->SetLocalScale({1, 1, 1});
}

void WindowContinue::CloseWindow() {
    countdownStarted = false;
    gameObject()->SetActive(false);
}

// The time left is not taken up again later: StartCountdown and OnEnable both begin from
// countdownStart.
void WindowContinue::PauseCountdown() {
    countdownStarted = false;
    if (countdownText) countdownText->gameObject()->SetActive(false);
}

void WindowContinue::But_CloseWindow() {
    LoseLevel();
    CloseWindow();
}

void WindowContinue::StartCountdown() {
    countdownStarted = true;
    countdown = countdownStart;
}

void WindowContinue::OpenWindow() {
    gameObject()->SetActive(true);
}

void WindowContinue::But_ContinueForGems() {
    SoundManager::Click();
    engine::Log::Debug(debugClassName, "But_ContinueForGems");
    // Stopped before the purchase is tried, so the countdown does not run out behind the need-gems
    // window.
    countdownStarted = false;
    CheckGemAndBuyContinue(BattleSettings::ContinueGemPrice(),
                           PlrRemoteSettings::healthPercentByGems);
}

// Having exactly the price is enough: 50 gems at a price of 50 leave 0, while 30 gems open the
// need-gems window for 20.
void WindowContinue::CheckGemAndBuyContinue(int gemPrice, int percent) {
    const int gems = PlayerProfile::SavedGems();
    if (gems < gemPrice) {
        OpenWinNeedGems(gemPrice - gems);
        return;
    }
    engine::Log::Debug(debugClassName, "continue bought for ", gemPrice, " gems");
    PlayerProfile::SavedGems(gems - gemPrice);
    PlayerProfile::CountBuyContinue(PlayerProfile::CountBuyContinue() + 1);
    PlayerProfile::CurrentLevelBuyContinue(PlayerProfile::CurrentLevelBuyContinue() + 1);
    if (SoundManager* sound = SoundManager::Instance.get())
        SoundManager::PlaySfx(sound->soundPurchased);
    AnalyticsManager::MyCustomEvent(A_C_E::qn11_BuyForGems_Continue,
                                    {{A_C_P::userLevel_play, PlayerProfile::LevelPass() + 1}},
                                    {T_A_D::deviceProfile, T_A_D::playerProfile});
    if (GameManager* manager = GameManager::Instance.get()) manager->AddHealth(percent);
    CloseWindow();
}

void WindowContinue::OpenWinNeedGems(int needGems) {
    NeedCurrencyWinOpen = NeedGemsWin;
    if (NeedGemsWin) NeedGemsWin->SetActive(true);
    engine::Log::Debug(debugClassName, "OpenWinNeedGems ", needGems);
    if (needGemsText) needGemsText->SetText(Counter::NumFormatStr(needGems));
    // The base OnChangeGems works from, so it has to match the number just written to the label.
    needGemsParam = needGems;
    AnalyticsManager::MyCustomEvent(
        A_C_E::qn12_openWinNeedGems,
        {{A_C_P::qn_countCurrency, needGems},
         {A_C_P::qn_needGemsFor, std::string(platform::EnumName(NEED_GEMS_FOR::continue_game))}},
        {T_A_D::deviceProfile, T_A_D::playerProfile});
}

void WindowContinue::ButCloseNeedCurrency() {
    engine::Log::Debug(debugClassName, "ButCloseNeedCurrency");
    SoundManager::Click();
    if (NeedCurrencyWinOpen) CloseWinNeedCurrency();
}

// The pointer is kept after closing, so OnChangeGems has to test activeSelf to tell whether the
// window is still up.
void WindowContinue::CloseWinNeedCurrency() {
    engine::Log::Debug(debugClassName, "CloseWinNeedCurrency");
    if (NeedCurrencyWinOpen) NeedCurrencyWinOpen->SetActive(false);
}

engine::Routine WindowContinue::CloseWinNeedCurrencyPause(float pause) {
    co_await engine::WaitForSeconds{pause};
    CloseWinNeedCurrency();
}

void WindowContinue::OnChangeGems(int startValue, int finalValue) {
    for (engine::Text* label : gemTxt)
        if (label) Counter::IncrementCounter(label, startValue, finalValue, 1.5f);
    if (!NeedCurrencyWinOpen || !NeedCurrencyWinOpen->activeSelf()) return;
    const bool shown = needGemsText && needGemsText->gameObject()->activeInHierarchy();
    // needGemsParam is not updated while the label is hidden; OpenWinNeedGems sets it afresh at
    // the next opening.
    if (!shown) return;
    // Takes the change off what was missing: 20 short, with gems going from 30 to 45, leaves 5,
    // and a fall from 45 to 40 makes it 10. At 0 or below the label runs to 0 and the window
    // closes after 1.5 s.
    const int missing = needGemsParam + startValue - finalValue;
    if (missing > 0) {
        Counter::IncrementCounter(needGemsText, needGemsParam, missing, 1.5f);
        needGemsParam = missing;
    } else {
        Counter::IncrementCounter(needGemsText, needGemsParam, 0, 0.5f);
        StartCoroutine(CloseWinNeedCurrencyPause(1.5f));
        needGemsParam = 0;
    }
}

void WindowContinue::UpgradeCurrencyNum() {
    for (engine::Text* label : gemTxt)
        if (label) label->SetText(Counter::NumFormatStr(PlayerProfile::SavedGems()));
}

}  // namespace lastwall
