/*
 * Shows rewarded and interstitial advertisements through the platform's mediation service and
 * tells the game how each request went. Awake claims the single instance, OnEnable subscribes to
 * the service's reports and Start initialises the service. A rewarded request raises an event at
 * once, and the reward itself arrives later as a report. An interstitial request holds up a
 * transition, which GoAhead hands back to AdsManager: at once when no advertisement is ready,
 * otherwise on the first report that it was shown, failed or closed. Banner reports are only
 * logged.
 */
#include "services/ads/ad_mediation_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/persistent_instance.h"
#include "engine/core/time.h"
#include "platform/services/ad_mediation_service.h"
#include "services/ads/ad_reports.h"
#include "services/ads/ads_manager.h"
#include "services/device/connectivity_probe.h"

namespace lastwall {

namespace {

// Lets the waiting transition continue. Without an AdsManager nobody can carry it out, so the loss
// is logged.
void GoAhead() {
    if (AdsManager::Instance)
        AdsManager::Instance->InterstitialAdSuccess();
    else
        engine::Log::Warning("AdMediationManager:: no AdsManager to hand the transition back to");
}

}  // namespace

platform::AdMediationService& AdMediationManager::Service() {
    return platform::AdMediationService::Current();
}

void AdMediationManager::Awake() {
    // A further copy stops here, and the Instance checks in OnEnable, Start and OnApplicationPause
    // keep it from subscribing, initialising or passing on pauses.
    if (!engine::ClaimPersistentInstance(Instance, this)) return;
    // Gives DoLoadRewardedVideo the probe it starts when offline.
    PlayerProfile::CheckInternet = ProfileConnectivityProbe;
}

void AdMediationManager::OnEnable() {
    // The flag keeps a disable followed by an enable from adding the listeners twice, which would
    // raise each event twice.
    if (Instance.get() == this && !subscribed_) Subscribe();
}

void AdMediationManager::Start() {
    if (Instance.get() == this) RestartInit();
}

void AdMediationManager::OnDestroy() {
    if (subscribed_) Service().reports.RemoveOwner(this);
}

void AdMediationManager::OnApplicationPause(bool paused) {
    if (Instance.get() == this) Service().OnApplicationPause(paused);
}

void AdMediationManager::RestartInit() {
    platform::AdMediationService& service = Service();
    service.ValidateIntegration();
    const std::string child = ChildDirectedFlag();
    // The flags are set before Init so that they are in place when the advertising networks start.
    // One answer goes out under all three keys.
    for (const char* key : {"is_child_directed", "Yandex_COPPA", "Chartboost_Coppa"})
        service.SetMetaData(key, child);
    service.Init(appKey);
    engine::Log::Debug("AdMediationManager::RestartInit child directed=", child);
}

void AdMediationManager::ButtonRestartInit() {
    RestartInit();
}

void AdMediationManager::ShowAd_Rewarded() {
    platform::AdMediationService& service = Service();
    if (service.IsRewardedVideoAvailable()) {
        service.ShowRewardedVideo();
        OnAdShowNow.Raise();
    } else {
        // A miss while offline is not counted as an advertisement failure, but the player's side
        // hears OnAdNotReadyToWatch in both cases.
        if (PlayerProfile::isInternetAvailable) SendAnalyticsFailureShowAd();
        OnAdNotReadyToWatch.Raise();
    }
    // Runs after either branch: a shown advertisement needs a successor, and a missing one needs
    // another request.
    DoLoadRewardedVideo();
}

void AdMediationManager::DoLoadRewardedVideo() {
    if (!PlayerProfile::isInternetAvailable) {
        // Offline: no request; a probe asks for both kinds when the connection is back.
        if (PlayerProfile::CheckInternet) StartCoroutine(PlayerProfile::CheckInternet());
        return;
    }
    // Stays false until the rewardedAvailable report sets it. Offline the method has already
    // returned, so the flag keeps its old value.
    _isRewardedAdsLoaded = false;
    Service().LoadRewardedVideo();
}

engine::Routine AdMediationManager::ShowAd_Interstitial(GameState _state) {
    co_await engine::WaitForSeconds{0};
    // Kept as a member because a failed show is reported after this routine has moved on, and
    // SetAnalyticsIntertitialError still needs the state.
    state = _state;
    platform::AdMediationService& service = Service();
    if (service.IsInterstitialReady()) {
        // Set before the show call: a report arriving during that call would otherwise find no
        // go-ahead due, and the transition would wait for the next report.
        interstitialGoAheadDue_ = true;
        service.ShowInterstitial();
        AnalyticsManager::MyCustomEvent(
            A_C_E::qn7_ShowInterstitialAd_InterstitialAd,
            {{A_C_P::qn_gameStateShowInterstitionalAd, state}, {A_C_P::qn_AdsAppKey, appKey}},
            {T_A_D::deviceProfile, T_A_D::playerProfile});
        LoadInterstitial();
    } else if (PlayerProfile::isInternetAvailable) {
        // Online with nothing ready counts as an error. No show was started, so no report will
        // follow and the transition must be released here.
        SetAnalyticsIntertitialError();
        GoAhead();
        LoadInterstitial();
    } else {
        // Offline the transition is released in the same way, with a connection event in place of
        // the error one.
        SendConnectionError(A_C_E::qn7_ShowInterstitialAd_ErrorInternetConnection);
        GoAhead();
        LoadInterstitial();
    }
}

void AdMediationManager::LoadInterstitial() {
    if (PlayerProfile::isInternetAvailable) Service().LoadInterstitial();
}

void AdMediationManager::DoLoadInterstitial() {
    LoadInterstitial();
}

void AdMediationManager::SendAnalyticsFailureShowAd() {
    // The failure is counted under the reward type being asked for, or NONE without an AdsManager.
    // That result also chooses the event name, and the app key is added only if its parameters
    // lack one.
    RewardFailure failure = CountRewardFailure(
        AdsManager::Instance ? AdsManager::Instance->typeReward : TYPE_REWARD::NONE);
    failure.params.AddIfAbsent(A_C_P::qn_AdsAppKey, appKey);
    AnalyticsManager::MyCustomEvent(failure.event, std::move(failure.params),
                                    {T_A_D::deviceProfile, T_A_D::playerProfile});
}

void AdMediationManager::SetAnalyticsIntertitialError() {
    AnalyticsManager::MyCustomEvent(
        A_C_E::qn7_ShowInterstitialAd_Error,
        {{A_C_P::qn_gameStateShowInterstitionalAd, state}, {A_C_P::qn_AdsAppKey, appKey}},
        {T_A_D::deviceProfile, T_A_D::playerProfile});
}

// The opened, show-succeeded and closed reports all call this, so the time that remains is that of
// the last of them and time spent watching is not counted towards the next interval.
void AdMediationManager::RestartInterstitialClock() {
    PlayerProfile::lastTimeInterstitionalShow = engine::Time::time();
}

// One advertisement can bring several reports. If show-succeeded is followed by closed, the first
// hands the transition back and the second returns here.
void AdMediationManager::ShownInterstitialGoAhead() {
    if (!interstitialGoAheadDue_) return;
    // Cleared before the handover, so an interstitial requested during GoAhead can set it again
    // without losing it.
    interstitialGoAheadDue_ = false;
    GoAhead();
}

// Each listener is added with this object as owner, which lets the single RemoveOwner in OnDestroy
// take them all out. A listener added without it would stay behind.
void AdMediationManager::Subscribe() {
    subscribed_ = true;
    platform::AdMediationReports& r = Service().reports;
    // Captures nothing and is copied into the listeners, so they do not refer to a local of this
    // function after it returns.
    auto log = [](const char* what) { engine::Log::Debug("AdMediationManager::", what); };
    r.initializationCompleted.Add([log] { log("SdkInitializationCompletedEvent"); }, this);
    r.impressionDataReady.Add([log] { log("ImpressionDataReadyEvent"); }, this);
    r.rewardedOpened.Add([log](platform::AdInfo) { log("RewardedVideoOnAdOpenedEvent"); }, this);
    r.rewardedClosed.Add([log](platform::AdInfo) { log("RewardedVideoOnAdClosedEvent"); }, this);
    r.rewardedAvailable.Add(
        [this, log](platform::AdInfo) {
            log("RewardedVideoOnAdAvailable");
            OnAdLoaded.Raise();
            _isRewardedAdsLoaded = true;
        },
        this);
    r.rewardedUnavailable.Add(
        [this, log] {
            log("RewardedVideoOnAdUnavailable");
            OnAdFailedToLoad.Raise();
            // Asks again at once; offline this starts the connection probe in place of a request.
            DoLoadRewardedVideo();
        },
        this);
    r.rewardedShowFailed.Add(
        [this](platform::AdError error, platform::AdInfo) {
            engine::Log::Debug("AdMediationManager::RewardedVideoOnAdShowFailedEvent ",
                               error.description);
            DoLoadRewardedVideo();
            SendAnalyticsFailureShowAd();
        },
        this);
    r.rewardedRewarded.Add(
        [log](std::string, platform::AdInfo) {
            log("RewardedVideoOnAdRewardedEvent");
            // OnAdShown follows the reward report, not the opened or closed one, so closing an
            // advertisement without earning the reward does not raise it.
            OnAdShown.Raise();
        },
        this);
    r.rewardedClicked.Add(
        [log](std::string, platform::AdInfo) { log("RewardedVideoOnAdClickedEvent"); }, this);
    r.interstitialReady.Add([log](platform::AdInfo) { log("InterstitialOnAdReadyEvent"); }, this);
    r.interstitialLoadFailed.Add(
        [this](platform::AdError error) {
            engine::Log::Debug("AdMediationManager::InterstitialOnAdLoadFailed ",
                               error.description);
            // LoadInterstitial asks only while online.
            LoadInterstitial();
        },
        this);
    r.interstitialOpened.Add(
        [log](platform::AdInfo) {
            log("InterstitialOnAdOpenedEvent");
            RestartInterstitialClock();
        },
        this);
    r.interstitialClicked.Add([log](platform::AdInfo) { log("InterstitialOnAdClickedEvent"); },
                              this);
    r.interstitialShowSucceeded.Add(
        [this, log](platform::AdInfo) {
            log("InterstitialOnAdShowSucceededEvent");
            // Releases the transition as soon as the show succeeds, without waiting for the player
            // to close the advertisement.
            ShownInterstitialGoAhead();
            RestartInterstitialClock();
        },
        this);
    r.interstitialShowFailed.Add(
        [this](platform::AdError error, platform::AdInfo) {
            engine::Log::Debug("AdMediationManager::InterstitialOnAdShowFailedEvent ",
                               error.description);
            SetAnalyticsIntertitialError();
            LoadInterstitial();
            // A failed show must still release the transition, or the player would be stuck. The
            // clock is not restarted, because this report means no advertisement was shown.
            ShownInterstitialGoAhead();
        },
        this);
    r.interstitialClosed.Add(
        [this, log](platform::AdInfo) {
            log("InterstitialOnAdClosedEvent");
            // Covers an advertisement that closes before any show-succeeded report; after one,
            // this does nothing.
            ShownInterstitialGoAhead();
            RestartInterstitialClock();
        },
        this);
    r.bannerLoaded.Add([log](platform::AdInfo) { log("BannerOnAdLoadedEvent"); }, this);
    r.bannerLoadFailed.Add([log](platform::AdError) { log("BannerOnAdLoadFailedEvent"); }, this);
    r.bannerClicked.Add([log](platform::AdInfo) { log("BannerOnAdClickedEvent"); }, this);
    r.bannerScreenPresented.Add([log](platform::AdInfo) { log("BannerOnAdScreenPresentedEvent"); },
                                this);
    r.bannerScreenDismissed.Add([log](platform::AdInfo) { log("BannerOnAdScreenDismissedEvent"); },
                                this);
    r.bannerLeftApplication.Add([log](platform::AdInfo) { log("BannerOnAdLeftApplicationEvent"); },
                                this);
}

}  // namespace lastwall
