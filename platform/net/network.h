#pragma once

#include <string>

#include "engine/core/async.h"
#include "platform/net/http.h"

namespace platform {

// How the game reaches the network: real requests (automatic), every request failing at once
// (offline), or connectivity probes succeeding without a request (online).
enum class NetworkMode { automatic, offline, online };

// The run's network switch and the addresses of the connectivity probes, set from the services
// settings file at start or by tests.
struct Network {
    static inline NetworkMode mode = NetworkMode::automatic;
    // Plain GETs whose failure means offline: HTTPS for the profile's probe, HTTP for the
    // stand-alone checker. The built-in addresses are build settings.
    static inline std::string profileProbeUrl = LASTWALL_PROBE_URL_PROFILE;
    static inline std::string checkerProbeUrl = LASTWALL_PROBE_URL_CHECKER;
    // Probes give up on connecting after 5 s and on the whole request after 10 s.
    static inline HttpLimits probeLimits{5, 10};
};

// A connectivity probe of `url`: a GET without a body within the probe limits. Succeeds without
// a request while the network is switched online; fails without one while it is offline.
engine::Async<HttpResult> ProbeGet(const std::string& url);

}  // namespace platform
