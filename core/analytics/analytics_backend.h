#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/analytics/analytics_params.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "platform/services/analytics_service.h"

namespace lastwall {

// Hands events to the analytics service with every value as text. Lives on an object that
// survives scene loads; the first one created wins.
class AnalyticsBackend : public engine::Component {
public:
    static inline engine::Handle<AnalyticsBackend> Instance;

    // Set once the service's readiness check has succeeded.
    std::optional<platform::AnalyticsApp> app;
    // The parameters of the last event logged.
    std::vector<platform::AnalyticsParameter> lastEventParameter;

    void Awake() override;
    // Starts the readiness check; events logged before it completes still go to the service.
    void Start() override;

    void LogCustomEventDict(const std::string& eventName, const AnalyticsParams& parameters);
    void LogCustomEvent(const std::string& eventName,
                        std::vector<platform::AnalyticsParameter> parameters);
};

// Marks an object of the analytics scene setup; it has no behaviour.
class CustomEventsAnalytics : public engine::Component {};

}  // namespace lastwall
