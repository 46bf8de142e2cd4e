/*
 * Sends one probe, stores its outcome in the shared profile flag and requests ads only on the
 * change from offline to online.
 */
#include "services/device/connectivity_probe.h"

#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "platform/net/network.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/device/probe_result.h"

namespace lastwall {

engine::Routine ProfileConnectivityProbe() {
    const auto request = platform::ProbeGet(platform::Network::profileProbeUrl);
    co_await request;
    const std::string error = ProbeError(request);
    if (!error.empty()) {
        engine::Log::Debug("InternetChecker::No internet connection: ", error);
        PlayerProfile::isInternetAvailable = false;
        co_return;
    }
    engine::Log::Debug("InternetChecker::Internet connection is available.");
    // Tested before the flag is set: the other way round, each success would look like no change
    // and the ads would not be requested.
    if (PlayerProfile::isInternetAvailable) co_return;
    PlayerProfile::isInternetAvailable = true;
    if (AdMediationManager* wrapper = AdMediationManager::Instance.get()) {
        wrapper->DoLoadInterstitial();
        wrapper->DoLoadRewardedVideo();
    }
}

}  // namespace lastwall
