#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/async.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/text.h"
#include "platform/services/remote_config_service.h"

namespace lastwall {

// Brings the game's tunable settings in from the remote configuration service. From its first
// frame a fetch loop probes the network, initialises the services, signs in and fetches, again
// and again until a fresh or cached configuration has arrived; whatever configuration is applied
// overwrites the remote settings key by key. The loop runs on an object of its own that survives
// scene loads, so it goes on when the component's scene unloads; both share the fields below.
class RemoteSettingsMy : public engine::Component {
public:
    struct Fields {
        bool _isConfigFetched = false;
        bool _isCheckingConnection = false;
        bool _applyRemoteSettings = false;
        float _fetchTimeout = 3;
    };

    void Start() override;

    Fields& fields() { return *fields_; }
    const std::shared_ptr<Fields>& sharedFields() const { return fields_; }

    static engine::Routine TryFetchConfigUntilSuccess(std::shared_ptr<Fields> fields);
    // The loop's own connectivity probe; sets `online`.
    static engine::Routine CheckInternetConnection(std::shared_ptr<Fields> fields, bool& online);
    // Initialises the game services and signs in, each only when needed; a failure's reason
    // goes to `failure`.
    static engine::Routine InitializeRemoteConfigAsync(std::optional<std::string>& failure);
    static void OnRemoteConfigFetched(Fields& fields, const platform::ConfigResponse& response);
    // Applies what the service holds, once per component.
    static void ApplyDefaultRS(Fields& fields);
    static void ApplyRemoteSettings(const platform::ConfigResponse& response);
    // Logs when the invariant texts of a and b differ.
    template <class A, class B>
    static void CompareDifferentTypes(const std::string& fullKey, const A& a, const B& b);

private:
    std::shared_ptr<Fields> fields_ = std::make_shared<Fields>();
};

template <class A, class B>
void RemoteSettingsMy::CompareDifferentTypes(const std::string& fullKey, const A& a, const B& b) {
    const std::string textA = engine::ToText(a);
    const std::string textB = engine::ToText(b);
    if (textA != textB)
        engine::Log::Error("RemoteSettings:: Dont MATCH PARAM whith key=", fullKey,
                           " Default=", textA, " REMOTE=", textB);
}

}  // namespace lastwall
