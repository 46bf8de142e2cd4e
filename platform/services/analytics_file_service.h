#pragma once

#include <string>
#include <vector>

#include "platform/services/analytics_service.h"

namespace platform {

// Stand-in for a hosted analytics service: each event is appended as one JSON line to
// "analytics.jsonl" in the persistent data folder, so a developer can read what the game reports:
//   {"event":"qn0_OpenGame","parameters":{"qn_currentVersion":"1.0.0",...}}
class AnalyticsFileService : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    engine::Async<AnalyticsDependencyStatus> CheckDependencies() override;
    AnalyticsApp DefaultApp() const override;
    void LogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override;

    // The line an event is written as (without the line feed).
    static std::string EventLine(const std::string& name,
                                 const std::vector<AnalyticsParameter>& parameters);

private:
    // Where events of the current run go; empty when the run has no data folder.
    static std::string EventLogPath();

    bool reportedWriteFailure_ = false;
};

}  // namespace platform
