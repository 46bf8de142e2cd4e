/*
 * Draws a panel of overlay buttons in Update and turns their presses into calls on the mediation
 * service, whose answers come back through the handlers added in Subscribe. Both show methods
 * follow one path: ask the service whether an advertisement is ready, show it or deal with its
 * absence, then request the next load. The interstitial path leaves its transition in state, which
 * the analytics of a later show failure read. The handlers are added once, stay through a disable
 * and are removed by owner in OnDestroy.
 */
#include "services/ads/ad_mediation_sample.h"

#include "core/analytics/analytics_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/ui/overlay.h"
#include "platform/services/ad_mediation_service.h"
#include "services/ads/ad_reports.h"
#include "services/ads/ads_manager.h"

namespace lastwall {

namespace {

platform::AdMediationService& Service() {
    return platform::AdMediationService::Current();
}

void Log(const char* what) {
    engine::Log::Debug("AdMediationSample::", what);
}

}  // namespace

// A component can be enabled more than once. Without the flag a second enable would add the
// handlers again, and one report would then run them twice.
void AdMediationSample::OnEnable() {
    if (!subscribed_) Subscribe();
}

void AdMediationSample::Start() {
    ButtonRestartInit(kAppKey);
}

void AdMediationSample::OnDestroy() {
    // Several handlers capture this, so they have to leave the service's reports before the
    // component is gone.
    if (subscribed_) Service().reports.RemoveOwner(this);
}

void AdMediationSample::OnApplicationPause(bool paused) {
    Service().OnApplicationPause(paused);
}

void AdMediationSample::ButtonRestartInit(const std::string& appKey) {
    Service().ValidateIntegration();
    Service().Init(appKey);
}

void AdMediationSample::Update() {
    const float w = static_cast<float>(engine::Screen::width());
    // Positions and sizes below are fractions of the screen. At 1080 by 2000, Load Interstitial
    // sits at x 108, y 500 and is 378 wide and 160 high; the font size 37.8 is cut to 37.
    const float h = static_cast<float>(engine::Screen::height());
    engine::OverlayStyle style;
    style.backgroundColor = {0, 0, 1, 1};
    style.textColor = engine::Color::White();
    style.fontSize = static_cast<int>(w * 0.035f);
    auto button = [&](const char* label, float x, float y, float width) {
        return engine::Overlay::Button({x * w, y * h, width * w, 0.08f * h}, label, style);
    };
    if (button("Show Rewarded Video", 0.10f, 0.15f, 0.80f)) ShowAd_Rewarded();
    if (button("Load Interstitial", 0.10f, 0.25f, 0.35f)) Service().LoadInterstitial();
    if (button("Show Interstitial", 0.55f, 0.25f, 0.35f)) ShowAd_Interstitial(GameState::None);
    if (button("Load Banner", 0.10f, 0.35f, 0.35f)) Service().LoadBanner();
    if (button("Destroy Banner", 0.55f, 0.35f, 0.35f)) Service().DestroyBanner();
}

void AdMediationSample::ShowAd_Rewarded() {
    // The service itself is asked here; _isRewardedAdsLoaded follows its reports but does not
    // decide the show.
    if (Service().IsRewardedVideoAvailable()) {
        Service().ShowRewardedVideo();
        OnAdShowNow.Raise();
    } else {
        // Being offline raises no failure counter; OnAdNotReadyToWatch goes out in both cases.
        if (PlayerProfile::isInternetAvailable) SendAnalyticsFailureShowAd();
        OnAdNotReadyToWatch.Raise();
    }
    // Runs after either branch: a shown advertisement is used up, and a missing one still has to
    // be fetched.
    DoLoadRewardedVideo();
}

void AdMediationSample::DoLoadRewardedVideo() {
    // Cleared before the request, so that an availability report answering it can set the flag
    // again; the other order could wipe out that answer.
    _isRewardedAdsLoaded = false;
    Service().LoadRewardedVideo();
}

void AdMediationSample::ShowAd_Interstitial(GameState _state) {
    // Stored before the branches because the events below report it, and so does the handler of
    // interstitialShowFailed, which can run after this call.
    state = _state;
    if (Service().IsInterstitialReady()) {
        Service().ShowInterstitial();
        AnalyticsManager::MyCustomEvent(A_C_E::qn7_ShowInterstitialAd_InterstitialAd,
                                        {{A_C_P::qn_gameStateShowInterstitionalAd, state}},
                                        {T_A_D::deviceProfile, T_A_D::playerProfile});
    } else if (PlayerProfile::isInternetAvailable) {
        SetAnalyticsIntertitialError();
    } else {
        SendConnectionError(A_C_E::qn7_InternetConnection_Error);
    }
    Service().LoadInterstitial();
}

void AdMediationSample::SendAnalyticsFailureShowAd() {
    // With no AdsManager the kind falls back to NONE, which is booked as a continue failure. The
    // call also raises the counter in PlayerProfile, so using the test scene changes the player's
    // figures.
    RewardFailure failure = CountRewardFailure(
        AdsManager::Instance ? AdsManager::Instance->typeReward : TYPE_REWARD::NONE);
    AnalyticsManager::MyCustomEvent(failure.event, std::move(failure.params),
                                    {T_A_D::deviceProfile, T_A_D::playerProfile});
}

// Serves two cases: no interstitial ready while online, and a show that the service reports as
// failed.
void AdMediationSample::SetAnalyticsIntertitialError() {
    AnalyticsManager::MyCustomEvent(A_C_E::qn7_ShowInterstitialAd_Error,
                                    {{A_C_P::qn_gameStateShowInterstitionalAd, state}},
                                    {T_A_D::deviceProfile, T_A_D::playerProfile});
}

void AdMediationSample::Subscribe() {
    subscribed_ = true;
    platform::AdMediationReports& r = Service().reports;
    using platform::AdError;
    using platform::AdInfo;
    // The last argument of each Add names the handler's owner, the key by which OnDestroy removes
    // it.
    r.initializationCompleted.Add([] { Log("SdkInitializationCompletedEvent"); }, this);
    r.impressionDataReady.Add([] { Log("ImpressionDataReadyEvent"); }, this);
    r.rewardedOpened.Add([](AdInfo) { Log("RewardedVideoOnAdOpenedEvent"); }, this);
    r.rewardedClosed.Add([](AdInfo) { Log("RewardedVideoOnAdClosedEvent"); }, this);
    r.rewardedAvailable.Add(
        [this](AdInfo) {
            Log("RewardedVideoOnAdAvailable");
            OnAdLoaded.Raise();
            _isRewardedAdsLoaded = true;
        },
        this);
    // DoLoadRewardedVideo also clears _isRewardedAdsLoaded, so the flag follows the loss of the
    // advertisement as well as its arrival.
    r.rewardedUnavailable.Add(
        [this] {
            Log("RewardedVideoOnAdUnavailable");
            OnAdFailedToLoad.Raise();
            DoLoadRewardedVideo();
        },
        this);
    // The failure is counted for the kind AdsManager holds when this report arrives, not the one
    // it held when the button was pressed.
    r.rewardedShowFailed.Add(
        [this](AdError, AdInfo) {
            Log("RewardedVideoOnAdShowFailedEvent");
            DoLoadRewardedVideo();
            SendAnalyticsFailureShowAd();
        },
        this);
    // OnAdShown stands for an earned reward; the opened and closed reports only write a log line.
    r.rewardedRewarded.Add(
        [](std::string, AdInfo) {
            Log("RewardedVideoOnAdRewardedEvent");
            OnAdShown.Raise();
        },
        this);
    r.rewardedClicked.Add([](std::string, AdInfo) { Log("RewardedVideoOnAdClickedEvent"); }, this);
    r.interstitialReady.Add([](AdInfo) { Log("InterstitialOnAdReadyEvent"); }, this);
    r.interstitialLoadFailed.Add(
        [](AdError) {
            Log("InterstitialOnAdLoadFailed");
            Service().LoadInterstitial();
        },
        this);
    r.interstitialOpened.Add([](AdInfo) { Log("InterstitialOnAdOpenedEvent"); }, this);
    r.interstitialClicked.Add([](AdInfo) { Log("InterstitialOnAdClickedEvent"); }, this);
    r.interstitialShowSucceeded.Add([](AdInfo) { Log("InterstitialOnAdShowSucceededEvent"); },
                                    this);
    r.interstitialShowFailed.Add(
        [this](AdError, AdInfo) {
            Log("InterstitialOnAdShowFailedEvent");
            SetAnalyticsIntertitialError();
        },
        this);
    r.interstitialClosed.Add([](AdInfo) { Log("InterstitialOnAdClosedEvent"); }, this);
    r.bannerLoaded.Add([](AdInfo) { Log("BannerOnAdLoadedEvent"); }, this);
    r.bannerLoadFailed.Add([](AdError) { Log("BannerOnAdLoadFailedEvent"); }, this);
    r.bannerClicked.Add([](AdInfo) { Log("BannerOnAdClickedEvent"); }, this);
    r.bannerScreenPresented.Add([](AdInfo) { Log("BannerOnAdScreenPresentedEvent"); }, this);
    r.bannerScreenDismissed.Add([](AdInfo) { Log("BannerOnAdScreenDismissedEvent"); }, this);
    r.bannerLeftApplication.Add([](AdInfo) { Log("BannerOnAdLeftApplicationEvent"); }, this);
}

}  // namespace lastwall
