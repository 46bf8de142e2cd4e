#pragma once

#include <string>

#include "platform/json/record.h"

namespace platform {

// The run's settings of the outside services, file "services.json" in the data folder:
//   {"network": "auto" | "offline" | "online",
//    "probeUrls": {"profile": "https://...", "checker": "http://...", "remoteSettings": "..."},
//    "ads": {"fill": "always" | "never" | "every N", "show": "ok" | "fail",
//            "reward": "earned" | "none", "loadSeconds": 1, "showSeconds": 3},
//    "remoteConfig": {...} (see stand_in_settings.h), "store": {...} (see app_update_service.h)}
// Every key is optional. No file gives the defaults; an unknown key or a bad value logs an
// error and keeps that setting's default.
class ServicesSettings {
public:
    static constexpr const char* kFileName = "services.json";

    // Back to the defaults, then the file in `folder`, if there is one.
    static void Load(const std::string& folder);
    // Back to the defaults, then the settings of `root` (the whole file's value).
    static void Apply(const Json& root);
};

}  // namespace platform
