#include "core/analytics/analytics_backend.h"

#include "engine/core/log.h"
#include "engine/core/persistent_instance.h"

namespace lastwall {

void AnalyticsBackend::Awake() {
    engine::ClaimPersistentInstance(Instance, this);
}

void AnalyticsBackend::Start() {
    auto check = platform::AnalyticsService::Current().CheckDependencies();
    engine::Handle<AnalyticsBackend> self(this);
    check.Then([self, check] {
        if (!check.IsFailed() && check.Result() == platform::AnalyticsDependencyStatus::Available) {
            if (self) self->app = platform::AnalyticsService::Current().DefaultApp();
            return;
        }
        const std::string status =
            check.IsFailed() ? check.Error() : std::string(platform::EnumName(check.Result()));
        engine::Log::Error("AnalyticsBackend:: could not resolve all analytics dependencies: ",
                           status);
    });
}

void AnalyticsBackend::LogCustomEventDict(const std::string& eventName,
                                          const AnalyticsParams& parameters) {
    std::vector<platform::AnalyticsParameter> converted;
    converted.reserve(parameters.size());
    for (const auto& [name, value] : parameters) converted.push_back({name, value.Text()});
    LogCustomEvent(eventName, std::move(converted));
}

void AnalyticsBackend::LogCustomEvent(const std::string& eventName,
                                      std::vector<platform::AnalyticsParameter> parameters) {
    lastEventParameter = std::move(parameters);
    platform::AnalyticsService::Current().LogEvent(eventName, lastEventParameter);
}

}  // namespace lastwall
