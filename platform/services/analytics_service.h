#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/async.h"
#include "platform/json/enum_names.h"

namespace platform {

// One parameter of an analytics event: every value travels as text.
struct AnalyticsParameter {
    std::string name;
    std::string value;
    bool operator==(const AnalyticsParameter&) const = default;
};

// Outcome of the service's readiness check.
enum class AnalyticsDependencyStatus { Available, NoDataFolder, DataFolderNotWritable };
LASTWALL_ENUM_NAMES(AnalyticsDependencyStatus, Available, NoDataFolder, DataFolderNotWritable)

// What a successful readiness check hands back: the service's default app.
struct AnalyticsApp {
    std::string name;
    std::string eventLogPath;
};

// The analytics service the game reports to. The game relies only on logging an event by name
// with text parameters and on a readiness check whose failure it can log; events may be logged
// before the check completes.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Runs off the main thread; the result comes back to the main thread.
    virtual engine::Async<AnalyticsDependencyStatus> CheckDependencies() = 0;
    // The default app once the check has reported Available.
    virtual AnalyticsApp DefaultApp() const = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;

    // The service of this run: the local event file unless another one was installed.
    static AnalyticsService& Current();
    // Replaces the service of this run (nothing restores the previous one).
    static void Install(std::unique_ptr<AnalyticsService> service);
};

}  // namespace platform
