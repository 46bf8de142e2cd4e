/*
 * Offers a lost level's continuation, either free or for a rewarded advertisement.
 * CheckAndShowFreeContinue picks the button by the player's progress, on Awake and again on each
 * enabling. Both ways end alike: the pre-game-over window is closed and a percentage of health is
 * added through the GameManager.
 */
#include "battle/ui/rewarded_ads_continue_button.h"

#include "battle/state/game_manager.h"
#include "battle/ui/menu_manager.h"
#include "core/analytics/analytics_manager.h"
#include "core/audio/sound_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "services/ads/ads_manager.h"
#include "services/ads/reward_settings.h"

namespace lastwall {

namespace {

void ClosePreGameOver() {
    if (MenuManager::Instance)
        MenuManager::Instance->ClosePreGameOver();
    else
        engine::Log::Warning("RewardedAdsContinueButton:: no MenuManager to close the window");
}

void AddHealth(int percent) {
    if (GameManager::Instance)
        GameManager::Instance->AddHealth(percent);
    else
        engine::Log::Warning("RewardedAdsContinueButton:: no GameManager to restore the wall");
}

}  // namespace

void CheckAndShowFreeContinue(RewardedAdsButton& button) {
    // With a limit of 3, a player with two levels passed still gets the free button (3 > 3 fails),
    // and one with three passed gets the advertisement. If the free button is unset within the
    // limit, neither button is changed.
    if (PlayerProfile::LevelPass() + 1 > PlrRemoteSettings::levelShowFreeContinue) {
        button.Set_freeDoubleButton(false);
        button.Set_showAdButton(true);
        if (button._showAdButton) button._showAdButton->interactable = true;
    } else if (button._freeDoubleButton) {
        button._freeDoubleButton->interactable = true;
        button.Set_freeDoubleButton(true);
        button.Set_showAdButton(false);
    }
}

void RewardedAdsContinueButton::Awake() {
    RewardedAdsButton::Awake();
    if (_freeDoubleButton) {
        _freeDoubleButton->onClick.RemoveAllListeners();
        _freeDoubleButton->onClick.AddListener([this] { But_FreeContinue(); });
    }
    CheckAndShowFreeContinue(*this);
}

void RewardedAdsContinueButton::OnEnable() {
    Set_freeDoubleButton(false);
    RewardedAdsButton::OnEnable();
    // Returns before the choice below, which would show one of the two buttons again.
    if (!AdsManager::Instance) {
        engine::Log::Warning(
            "RewardedAdsContinueButton:: no advertisement module: the window offers gems only");
        Set_showAdButton(false);
        Set_freeDoubleButton(false);
        return;
    }
    CheckAndShowFreeContinue(*this);
}

void RewardedAdsContinueButton::ShowAd() {
    // The countdown is paused before the advertisement is requested, so that it does not run on
    // while the advertisement plays.
    if (MenuManager::Instance)
        MenuManager::Instance->PauseCountdownPreGameOver();
    else
        engine::Log::Warning("RewardedAdsContinueButton:: no MenuManager to pause the countdown");
    ShowAdOfKind(TYPE_REWARD::CONTINUE_LEVEL);
}

void RewardedAdsContinueButton::OnAdShown() {
    // Ignores a completed advertisement that this button did not request; otherwise it would count
    // and grant a continue here.
    if (!OwnsRequest()) return;
    PlayerProfile::CountBuyContinue(PlayerProfile::CountBuyContinue() + 1);
    PlayerProfile::CurrentLevelBuyContinue(PlayerProfile::CurrentLevelBuyContinue() + 1);
    OnAdShowComplete_Proceed();
    ClosePreGameOver();
    AddHealth(HealthPercent(PlrRemoteSettings::healthPercentByAds, "healthPercentByAds"));
}

// Unlike the advertisement path, this leaves the profile's counters of bought continues unchanged.
void RewardedAdsContinueButton::But_FreeContinue() {
    SoundManager::Click();
    ClosePreGameOver();
    AddHealth(HealthPercent(PlrRemoteSettings::healthPercentByFree, "healthPercentByFree"));
    if (_freeDoubleButton) {
        // Blocks a second press; CheckAndShowFreeContinue makes the button usable again at the
        // next enabling if the level still qualifies.
        _freeDoubleButton->interactable = false;
        Set_freeDoubleButton(false);
    }
    AnalyticsManager::MyCustomEvent(A_C_E::qn11_Free_Continue,
                                    {{A_C_P::userLevel_play, PlayerProfile::LevelPass() + 1}},
                                    {T_A_D::deviceProfile, T_A_D::playerProfile});
}

}  // namespace lastwall
