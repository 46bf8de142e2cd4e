/*
 * Holds the run's one ad service in a shared slot and detaches an owner's handlers from its
 * reports. Current builds the local service when the slot is empty, at first use or after a null
 * Install.
 */
#include "platform/services/ad_mediation_service.h"

#include "platform/services/local_ad_mediation_service.h"

namespace platform {

namespace {
std::shared_ptr<AdMediationService>& Slot() {
    static std::shared_ptr<AdMediationService> service;
    return service;
}
}  // namespace

void AdMediationReports::RemoveOwner(const void* owner) {
    // The fold calls RemoveOwner on each event passed in. A new event in AdMediationReports must
    // be added to this list, or its handlers outlive their owner.
    auto remove = [owner](auto&... events) { (events.RemoveOwner(owner), ...); };
    remove(initializationCompleted, impressionDataReady, rewardedOpened, rewardedClosed,
           rewardedAvailable, rewardedUnavailable, rewardedShowFailed, rewardedRewarded,
           rewardedClicked, interstitialReady, interstitialLoadFailed, interstitialOpened,
           interstitialClicked, interstitialShowSucceeded, interstitialShowFailed,
           interstitialClosed, bannerLoaded, bannerLoadFailed, bannerClicked, bannerScreenPresented,
           bannerScreenDismissed, bannerLeftApplication);
}

AdMediationService& AdMediationService::Current() {
    auto& service = Slot();
    if (!service) service = std::make_shared<LocalAdMediationService>();
    return *service;
}

void AdMediationService::Install(std::shared_ptr<AdMediationService> service) {
    Slot() = std::move(service);
}

}  // namespace platform
