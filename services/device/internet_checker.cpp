/*
 * Probes the connection on a repeating timer and keeps the latest outcome in its own flag.
 */
#include "services/device/internet_checker.h"

#include "engine/core/log.h"
#include "platform/net/network.h"
#include "services/device/probe_result.h"

namespace lastwall {

void InternetChecker::Start() {
    InvokeRepeating("CheckInternetConnection", 0, checkInterval,
                    [this] { CheckInternetConnection(); });
}

void InternetChecker::CheckInternetConnection() {
    // Each tick starts its own coroutine without waiting for the last. When a reply takes longer
    // than checkInterval, probes overlap and the one that finishes last sets the flag.
    StartCoroutine(CheckInternet());
}

engine::Routine InternetChecker::CheckInternet() {
    const auto request = platform::ProbeGet(platform::Network::checkerProbeUrl);
    co_await request;
    const std::string error = ProbeError(request);
    if (!error.empty()) {
        engine::Log::Debug("InternetChecker::No internet connection: ", error);
        isInternetAvailable = false;
    } else {
        engine::Log::Debug("InternetChecker::Internet connection is available.");
        isInternetAvailable = true;
    }
}

}  // namespace lastwall
