#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "platform/services/ad_mediation_service.h"
#include "platform/services/placeholder_ad.h"

namespace platform {

// How the stand-in behaves, from the "ads" section of the services settings file or set by tests.
struct AdStandInModes {
    enum class Fill { always, never, every };
    // Which loads fill: all, none, or every fillEvery-th load of a kind.
    Fill fill = Fill::always;
    int fillEvery = 1;
    // A show request opens the placeholder (true) or fails.
    bool showOk = true;
    // A rewarded advertisement watched to the end earns its reward.
    bool rewardEarned = true;
    // Seconds until a load answers; a failed load never answers sooner than 1 s.
    double loadSeconds = 1;
    // Seconds the placeholder stays up unless closed earlier.
    double showSeconds = 3;
};

// Stand-in for an ad-mediation service: loads answer after a while by the fill mode, and a shown
// advertisement is a placeholder window above the game. Every report comes on the main thread in
// a later frame than its call.
class LocalAdMediationService : public AdMediationService,
                                public std::enable_shared_from_this<LocalAdMediationService> {
public:
    static inline AdStandInModes modes;

    void ValidateIntegration() override;
    void SetMetaData(const std::string& key, const std::string& value) override;
    void Init(const std::string& appKey) override;
    void OnApplicationPause(bool paused) override;

    bool IsRewardedVideoAvailable() const override { return rewarded_.ready; }
    void ShowRewardedVideo() override;
    void LoadRewardedVideo() override;

    bool IsInterstitialReady() const override { return interstitial_.ready; }
    void ShowInterstitial() override;
    void LoadInterstitial() override;

    void LoadBanner() override;
    void DestroyBanner() override;

    // What the game has told the service, for tests and the log.
    const std::map<std::string, std::string>& metaData() const { return metaData_; }
    const std::string& appKey() const { return appKey_; }
    int initCount() const { return initCount_; }
    bool paused() const { return paused_; }
    // The placeholder on screen, if any.
    PlaceholderAd* shownAd() const { return shown_.get(); }

private:
    struct Kind {
        const char* adUnit;
        bool ready = false;
        bool loading = false;
        int loads = 0;  // load requests taken so far
    };
    // Whether the load-th load request of a kind fills (counting from 1).
    static bool Fills(int load);
    // Answers a load of `kind` after the load time: `filled` or `failed` runs on the main thread.
    template <class Filled, class Failed>
    void AnswerLoad(Kind& kind, Filled filled, Failed failed);
    // Runs `report` on the main thread in a later frame, unless this service has been replaced.
    template <class Report>
    void Later(Report report, double seconds = 0);
    void OpenPlaceholder(const std::string& title, std::function<void(bool watched)> closed);

    Kind rewarded_{"rewarded_video"};
    Kind interstitial_{"interstitial"};
    Kind banner_{"banner"};
    std::map<std::string, std::string> metaData_;
    std::string appKey_;
    int initCount_ = 0;
    bool paused_ = false;
    engine::Handle<PlaceholderAd> shown_;
    engine::Handle<engine::GameObject> bannerView_;
};

}  // namespace platform
