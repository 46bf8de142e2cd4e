/*
 * Carries a rewarded request from the button press to the grant. ShowAd records the asking button
 * and calls the wrapper, whose events then move the buttons between idle, waiting and showing. A
 * load that arrives while a button waits makes ReadyWatch ask again without a new press. The kind
 * and the coins are not kept here but in AdsManager, from where OnAdShowComplete_Proceed reads
 * them once the reward is earned, so they must be in place by then.
 */
#include "services/ads/rewarded_ads.h"

#include <algorithm>
#include <cstdint>

#include "core/analytics/analytics_manager.h"
#include "core/audio/sound_manager.h"
#include "core/feedback/floating_text_manager.h"
#include "core/feedback/popup_message_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/ad_reports.h"
#include "services/ads/ads_manager.h"
#include "services/ads/reward_settings.h"

namespace lastwall {

namespace {

bool IsCoinKind(TYPE_REWARD kind) {
    return kind == TYPE_REWARD::ADD_COINS_FROM_ADS || kind == TYPE_REWARD::DOUBLE_COINS ||
           kind == TYPE_REWARD::FREE_DOUBLE_COINS;
}

// Raises the grant counter of `kind` by one and names its report.
A_C_E CountGrant(TYPE_REWARD kind) {
    switch (kind) {
        case TYPE_REWARD::ADD_COINS_FROM_ADS:
            PlayerProfile::CountRewardAd_AddCoins(PlayerProfile::CountRewardAd_AddCoins() + 1);
            return A_C_E::qn7_ShowRewardedAd_AddCoins;
        case TYPE_REWARD::DOUBLE_COINS:
            PlayerProfile::CountRewardAd_Double(PlayerProfile::CountRewardAd_Double() + 1);
            return A_C_E::qn6_ShowRewardedAd_Double;
        case TYPE_REWARD::ADD_ENERGY_FROM_ADS:
            PlayerProfile::CountRewardAd_AddEnergy(PlayerProfile::CountRewardAd_AddEnergy() + 1);
            return A_C_E::qn7_ShowRewardedAd_AddEnergy;
        case TYPE_REWARD::CONTINUE_LEVEL:
            PlayerProfile::CountRewardAd_Continue(PlayerProfile::CountRewardAd_Continue() + 1);
            return A_C_E::qn7_ShowRewardedAd_Continue;
        case TYPE_REWARD::SKIP_ROOM_LEVEL:
            PlayerProfile::CountRewardAd_SkipRoomLevel(
                PlayerProfile::CountRewardAd_SkipRoomLevel() + 1);
            return A_C_E::qn7_ShowRewardedAd_SkipRoomLevel;
        // FREE_DOUBLE_COINS has no counter and is reported from here, as is a kind without a case
        // above.
        default:
            return A_C_E::qn7_ShowRewardedAd_FreeDouble;
    }
}

int SaturatingAdd(int a, int b) {
    // Added in 64 bits because signed int overflow is undefined. 2147483000 + 1000 gives
    // 2147484000, which is held to 2147483647 instead of turning negative.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

void RewardedAds::Awake() {
    popup = engine::FindObjectOfType<PopupMessageManager>();
}

void RewardedAds::OnEnable() {
    // The handlers call the virtual methods, so a derived button's override runs without
    // subscribing again.
    AdMediationManager::OnAdLoaded.Add([this] { OnAdLoaded(); }, this);
    AdMediationManager::OnAdFailedToLoad.Add([this] { OnAdFailedToLoad(); }, this);
    AdMediationManager::OnAdShown.Add([this] { OnAdShown(); }, this);
    AdMediationManager::OnAdFailedToShow.Add([this] { OnAdFailedToShow(); }, this);
    AdMediationManager::OnAdNotReadyToWatch.Add([this] { OnAdNotReadyToWatch(); }, this);
    AdMediationManager::OnAdShowNow.Add([this] { OnAdShowNow(); }, this);
    // A button that was disabled while waiting comes back idle: it can be pressed, and a later
    // load does not start an advertisement for it.
    SetAdButtonInteractable(true);
    isReadyToWatch = false;
    SetAdsLoadingIndicator(false);
}

void RewardedAds::OnDisable() {
    // This list has to match the Add calls in OnEnable. An event missing here would keep calling a
    // disabled button and gain a second handler at the next enable.
    for (engine::Event<>* event :
         {&AdMediationManager::OnAdLoaded, &AdMediationManager::OnAdFailedToLoad,
          &AdMediationManager::OnAdShown, &AdMediationManager::OnAdFailedToShow,
          &AdMediationManager::OnAdNotReadyToWatch, &AdMediationManager::OnAdShowNow})
        event->RemoveOwner(this);
}

void RewardedAds::But_DoubleCoins() {
    SoundManager::Click();
    // Set before asking, since the grant reads the kind from AdsManager later. The coins are not
    // set here; the grant pays what getRewarded holds by then.
    if (AdsManager::Instance) AdsManager::Instance->typeReward = TYPE_REWARD::DOUBLE_COINS;
    ShowAd();
}

void RewardedAds::ShowAd() {
    // Recorded before the call because the wrapper can raise its events inside it, and their
    // handlers check the owner.
    asking_ = this;
    if (AdMediationManager::Instance)
        AdMediationManager::Instance->ShowAd_Rewarded();
    else
        engine::Log::Warning("RewardedAds:: no AdMediationManager; no advertisement");
}

void RewardedAds::Set_showAdButton(bool _set) {
    if (_showAdButton) _showAdButton->gameObject()->SetActive(_set);
}

void RewardedAds::SetAdButtonInteractable(bool interactable) {
    if (_showAdButton) _showAdButton->interactable = interactable;
}

void RewardedAds::Toast(const char* key) const {
    if (popup)
        popup->Show(key);
    else
        engine::Log::Warning("RewardedAds:: no toast in the scene to show ", key);
}

void RewardedAds::SetAdsLoadingIndicator(bool _set) {
    if (adsLoadingIndicator) adsLoadingIndicator->SetActive(_set);
    // The label and the indicator swap places, so one is hidden while the other shows.
    if (textButton) textButton->SetActive(!_set);
}

void RewardedAds::OnAdShowNow() {
    SetAdsLoadingIndicator(false);
    SetAdButtonInteractable(false);
    // Reaches every enabled button, including one that asked earlier and still waits, so its
    // pending ReadyWatch ends at the check instead of asking for a second advertisement.
    isReadyToWatch = false;
}

void RewardedAds::OnAdNotReadyToWatch() {
    const bool owns = OwnsRequest();
    // Set before the connection check, so an offline request stays pending too, though without the
    // waiting look.
    if (owns) isReadyToWatch = true;
    if (!PlayerProfile::isInternetAvailable) {
        if (!owns) return;
        Toast("_messageNoInternet");
        SendConnectionError(A_C_E::qn7_InternetConnection_Error);
        return;
    }
    if (owns) Toast("_messageNoAdAvailable");
    SetAdsLoadingIndicator(true);
    SetAdButtonInteractable(false);
}

void RewardedAds::OnAdLoaded() {
    StartCoroutine(ReadyWatch());
}

engine::Routine RewardedAds::ReadyWatch() {
    co_await engine::WaitForSeconds{0};
    // Checked after the wait, not when the load was reported, so a show that began in between
    // cancels this one.
    if (!isReadyToWatch) co_return;
    SetAdsLoadingIndicator(false);
    if (AdMediationManager::Instance) AdMediationManager::Instance->ShowAd_Rewarded();
    isReadyToWatch = false;
}

void RewardedAds::OnAdFailedToLoad() {
    // The waiting flag is left alone, so the next successful load still serves the request.
    SetAdButtonInteractable(true);
}

void RewardedAds::OnAdFailedToShow() {
    if (OwnsRequest()) {
        Toast("_messageNoAdAvailable");
        isReadyToWatch = true;
    }
    SetAdsLoadingIndicator(true);
    SetAdButtonInteractable(false);
}

void RewardedAds::OnAdShown() {
    // The event reaches every enabled button; without this check each of them would grant the
    // reward.
    if (OwnsRequest()) OnAdShowComplete_Proceed();
}

void RewardedAds::OnAdShowComplete_Proceed() {
    AdsManager* ads = AdsManager::Instance.get();
    if (!ads) {
        engine::Log::Warning("RewardedAds:: no AdsManager; nothing granted");
        return;
    }
    // Both values are copied before OnRewardClaimed runs other code, so the counter and the report
    // below describe this grant even if a handler changes them.
    const TYPE_REWARD kind = ads->typeReward;
    const int coins = ads->getRewarded;
    if (IsCoinKind(kind)) {
        if (kind == TYPE_REWARD::ADD_COINS_FROM_ADS) {
            // OnAdShowNow made the button inactive; of the kinds handled here, this one makes it
            // available again.
            SetAdButtonInteractable(true);
            if (FloatingTextManager::Instance)
                FloatingTextManager::Instance->MenuShowText(
                    "+" + std::to_string(coins), transform(), {0, 0.5f, 0}, kRewardTextColor, 6);
        }
        PlayerProfile::SavedCoins(SaturatingAdd(PlayerProfile::SavedCoins(), coins));
        if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundPurchased);
        // A grant of 0 coins still plays the sound and is reported, but does not announce a claim.
        if (coins != 0) OnRewardClaimed.Raise(coins);
    }
    // A rewarded advertisement also pushes back the next interstitial: earned at second 100 with
    // an interval of 30, it keeps the time rule of AdsManager unmet until 130.
    PlayerProfile::lastTimeInterstitionalShow = engine::Time::time();
    // Has to come before RewardCounters, so that the report includes this grant: a double counter
    // of 2 is sent as 3.
    const A_C_E event = CountGrant(kind);
    AnalyticsParams params = RewardCounters(true);
    params.AddIfAbsent(A_C_P::qn_RewardAd_CoinsRewarded, coins);
    AnalyticsManager::MyCustomEvent(event, std::move(params),
                                    {T_A_D::deviceProfile, T_A_D::playerProfile, T_A_D::levelInfo});
    // A further grant that sets no new amount therefore pays 0 coins, though it still raises the
    // counter of its kind.
    ads->getRewarded = 0;
}

}  // namespace lastwall
