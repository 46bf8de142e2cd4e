#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"

namespace platform {

// What the service tells about one advertisement.
struct AdInfo {
    std::string adUnit;  // "rewarded_video", "interstitial" or "banner"
    std::string adNetwork;
};

struct AdError {
    int code = 0;
    std::string description;
};

// The reports of the ad-mediation service. Each comes on the main thread, at most once per
// occurrence, in a later frame than the call that caused it.
struct AdMediationReports {
    engine::Event<> initializationCompleted;
    engine::Event<> impressionDataReady;
    engine::Event<AdInfo> rewardedOpened;
    engine::Event<AdInfo> rewardedClosed;
    engine::Event<AdInfo> rewardedAvailable;
    engine::Event<> rewardedUnavailable;
    engine::Event<AdError, AdInfo> rewardedShowFailed;
    engine::Event<std::string, AdInfo> rewardedRewarded;  // placement, ad
    engine::Event<std::string, AdInfo> rewardedClicked;
    engine::Event<AdInfo> interstitialReady;
    engine::Event<AdError> interstitialLoadFailed;
    engine::Event<AdInfo> interstitialOpened;
    engine::Event<AdInfo> interstitialClicked;
    engine::Event<AdInfo> interstitialShowSucceeded;
    engine::Event<AdError, AdInfo> interstitialShowFailed;
    engine::Event<AdInfo> interstitialClosed;
    engine::Event<AdInfo> bannerLoaded;
    engine::Event<AdError> bannerLoadFailed;
    engine::Event<AdInfo> bannerClicked;
    engine::Event<AdInfo> bannerScreenPresented;
    engine::Event<AdInfo> bannerScreenDismissed;
    engine::Event<AdInfo> bannerLeftApplication;

    // Removes every handler added with `owner`.
    void RemoveOwner(const void* owner);
};

// The ad-mediation service the game shows advertisements through. Show and load requests return
// at once; their outcome comes later as a report.
class AdMediationService {
public:
    virtual ~AdMediationService() = default;

    virtual void ValidateIntegration() = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void LoadRewardedVideo() = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadInterstitial() = 0;

    // A banner of the standard size at the bottom of the screen.
    virtual void LoadBanner() = 0;
    virtual void DestroyBanner() = 0;

    AdMediationReports reports;

    // The service of this run: the local stand-in unless another one was installed.
    static AdMediationService& Current();
    // Replaces the service of this run (nothing restores the previous one).
    static void Install(std::shared_ptr<AdMediationService> service);
};

}  // namespace platform
