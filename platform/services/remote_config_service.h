#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async.h"
#include "engine/core/event.h"
#include "platform/json/enum_names.h"
#include "platform/json/record.h"

namespace platform {

// Where the configuration handed to a fetch's completion came from.
enum class ConfigOrigin { Default, Cached, Remote };
LASTWALL_ENUM_NAMES(ConfigOrigin, Default, Cached, Remote)

// What a fetch hands to its completion handlers. Only the origin is read by the game.
struct ConfigResponse {
    ConfigOrigin requestOrigin = ConfigOrigin::Default;
    int status = 0;
    Json body = Json::object();
    std::map<std::string, std::string> headers;
};

// The configuration the service holds: the keys of one JSON object. A JSON null counts as a
// missing key. The Read* calls give nothing for a missing key or a value of another type; the
// Get* calls give the fallback then.
class RuntimeConfig {
public:
    RuntimeConfig() = default;
    explicit RuntimeConfig(Json values);

    bool HasKey(const std::string& key) const;
    std::vector<std::string> GetKeys() const;
    std::optional<int> ReadInt(const std::string& key) const;
    std::optional<float> ReadFloat(const std::string& key) const;
    std::optional<bool> ReadBool(const std::string& key) const;
    std::optional<std::string> ReadString(const std::string& key) const;
    int GetInt(const std::string& key, int fallback) const;
    float GetFloat(const std::string& key, float fallback) const;
    bool GetBool(const std::string& key, bool fallback) const;
    std::string GetString(const std::string& key, const std::string& fallback) const;

private:
    const Json* Value(const std::string& key) const;
    Json values_ = Json::object();
};

// The most bytes a configuration text may have, fetched or cached; the game's own is a few
// kilobytes, and every start parses the cached one.
inline constexpr std::size_t kMostConfigBytes = 1 << 20;

// The configuration object of `text`; nothing, with the reason in `error`, when the text is longer
// than kMostConfigBytes, is not JSON or holds no object.
std::optional<Json> ParseConfigText(std::string_view text, std::string* error);

// The remote configuration service. Completions reach the handlers of `fetchCompleted` on the
// main thread, in a later frame than the fetch was started in; the fetch's task completes after
// them. A task that fails means the fetch could not be started.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    virtual engine::Async<engine::Done> FetchConfigsAsync(const Json& userAttributes,
                                                          const Json& appAttributes) = 0;
    virtual const RuntimeConfig& appConfig() const = 0;

    engine::Event<const ConfigResponse&> fetchCompleted;

    // The service of this run: the local stand-in unless another one was installed.
    static RemoteConfigService& Current();
    static void Install(std::unique_ptr<RemoteConfigService> service);
};

// The game-services runtime that the configuration service needs initialised.
class GameServicesRuntime {
public:
    virtual ~GameServicesRuntime() = default;
    virtual bool IsInitialized() const = 0;
    // Fails with the reason when the runtime cannot start.
    virtual engine::Async<engine::Done> InitializeAsync() = 0;

    static GameServicesRuntime& Current();
    static void Install(std::unique_ptr<GameServicesRuntime> runtime);
};

// The player account of the game services.
class AuthenticationService {
public:
    virtual ~AuthenticationService() = default;
    virtual bool IsSignedIn() const = 0;
    // Fails with the reason when no sign-in is possible.
    virtual engine::Async<engine::Done> SignInAnonymouslyAsync() = 0;
    virtual const std::string& PlayerId() const = 0;

    static AuthenticationService& Current();
    static void Install(std::unique_ptr<AuthenticationService> service);
};

}  // namespace platform
