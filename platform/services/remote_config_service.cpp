#include "platform/services/remote_config_service.h"

#include <limits>

#include "platform/services/local_game_services.h"
#include "platform/services/local_remote_config_service.h"

namespace platform {

// Anything but an object is dropped and leaves the empty object, so the lookups can rely on
// values_ being one.
RuntimeConfig::RuntimeConfig(Json values) {
    if (values.is_object()) values_ = std::move(values);
}

// The pointer refers into values_ and holds only as long as this configuration is neither changed
// nor destroyed.
const Json* RuntimeConfig::Value(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end() || found->is_null()) return nullptr;
    return &*found;
}

bool RuntimeConfig::HasKey(const std::string& key) const {
    return Value(key) != nullptr;
}

// Skips nulls so that the list agrees with HasKey.
std::vector<std::string> RuntimeConfig::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_.items())
        if (!value.is_null()) keys.push_back(key);
    return keys;
}

// Gives nothing for a number that does not fit, instead of cutting it down: 2147483648 is refused.
// A number written as 3.0 is not an integer here and is refused too.
std::optional<int> RuntimeConfig::ReadInt(const std::string& key) const {
    const Json* value = Value(key);
    if (!value || !value->is_number_integer()) return std::nullopt;
    // Unsigned values are compared as unsigned, since one above the long long range could turn
    // negative in the signed branch and pass its test.
    if (value->is_number_unsigned()) {
        const auto number = value->get<unsigned long long>();
        if (number > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
            return std::nullopt;
        return static_cast<int>(number);
    }
    const auto number = value->get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<float> RuntimeConfig::ReadFloat(const std::string& key) const {
    const Json* value = Value(key);
    // Integers are accepted as well, so 5 reads as 5.0.
    if (!value || !value->is_number()) return std::nullopt;
    return value->get<float>();
}

std::optional<bool> RuntimeConfig::ReadBool(const std::string& key) const {
    const Json* value = Value(key);
    // No conversion from numbers or strings: 1 and "true" both give nothing.
    if (!value || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
}

std::optional<std::string> RuntimeConfig::ReadString(const std::string& key) const {
    const Json* value = Value(key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

int RuntimeConfig::GetInt(const std::string& key, int fallback) const {
    return ReadInt(key).value_or(fallback);
}
float RuntimeConfig::GetFloat(const std::string& key, float fallback) const {
    return ReadFloat(key).value_or(fallback);
}
bool RuntimeConfig::GetBool(const std::string& key, bool fallback) const {
    return ReadBool(key).value_or(fallback);
}
std::string RuntimeConfig::GetString(const std::string& key, const std::string& fallback) const {
    return ReadString(key).value_or(fallback);
}

std::optional<Json> ParseConfigText(std::string_view text, std::string* error) {
    // Checked before parsing, so an oversized text costs no parse. The limit itself is allowed:
    // 1048576 bytes pass, 1048577 do not.
    if (text.size() > kMostConfigBytes) {
        *error = "its text is " + std::to_string(text.size()) + " bytes, more than the " +
                 std::to_string(kMostConfigBytes) + " a configuration may have";
        return std::nullopt;
    }
    Json parsed;
    // `error` is written only on failure and must not be null.
    if (!json_detail::Parse(text, parsed, nullptr) || !parsed.is_object()) {
        *error = "its text is not a JSON object";
        return std::nullopt;
    }
    return parsed;
}

namespace {
// Each pair of template arguments has its own static pointer, so the three services do not share a
// slot.
template <class Service, class Local>
std::unique_ptr<Service>& Slot() {
    static std::unique_ptr<Service> service;
    if (!service) service = std::make_unique<Local>();
    return service;
}
}  // namespace

RemoteConfigService& RemoteConfigService::Current() {
    return *Slot<RemoteConfigService, LocalRemoteConfigService>();
}
// Destroys the previous service, so references obtained earlier from Current are no longer valid.
void RemoteConfigService::Install(std::unique_ptr<RemoteConfigService> service) {
    Slot<RemoteConfigService, LocalRemoteConfigService>() = std::move(service);
}

GameServicesRuntime& GameServicesRuntime::Current() {
    return *Slot<GameServicesRuntime, LocalGameServicesRuntime>();
}
// The new runtime starts with its own initialised state; nothing carries over from the one it
// replaces.
void GameServicesRuntime::Install(std::unique_ptr<GameServicesRuntime> runtime) {
    Slot<GameServicesRuntime, LocalGameServicesRuntime>() = std::move(runtime);
}

AuthenticationService& AuthenticationService::Current() {
    return *Slot<AuthenticationService, LocalAuthentication>();
}
// The signed-in player belongs to the service object, so a replacement does not take over its id
// from here.
void AuthenticationService::Install(std::unique_ptr<AuthenticationService> service) {
    Slot<AuthenticationService, LocalAuthentication>() = std::move(service);
}

}  // namespace platform
