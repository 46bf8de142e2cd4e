#pragma once

#include "core/profile/profile_enums.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace lastwall {

// The advertisement test scene's panel: five on-screen buttons that drive the ad-mediation
// service directly, with the game's analytics events. Independent of the wrapper: it initialises
// the service with its own key, gives no interstitial go-ahead and leaves the interstitial clock
// alone. Nothing subscribes to its events.
class AdMediationSample : public engine::Component {
public:
    GameState state = GameState::None;
    static inline engine::Event<> OnAdLoaded;
    static inline engine::Event<> OnAdFailedToLoad;
    static inline engine::Event<> OnAdShown;
    static inline engine::Event<> OnAdShowNow;
    static inline engine::Event<> OnAdNotReadyToWatch;
    bool _isRewardedAdsLoaded = false;
    // The app key of the test scene (a build setting).
    static constexpr const char* kAppKey = LASTWALL_ADS_SAMPLE_APP_KEY;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void ButtonRestartInit(const std::string& appKey);
    void ShowAd_Rewarded();
    void ShowAd_Interstitial(GameState _state);

private:
    void DoLoadRewardedVideo();
    void SendAnalyticsFailureShowAd();
    void SetAnalyticsIntertitialError();
    void Subscribe();

    bool subscribed_ = false;
};

}  // namespace lastwall
