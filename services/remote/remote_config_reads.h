#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "platform/services/remote_config_service.h"

namespace lastwall {

// The configuration service's current configuration, read key by key.
inline const platform::RuntimeConfig& CurrentRemoteConfig() {
    return platform::RemoteConfigService::Current().appConfig();
}

// A key's value as T (int, float, bool or text). A present key wins, even with 0, false or an
// empty text; a missing key keeps `defaultValue` (a debug line: a configuration need not carry
// every setting), one whose value is not a T keeps it with an error.
template <class T>
T GetConfigValue(const std::string& fullKey, T defaultValue) {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                      std::is_same_v<T, std::string>,
                  "Unsupported type");
    const platform::RuntimeConfig& config = CurrentRemoteConfig();
    if (!config.HasKey(fullKey)) {
        engine::Log::Debug("RemoteSettings:: Dont HAVE PARAM whith key=", fullKey);
        return defaultValue;
    }
    std::optional<T> read;
    if constexpr (std::is_same_v<T, int>) read = config.ReadInt(fullKey);
    if constexpr (std::is_same_v<T, float>) read = config.ReadFloat(fullKey);
    if constexpr (std::is_same_v<T, bool>) read = config.ReadBool(fullKey);
    if constexpr (std::is_same_v<T, std::string>) read = config.ReadString(fullKey);
    const bool secret = fullKey == "AdsAppKey";
    if (!read) {
        engine::Log::Error("RemoteSettings:: PARAM whith key=", fullKey,
                           " is not of the setting's type; keeping ",
                           secret ? std::string("its value") : engine::ToText(defaultValue));
        return defaultValue;
    }
    if (secret) {
        engine::Log::Debug("RemoteSettings:: For=", fullKey);
    } else {
        engine::Log::Debug("RemoteSettings:: For=", fullKey, " defaultValue=", defaultValue,
                           " remoteValue=", *read);
    }
    return *read;
}

// The key's text split at "," (empty parts dropped), each part trimmed and read as a number; a
// part that is no number gives 0 with an error line.
std::vector<float> GetListFloatFromString(const std::string& key, const std::string& defaultString);

}  // namespace lastwall
