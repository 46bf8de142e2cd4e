/*
 * Runs the reward buttons of a result window. On enable one of them may show, chosen by the number
 * of levels passed, and a press leads to a single shared grant. The reward kind and the coin
 * amount are held by AdsManager, which ShowAdOfKind fills before it asks. The ad path comes back
 * through OnAdShown, while the free path calls the grant directly, and both finish with the two
 * buttons hidden.
 */
#include "services/ads/rewarded_ads_button.h"

#include "core/audio/sound_manager.h"
#include "core/feedback/floating_text_manager.h"
#include "core/locale/localization_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/reward_settings.h"
#include "services/dialogue/dialogue_manager.h"

namespace lastwall {

namespace {
bool RewardedLoaded() {
    return AdMediationManager::Instance && AdMediationManager::Instance->_isRewardedAdsLoaded;
}
}  // namespace

void RewardedAdsButton::Awake() {
    RewardedAds::Awake();
    if (_showAdButton) _showAdButton->onClick.AddListener([this] { But_DoubleCoins(); });
    if (_freeDoubleButton) _freeDoubleButton->onClick.AddListener([this] { But_FreeDouble(); });
    // Covers an ad that was already loaded when this button woke; later ones arrive through
    // OnAdLoaded.
    if (RewardedLoaded()) CheckEquals();
}

void RewardedAdsButton::OnEnable() {
    ChooseButtonByLevel();
    RewardedAds::OnEnable();
}

// Hides both buttons first, so at most one shows afterwards whatever the last choice was.
void RewardedAdsButton::ChooseButtonByLevel() {
    Set_showAdButton(false);
    Set_freeDoubleButton(false);
    const int passed = PlayerProfile::LevelPass();
    if (passed <= 1) {
        Set_freeDoubleButton(true);
    } else if (passed == 2) {
        // With two levels passed, a loaded ad alone is not enough: lastLevelToShowFreeDouble of 2
        // still gives the free button, 1 gives the ad.
        const bool ad = RewardedLoaded() && PlrRemoteSettings::lastLevelToShowFreeDouble < 2;
        if (ad)
            Set_showAdButton(true);
        else
            Set_freeDoubleButton(true);
    } else {
        const bool lessonDue =
            PlayerProfile::CheckUpgradePistol() &&
            PlayerProfile::CurrentLevelPlay() <= PlayerProfile::levelUpgradePistol;
        // While the pistol lesson is due neither button shows.
        if (!lessonDue) Set_showAdButton(true);
    }
}

void RewardedAdsButton::Set_freeDoubleButton(bool _set) {
    if (_freeDoubleButton) _freeDoubleButton->gameObject()->SetActive(_set);
}

void RewardedAdsButton::CheckEquals() {
    SetAdButtonInteractable(true);
}

void RewardedAdsButton::OnAdLoaded() {
    CheckEquals();
    RewardedAds::OnAdLoaded();
}

void RewardedAdsButton::ShowAdOfKind(TYPE_REWARD kind) {
    if (AdsManager* ads = AdsManager::Instance.get()) {
        ads->typeReward = kind;
        ads->getRewarded = RewardedAdCoins();
    }
    // The qualified call bypasses the override. Subclasses call ShowAdOfKind from their own
    // ShowAd, so a plain ShowAd() here would recurse without end.
    RewardedAdsButton::ShowAd();
}

void RewardedAdsButton::ShowAd() {
    RewardedAds::ShowAd();
    CheckTutorial();
}

void RewardedAdsButton::CheckTutorial() {
    if (PlayerProfile::LevelPass() > 2) return;
    if (DialogueManager::Instance)
        DialogueManager::Instance->ButtonContinue();
    else
        engine::Log::Warning("RewardedAdsButton:: no DialogueManager for the tutorial step");
}

void RewardedAdsButton::OnAdShown() {
    if (OwnsRequest()) CompleteProceed();
}

void RewardedAdsButton::OnAdFailedToLoad() {
    if (rewardedTxt)
        rewardedTxt->SetText(LocalizationManager::GetTranslate("_messageNoAdAvailable"));
    RewardedAds::OnAdFailedToLoad();
}

void RewardedAdsButton::CompleteProceed() {
    // Read before OnAdShowComplete_Proceed, so the floating text shows the amount as it stood
    // before the grant ran.
    const int coins = AdsManager::Instance ? AdsManager::Instance->getRewarded : 0;
    if (FloatingTextManager::Instance)
        FloatingTextManager::Instance->ShowText("+" + std::to_string(coins),
                                                transform()->position().xy(), {0, 0.5f},
                                                kRewardTextColor, 6);
    OnAdShowComplete_Proceed();
    if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundPurchased);
    SetAdButtonInteractable(false);
    Set_showAdButton(false);
    if (_freeDoubleButton) {
        _freeDoubleButton->interactable = false;
        Set_freeDoubleButton(false);
    }
}

// Without an ad there is no request to own, so this handler sets the kind, grants, and then
// advances the tutorial hint itself.
void RewardedAdsButton::But_FreeDouble() {
    SoundManager::Click();
    if (AdsManager::Instance) AdsManager::Instance->typeReward = TYPE_REWARD::FREE_DOUBLE_COINS;
    CompleteProceed();
    CheckTutorial();
}

}  // namespace lastwall
