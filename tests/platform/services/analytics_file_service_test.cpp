/*
 * Checks an analytics service that appends events as JSON lines to a file in the runtime's data
 * folder. Each test builds a runtime with or without such a folder, then a service, and reads back
 * the file, the readiness status or the captured log. A folder created under the event file's name
 * stands in for a file that cannot be written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/services/analytics_file_service.h"
#include "support/step_until.h"
#include "support/temp_dir.h"

using platform::AnalyticsDependencyStatus;
using platform::AnalyticsFileService;

namespace {

// A file that cannot be opened gives an empty list, and the line break after the last event adds
// no empty entry.
std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// Steps frames until the check is done, since its result is read only after that.
AnalyticsDependencyStatus CheckIn(engine::Runtime& runtime, AnalyticsFileService& service) {
    auto check = service.CheckDependencies();
    EXPECT_TRUE(lastwall::testing::StepUntil(runtime, [&] { return check.IsDone(); }));
    return check.Result();
}

}  // namespace

TEST(AnalyticsFileService, AppendsOneJsonLinePerEventInParameterOrder) {
    lastwall::testing::TempDir data;
    engine::Runtime runtime({.dataDir = data.str()});
    AnalyticsFileService service;
    // The keys are not in alphabetical order, so a writer that sorted them would fail the
    // comparison below.
    service.LogEvent("qn0_OpenGame", {{"qn_localeType", "ru"}, {"qn_currentVersion", "1.0.0"}});
    // Covers text that needs care: the Cyrillic letters stay as they are, while each quote gets a
    // backslash.
    service.LogEvent("qn3_SkipDialogue", {{"qn_tutLevel", "Ёжик \"1\""}});
    service.LogEvent("none", {});

    EXPECT_EQ(
        Lines(data / "analytics.jsonl"),
        (std::vector<std::string>{
            R"({"event":"qn0_OpenGame","parameters":{"qn_localeType":"ru","qn_currentVersion":"1.0.0"}})",
            R"({"event":"qn3_SkipDialogue","parameters":{"qn_tutLevel":"Ёжик \"1\""}})",
            R"({"event":"none","parameters":{}})"}));
}

TEST(AnalyticsFileService, ReadinessNeedsAWritableDataFolder) {
    lastwall::testing::TempDir data;
    {
        engine::Runtime runtime({.dataDir = data.str()});
        AnalyticsFileService service;
        EXPECT_EQ(CheckIn(runtime, service), AnalyticsDependencyStatus::Available);
        EXPECT_EQ(service.DefaultApp().eventLogPath, (data / "analytics.jsonl").string());
    }
    {
        // This runtime is given no data folder, which must be told apart from a folder that cannot
        // be written to.
        engine::Runtime runtime;
        AnalyticsFileService service;
        EXPECT_EQ(CheckIn(runtime, service), AnalyticsDependencyStatus::NoDataFolder);
    }
    {
        // A folder in the way of the event file cannot be appended to.
        engine::Runtime runtime({.dataDir = data.str()});
        // Removing a file that is not there does no harm, so this works whether or not the first
        // check left one. It has to come first, because a folder cannot be created over a file.
        std::filesystem::remove(data / "analytics.jsonl");
        std::filesystem::create_directory(data / "analytics.jsonl");
        AnalyticsFileService service;
        EXPECT_EQ(CheckIn(runtime, service), AnalyticsDependencyStatus::DataFolderNotWritable);
    }
}

TEST(AnalyticsFileService, AnUnwritableFileIsReportedOnceAndNothingThrows) {
    lastwall::testing::TempDir data;
    engine::Runtime runtime({.dataDir = data.str()});
    std::filesystem::create_directory(data / "analytics.jsonl");
    engine::LogCapture log;
    AnalyticsFileService service;
    service.LogEvent("qn0_OpenGame", {});
    // This write fails the same way but adds no message: the count stays 1, and the message names
    // the first event.
    service.LogEvent("qn0_MinimizeGame", {});
    EXPECT_EQ(log.Count("cannot write events"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "event qn0_OpenGame"));
}
