/*
 * Connects the game to the platform's analytics service. Start checks the service's dependencies
 * and stores the default app once they are available, or logs the reason they are not. Events go
 * out through LogCustomEvent, which does not wait for that check.
 */
#include "core/analytics/analytics_backend.h"

#include "engine/core/log.h"
#include "engine/core/persistent_instance.h"

namespace lastwall {

void AnalyticsBackend::Awake() {
    engine::ClaimPersistentInstance(Instance, this);
}

void AnalyticsBackend::Start() {
    using Status = platform::AnalyticsDependencyStatus;
    const auto check = platform::AnalyticsService::Current().CheckDependencies();
    // The continuation is kept inside the check's state until it runs: holding that state weakly
    // lets a check that never completes be freed.
    std::weak_ptr<engine::Async<Status>::State> pending = check.state();
    // The check may finish after this object is destroyed, so the continuation holds a handle and
    // tests it before writing `app`.
    engine::Handle<AnalyticsBackend> self(this);
    check.Then([self, pending] {
        const auto state = pending.lock();
        if (!state) return;
        const engine::Async<Status> done(state);
        // IsFailed comes first, so Result is read only from a check that completed without an
        // error. The message below follows the same order.
        if (!done.IsFailed() && done.Result() == Status::Available) {
            if (self) self->app = platform::AnalyticsService::Current().DefaultApp();
            return;
        }
        const std::string status =
            done.IsFailed() ? done.Error() : std::string(platform::EnumName(done.Result()));
        engine::Log::Error("AnalyticsBackend:: could not resolve all analytics dependencies: ",
                           status);
    });
}

// Turns every value into its text form, so numbers reach the service as strings, then passes the
// list on to LogCustomEvent.
void AnalyticsBackend::LogCustomEventDict(const std::string& eventName,
                                          const AnalyticsParams& parameters) {
    std::vector<platform::AnalyticsParameter> converted;
    converted.reserve(parameters.size());
    for (const auto& [name, value] : parameters) converted.push_back({name, value.Text()});
    LogCustomEvent(eventName, std::move(converted));
}

void AnalyticsBackend::LogCustomEvent(const std::string& eventName,
                                      std::vector<platform::AnalyticsParameter> parameters) {
    // The list is moved into the field and sent from there, so the field holds the latest event's
    // parameters and each call replaces the previous ones.
    lastEventParameter = std::move(parameters);
    platform::AnalyticsService::Current().LogEvent(eventName, lastEventParameter);
}

}  // namespace lastwall
