#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/net/http.h"
#include "platform/services/remote_config_service.h"

namespace platform {

// The configuration service stand-in. A fetch reads the configured source (a JSON file, or an
// http(s) address fetched with a GET) after the settings' latency. A source that gives a JSON
// object of at most kMostConfigBytes becomes the held configuration, origin Remote, and its text
// is saved atomically as "remote_config_cache.json" in the data folder; otherwise the completion
// has origin Cached when that cache exists and Default when not, and the held configuration
// stays. At start the cache is the held configuration; a corrupt or oversized cache is logged and
// moved aside. The "fetch" modes: "fail" (no source reached) and
// "hang" (the fetch never completes).
class LocalRemoteConfigService : public RemoteConfigService {
public:
    static constexpr const char* kCacheFileName = "remote_config_cache.json";
    // A fetch by address gives up after this many seconds.
    static constexpr double kGetTimeoutSeconds = 10;

    LocalRemoteConfigService();
    ~LocalRemoteConfigService() override;

    engine::Async<engine::Done> FetchConfigsAsync(const Json& userAttributes,
                                                  const Json& appAttributes) override;
    const RuntimeConfig& appConfig() const override;

private:
    struct State;
    void LoadCacheOnce() const;
    static void Complete(const std::shared_ptr<State>& state, const std::string& source,
                         const HttpResult& read);

    std::shared_ptr<State> state_;
};

}  // namespace platform
