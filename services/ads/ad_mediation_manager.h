#pragma once

#include <string>

#include "core/profile/profile_enums.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace platform {
class AdMediationService;
}

namespace lastwall {

// The only component that talks to the ad-mediation service: initialises it with the app key
// and the child-directed flags, shows and loads rewarded advertisements and interstitials, turns
// the service's reports into its own events for the rewarded buttons and into the interstitial
// gate's go-ahead, keeps the interstitial clock and reports failures to analytics. Lives for the
// whole run; the first one created wins.
class AdMediationManager : public engine::Component {
public:
    // Its first frame reads the loaded save record, so it runs after the profile's.
    static constexpr int kExecutionOrder = -50;

    static inline engine::Handle<AdMediationManager> Instance;
    // The transition of the last interstitial request, for its analytics.
    GameState state = GameState::None;
    // The key the service is initialised with; the remote settings replace it when it changes.
    static inline std::string appKey = LASTWALL_ADS_APP_KEY;

    static inline engine::Event<> OnAdLoaded;
    static inline engine::Event<> OnAdFailedToLoad;
    static inline engine::Event<> OnAdShown;
    static inline engine::Event<> OnAdShowNow;
    // Never raised; the rewarded buttons still handle it.
    static inline engine::Event<> OnAdFailedToShow;
    static inline engine::Event<> OnAdNotReadyToWatch;

    // From the service's report of an available rewarded advertisement until the next rewarded
    // load made online.
    bool _isRewardedAdsLoaded = false;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    // The kept instance lives for the run; this only matters when a run ends.
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void RestartInit();
    void ButtonRestartInit();
    void ShowAd_Rewarded();
    void DoLoadRewardedVideo();
    engine::Routine ShowAd_Interstitial(GameState _state);
    void LoadInterstitial();
    void DoLoadInterstitial();
    void SendAnalyticsFailureShowAd();
    void SetAnalyticsIntertitialError();

private:
    void Subscribe();
    // Restarts the interstitial clock.
    static void RestartInterstitialClock();
    // The go-ahead of a shown interstitial: the first of "show succeeded" and "closed" gives it.
    void ShownInterstitialGoAhead();
    static platform::AdMediationService& Service();

    bool subscribed_ = false;
    // An interstitial is on screen and has not given its go-ahead yet.
    bool interstitialGoAheadDue_ = false;
};

}  // namespace lastwall
