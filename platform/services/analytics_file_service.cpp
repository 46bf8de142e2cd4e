/*
 * Records analytics events as JSON lines in one append-only file. CheckDependencies tests on a
 * worker whether that file can be opened, while LogEvent works on the calling thread and does not
 * depend on the check. Both look up the data folder anew on each call, and a failed write is
 * logged once through reportedWriteFailure_.
 */
#include "platform/services/analytics_file_service.h"

#include <filesystem>
#include <fstream>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "platform/json/record.h"

namespace platform {

namespace fs = std::filesystem;

std::string AnalyticsFileService::EventLogPath() {
    const std::string& folder = engine::Application::persistentDataPath();
    if (folder.empty()) return {};
    return (fs::path(folder) / kFileName).string();
}

engine::Async<AnalyticsDependencyStatus> AnalyticsFileService::CheckDependencies() {
    // The folder is read here: the runtime is not to be touched from the worker.
    const std::string folder = engine::Application::persistentDataPath();
    return engine::RunOnWorker<AnalyticsDependencyStatus>([folder] {
        std::error_code error;
        if (folder.empty() || !fs::is_directory(folder, error)) {
            return AnalyticsDependencyStatus::NoDataFolder;
        }
        // Append mode creates a missing file and leaves existing events untouched, so the probe
        // tests real write access without losing data.
        std::ofstream probe(fs::path(folder) / kFileName, std::ios::app);
        return probe ? AnalyticsDependencyStatus::Available
                     : AnalyticsDependencyStatus::DataFolderNotWritable;
    });
}

AnalyticsApp AnalyticsFileService::DefaultApp() const {
    return {"local-analytics", EventLogPath()};
}

std::string AnalyticsFileService::EventLine(const std::string& name,
                                            const std::vector<AnalyticsParameter>& parameters) {
    Json values = Json::object();
    // Parameters become keys of one object, so when a name occurs twice the later value wins.
    for (const auto& parameter : parameters) values[parameter.name] = parameter.value;
    Json line = Json::object();
    line["event"] = name;
    line["parameters"] = std::move(values);
    return json_detail::Dump(line);
}

void AnalyticsFileService::LogEvent(const std::string& name,
                                    const std::vector<AnalyticsParameter>& parameters) {
    const std::string path = EventLogPath();
    std::ofstream file;
    // Binary mode keeps the line feed a single byte on every platform.
    if (!path.empty()) file.open(path, std::ios::app | std::ios::binary);
    // A stream that was not opened still tests true here. With an empty path the write below fails
    // instead, and the flush test then leads to the error report.
    if (file) {
        file << EventLine(name, parameters) << '\n';
        // Flushing now brings out a failure, such as a full disk, that would otherwise pass
        // unnoticed when the stream is destroyed.
        if (file.flush()) return;
    }
    // One error line per run is enough to show that events are being lost.
    if (!reportedWriteFailure_) {
        reportedWriteFailure_ = true;
        engine::Log::Error("AnalyticsFileService:: cannot write events to '", path, "'; event ",
                           name, " and later ones are not recorded");
    }
}

}  // namespace platform
