/*
 * Holds the remote configuration settings of the run, fills them from their JSON section, and
 * supplies the replaceable GET function. Both Current and GetAsync return a reference to one
 * function-local static, so a change made through either is seen by later callers. Reading a
 * section changes just the valid keys it contains; putting defaults back first is up to the
 * caller.
 */
#include "platform/services/stand_in_settings.h"

#include "engine/core/log.h"

namespace platform {

namespace {

void ReadMode(const Json& value, const char* key, StandInMode& mode, bool allowHang) {
    const std::optional<StandInMode> read =
        value.is_string() ? EnumFromName<StandInMode>(value.get<std::string>()) : std::nullopt;
    // A known name can still be refused: "hang" passes for fetch, but for init and signIn it is
    // logged and the old mode stays.
    if (read && (allowHang || *read != StandInMode::hang)) {
        mode = *read;
        return;
    }
    engine::Log::Error("ServicesSettings:: remoteConfig.", key, " = ", value.dump(), " must be ",
                       allowHang ? "\"ok\", \"fail\" or \"hang\"" : "\"ok\" or \"fail\"",
                       "; keeping \"", EnumName(mode), "\"");
}

}  // namespace

// Created on the first call and the same object from then on, so callers may keep the reference.
RemoteConfigSettings& RemoteConfigSettings::Current() {
    static RemoteConfigSettings settings;
    return settings;
}

void ReadRemoteConfigSection(const Json& section, RemoteConfigSettings& settings) {
    if (!section.is_object()) {
        engine::Log::Error(
            "ServicesSettings:: remoteConfig must be an object; keeping its "
            "defaults");
        return;
    }
    for (const auto& [key, value] : section.items()) {
        if (key == "source" && value.is_string() && !value.get<std::string>().empty()) {
            settings.source = value.get<std::string>();
        } else if (key == "latency" && value.is_number() && value.get<double>() >= 0) {
            settings.latency = value.get<double>();
        } else if (key == "fetch") {
            ReadMode(value, "fetch", settings.fetch, true);
        } else if (key == "init") {
            ReadMode(value, "init", settings.init, false);
        } else if (key == "signIn") {
            // A source or latency that failed its value test above falls through to the next
            // branch, which tells a bad value from an unknown key.
            ReadMode(value, "signIn", settings.signIn, false);
        } else if (key == "source" || key == "latency") {
            engine::Log::Error("ServicesSettings:: remoteConfig.", key, " = ", value.dump(),
                               " is not ",
                               key == "source" ? "a file path or an address" : "0 or more seconds",
                               "; keeping its setting");
        } else {
            engine::Log::Error("ServicesSettings:: unknown key remoteConfig.", key);
        }
    }
}

GetAsyncFunction GetOnWorker() {
    return [](const std::string& url, double timeoutSeconds) {
        // The single timeout fills both limits of the request.
        return HttpGetAsync(url, HttpLimits{timeoutSeconds, timeoutSeconds}, true);
    };
}

// Assign to the result to replace the GET for later calls.
GetAsyncFunction& GetAsync() {
    static GetAsyncFunction get = GetOnWorker();
    return get;
}

}  // namespace platform
