#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <stdexcept>

#include "core/feedback/popup_message_manager.h"
#include "core/locale/localized_text.h"
#include "engine/core/async.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/ui/rect_transform.h"
#include "platform/net/network.h"
#include "platform/services/ad_mediation_service.h"
#include "platform/services/analytics_service.h"
#include "platform/services/app_update_service.h"
#include "platform/services/remote_config_service.h"
#include "platform/services/stand_in_settings.h"

namespace lastwall::testing {

// The live-service stand-ins as a new run has them, answering at once.
inline void ResetServiceStandIns() {
    // A stand-in kept from an earlier run would hold its loaded advertisements.
    platform::AdMediationService::Install(nullptr);
    platform::RemoteConfigService::Install(nullptr);
    platform::GameServicesRuntime::Install(nullptr);
    platform::AuthenticationService::Install(nullptr);
    platform::AppUpdateService::Install(nullptr);
    platform::RemoteConfigSettings::Current() = {};
    platform::RemoteConfigSettings::Current().latency = 0;
    platform::StoreSettings::Current() = {};
    platform::StoreSettings::Current().latency = 0;
    platform::GetAsync() = platform::GetOnWorker();
    platform::Network::mode = platform::NetworkMode::automatic;
}

// The network as the tests want it: the probe address answers while `online`, an http(s)
// configuration source answers with `served`. Every request is recorded with the engine time it
// was made at.
struct FakeNetwork {
    bool online = false;
    bool throwOnProbe = false;
    std::string served;
    std::vector<std::pair<std::string, double>> requests;

    FakeNetwork() = default;
    FakeNetwork(const FakeNetwork&) = delete;
    FakeNetwork& operator=(const FakeNetwork&) = delete;
    ~FakeNetwork() { platform::GetAsync() = platform::GetOnWorker(); }

    int ProbeCount() const {
        int count = 0;
        for (const auto& request : requests)
            count += request.first == platform::RemoteConfigSettings::Current().probeUrl;
        return count;
    }

    void Install() {
        platform::GetAsync() = [this](const std::string& url, double) {
            requests.emplace_back(url, engine::Time::realtimeAsDouble());
            const bool probe = url == platform::RemoteConfigSettings::Current().probeUrl;
            if (probe && throwOnProbe) throw std::runtime_error("the probe broke");
            platform::HttpResult result;
            result.ok = online;
            result.error = online ? "" : "Could not resolve host";
            result.body = probe ? "<html>ok</html>" : served;
            engine::AsyncSource<platform::HttpResult> answer;
            answer.Resolve(result);
            return answer.GetAsync();
        };
    }
};

// A configuration service whose configuration and fetches the test controls: every fetch waits
// until the test completes it.
class ScriptedConfigService : public platform::RemoteConfigService {
public:
    platform::RuntimeConfig config;
    std::vector<engine::AsyncSource<engine::Done>> fetches;

    engine::Async<engine::Done> FetchConfigsAsync(const platform::Json&,
                                                  const platform::Json&) override {
        fetches.emplace_back();
        return fetches.back().GetAsync();
    }
    const platform::RuntimeConfig& appConfig() const override { return config; }

    // Completes the oldest open fetch with `origin` (the handlers run now, the task next frame).
    void Complete(platform::ConfigOrigin origin) {
        platform::ConfigResponse response;
        response.requestOrigin = origin;
        fetchCompleted.Raise(response);
        fetches.front().Resolve(engine::Done{});
    }
};

// Analytics events as the game reports them.
class RecordingAnalytics : public platform::AnalyticsService {
public:
    struct Event {
        std::string name;
        std::vector<platform::AnalyticsParameter> parameters;
        std::string Value(const std::string& key) const {
            for (const auto& p : parameters)
                if (p.name == key) return p.value;
            return {};
        }
    };
    std::shared_ptr<std::vector<Event>> events = std::make_shared<std::vector<Event>>();

    engine::Async<platform::AnalyticsDependencyStatus> CheckDependencies() override {
        engine::AsyncSource<platform::AnalyticsDependencyStatus> status;
        status.Resolve(platform::AnalyticsDependencyStatus::Available);
        return status.GetAsync();
    }
    platform::AnalyticsApp DefaultApp() const override { return {"recording", ""}; }
    void LogEvent(const std::string& name,
                  const std::vector<platform::AnalyticsParameter>& parameters) override {
        events->push_back({name, parameters});
    }

    // Installs a recorder and returns its event list.
    static std::shared_ptr<std::vector<Event>> Install() {
        auto recorder = std::make_unique<RecordingAnalytics>();
        auto list = recorder->events;
        platform::AnalyticsService::Install(std::move(recorder));
        return list;
    }
};

// The localisation key the scene's toast shows, or "" while it is hidden.
inline std::string ToastKey() {
    auto* toast = engine::FindObjectOfType<PopupMessageManager>();
    return toast && toast->popupWindow->activeSelf() ? toast->localizedText->key : "";
}

// Clicks the middle of a UI object in the next frame, then lets the click land.
inline void ClickObject(engine::Runtime& runtime, engine::GameObject* object) {
    const auto corners = engine::EnsureRectTransform(object)->GetWorldCorners();
    auto* front = static_cast<engine::HeadlessFrontEnd*>(runtime.frontEnd());
    front->timeline().Click(engine::Time::frameCount() + 1,
                            {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    runtime.RunFrames(3);
}

}  // namespace lastwall::testing
