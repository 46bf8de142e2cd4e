#pragma once

#include <functional>
#include <string>

#include "engine/core/async.h"
#include "platform/json/enum_names.h"
#include "platform/json/record.h"
#include "platform/net/http.h"

namespace platform {

// How a stand-in answers a request: as a working service, with a failure, or never.
enum class StandInMode { ok, fail, hang };
LASTWALL_ENUM_NAMES(StandInMode, ok, fail, hang)

// The settings of the configuration, game-services and sign-in stand-ins, section
// "remoteConfig" of the services settings file:
//   {"source": "<file path or http(s) address>", "latency": 0.2,
//    "fetch": "ok" | "fail" | "hang", "init": "ok" | "fail", "signIn": "ok" | "fail"}
struct RemoteConfigSettings {
    // A relative path is one inside the packaged resource folder.
    std::string source = "RemoteConfig/remoteConfig.json";
    // Seconds every answer of the three stand-ins takes.
    double latency = 0.2;
    StandInMode fetch = StandInMode::ok;
    StandInMode init = StandInMode::ok;
    StandInMode signIn = StandInMode::ok;
    // The remote-settings fetch's own connectivity probe.
    std::string probeUrl = LASTWALL_PROBE_URL_REMOTE_SETTINGS;

    // The settings of this run (tests set them in code).
    static RemoteConfigSettings& Current();
};

// Reads the section into `settings`: every key is optional; an unknown key or a bad value logs
// an error and keeps that setting.
void ReadRemoteConfigSection(const Json& section, RemoteConfigSettings& settings);

// A GET with a body whose result comes back on the main thread in a later frame: what the
// configuration fetch by address and the remote-settings probe use.
using GetAsyncFunction =
    std::function<engine::Async<HttpResult>(const std::string& url, double timeoutSeconds)>;
// The asynchronous GET of platform/net, which follows the run's network switch.
GetAsyncFunction GetOnWorker();
// The GET of this run: GetOnWorker unless replaced.
GetAsyncFunction& GetAsync();

}  // namespace platform
