/*
 * Plays the part of an ad network with placeholder ads, following the settings in modes. Each ad
 * kind has its own loading and ready state: AnswerLoad starts a load and sets ready when it fills,
 * and a show uses that up. Shows open a placeholder through OpenPlaceholder, whose closing
 * triggers the final reports. Reports go through Later, so handlers do not run inside the call
 * that caused them. The service must be owned by a shared_ptr, because Later and OpenPlaceholder
 * hold it weakly.
 */
#include "platform/services/local_ad_mediation_service.h"

#include <algorithm>

#include "engine/core/async.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace platform {
namespace {

constexpr const char* kNetwork = "local stand-in";
// A failed load answers no sooner than this, so a reload at once is a paced retry.
constexpr double kLeastFailureSeconds = 1;

// Shared by failed interstitial and banner loads; the report for rewarded ads carries no error.
AdError NoFill() {
    return {509, "no fill (stand-in fill mode)"};
}

// Builds a strip of 728 by 90 units, anchored and pivoted at the bottom centre so that it sits on
// the screen's lower edge, and kept across scene loads.
engine::GameObject* MakeBannerView() {
    engine::GameObject* root = engine::CreateObject("PlaceholderBanner");
    engine::DontDestroyOnLoad(root);
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 30000;
    canvas->referenceResolution = {1280, 720};
    canvas->matchWidthOrHeight = 0.5f;
    auto* strip = engine::CreateObject("Strip", root->transform());
    strip->AddComponent<engine::RectTransform>()->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0},
                                                      {728, 90});
    strip->AddComponent<engine::Image>()->color = {0.2f, 0.2f, 0.25f, 1};
    auto* label = engine::CreateObject("Text", strip->transform());
    label->AddComponent<engine::RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("Banner (local stand-in)");
    text->fontSize = 30;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = engine::Color::White();
    text->raycastTarget = false;
    return root;
}

}  // namespace

// Runs the report on the main thread after the delay, or posts it there when the delay is 0 or
// less. Only a weak reference is held while waiting, so a report is dropped if the service has
// been replaced and destroyed by then.
template <class Report>
void LocalAdMediationService::Later(Report report, double seconds) {
    std::weak_ptr<LocalAdMediationService> self = weak_from_this();
    auto run = [self, report = std::move(report)]() mutable {
        if (auto service = self.lock()) report(*service);
    };
    if (seconds > 0)
        engine::Delay(seconds).Then(std::move(run));
    else
        engine::MainThread::Post(std::move(run));
}

bool LocalAdMediationService::Fills(int load) {
    switch (modes.fill) {
        case AdStandInModes::Fill::always:
            return true;
        case AdStandInModes::Fill::never:
            return false;
        case AdStandInModes::Fill::every:
            // With fillEvery at 3, loads 1 and 2 fail and load 3 fills. The lower bound of 1
            // prevents a division by zero and makes 0 or less fill every load.
            return load % std::max(1, modes.fillEvery) == 0;
    }
    return true;
}

// Starts a load and settles it later through one of the two callbacks. A request for a kind that
// is already ready is ignored and brings no new report.
template <class Filled, class Failed>
void LocalAdMediationService::AnswerLoad(Kind& kind, Filled filled, Failed failed) {
    // One load of a kind at a time: a request while one is under way joins it.
    if (kind.loading || kind.ready) return;
    kind.loading = true;
    // Only loads that really start are counted, so ignored requests do not shift the fill pattern.
    // The result is fixed here, and a later change of modes does not affect it.
    const bool fills = Fills(++kind.loads);
    // With loadSeconds at 0.2 a fill answers after 0.2 s but a failure after 1 s; at 3 both take 3
    // s.
    const double seconds =
        fills ? modes.loadSeconds : std::max(modes.loadSeconds, kLeastFailureSeconds);
    // Points at a member of the service, which stays valid because Later runs the answer only
    // while the service exists.
    Kind* answered = &kind;
    Later(
        [answered, fills, filled, failed](LocalAdMediationService& service) mutable {
            // The state is settled before the report is raised, so a handler sees the new
            // readiness and can start the next load at once after a failure.
            answered->loading = false;
            answered->ready = fills;
            if (fills)
                filled(service);
            else
                failed(service);
        },
        seconds);
}

void LocalAdMediationService::ValidateIntegration() {
    engine::Log::Debug("LocalAdMediationService:: integration checked (local stand-in)");
}

void LocalAdMediationService::SetMetaData(const std::string& key, const std::string& value) {
    metaData_[key] = value;
}

// Repeated calls are allowed: each replaces the key, is counted and brings its own completion
// report.
void LocalAdMediationService::Init(const std::string& appKey) {
    appKey_ = appKey;
    ++initCount_;
    engine::Log::Debug("LocalAdMediationService:: initialised");
    Later(
        [](LocalAdMediationService& service) { service.reports.initializationCompleted.Raise(); });
}

void LocalAdMediationService::OnApplicationPause(bool paused) {
    paused_ = paused;
}

// Opens the placeholder and keeps it in shown_, which the show methods test to refuse a second ad.
// The callback is skipped when the service is gone, and callers rely on this when they capture a
// raw this.
void LocalAdMediationService::OpenPlaceholder(const std::string& title,
                                              std::function<void(bool watched)> closed) {
    std::weak_ptr<LocalAdMediationService> self = weak_from_this();
    shown_ = PlaceholderAd::Open(title, modes.showSeconds,
                                 [self, closed = std::move(closed)](bool watched) {
                                     if (self.lock()) closed(watched);
                                 });
}

void LocalAdMediationService::ShowRewardedVideo() {
    const AdInfo info{rewarded_.adUnit, kNetwork};
    if (!rewarded_.ready || !modes.showOk || shown_) {
        // A refused show also uses up the loaded ad. If ready stayed set, the next load would be
        // ignored and bring no report.
        rewarded_.ready = false;
        Later([info](LocalAdMediationService& service) {
            service.reports.rewardedShowFailed.Raise({510, "show failed (stand-in show mode)"},
                                                     info);
        });
        return;
    }
    rewarded_.ready = false;
    // Queued before the placeholder opens, ahead of the reports that its closing will queue.
    Later([info](LocalAdMediationService& service) { service.reports.rewardedOpened.Raise(info); });
    OpenPlaceholder("Rewarded video", [this, info](bool watched) {
        // Reports of the close go out next frame, like every other report.
        const bool earned = watched && modes.rewardEarned;
        Later([info, earned](LocalAdMediationService& service) {
            // The reward goes out before the close, so a close handler can already tell whether
            // one was earned.
            if (earned) service.reports.rewardedRewarded.Raise("DefaultRewardedVideo", info);
            service.reports.rewardedClosed.Raise(info);
        });
    });
}

void LocalAdMediationService::LoadRewardedVideo() {
    const AdInfo info{rewarded_.adUnit, kNetwork};
    AnswerLoad(
        rewarded_,
        [info](LocalAdMediationService& service) { service.reports.rewardedAvailable.Raise(info); },
        [](LocalAdMediationService& service) { service.reports.rewardedUnavailable.Raise(); });
}

void LocalAdMediationService::ShowInterstitial() {
    const AdInfo info{interstitial_.adUnit, kNetwork};
    // Refuses under the same conditions as a rewarded show, including while an ad of the other
    // kind is in shown_.
    if (!interstitial_.ready || !modes.showOk || shown_) {
        interstitial_.ready = false;
        Later([info](LocalAdMediationService& service) {
            service.reports.interstitialShowFailed.Raise({510, "show failed (stand-in show mode)"},
                                                         info);
        });
        return;
    }
    interstitial_.ready = false;
    Later([info](LocalAdMediationService& service) {
        service.reports.interstitialOpened.Raise(info);
    });
    // The show has succeeded once the placeholder is gone, so the game moves on behind no ad.
    OpenPlaceholder("Interstitial", [this, info](bool) {
        Later([info](LocalAdMediationService& service) {
            service.reports.interstitialShowSucceeded.Raise(info);
            service.reports.interstitialClosed.Raise(info);
        });
    });
}

void LocalAdMediationService::LoadInterstitial() {
    const AdInfo info{interstitial_.adUnit, kNetwork};
    AnswerLoad(
        interstitial_,
        [info](LocalAdMediationService& service) { service.reports.interstitialReady.Raise(info); },
        [](LocalAdMediationService& service) {
            service.reports.interstitialLoadFailed.Raise(NoFill());
        });
}

void LocalAdMediationService::LoadBanner() {
    const AdInfo info{banner_.adUnit, kNetwork};
    AnswerLoad(
        banner_,
        [info](LocalAdMediationService& service) {
            // The strip appears with the answer, not with the request, and an existing one is
            // reused.
            if (!service.bannerView_) service.bannerView_ = MakeBannerView();
            service.reports.bannerLoaded.Raise(info);
        },
        [](LocalAdMediationService& service) { service.reports.bannerLoadFailed.Raise(NoFill()); });
}

void LocalAdMediationService::DestroyBanner() {
    // A loaded banner stays ready until this point, and LoadBanner does nothing in the meantime;
    // clearing the flag lets the next load start.
    banner_.ready = false;
    if (bannerView_) engine::Destroy(bannerView_.get());
}

}  // namespace platform
