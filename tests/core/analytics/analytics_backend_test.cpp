/*
 * Exercises the analytics backend on its own: typed parameters go in, text pairs come out, both as
 * a line in analytics.jsonl and in lastEventParameter. It also covers startup with and without a
 * data folder, and a second backend arriving with a new scene. The two startups run in separate
 * scopes, so the first runtime is gone before the second is made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/analytics/analytics_backend.h"
#include "core/analytics/gameplay_values.h"
#include "engine/engine.h"
#include "support/step_until.h"
#include "support/temp_dir.h"

using namespace lastwall;

namespace {

// Gives an empty string when the file is missing or empty, so a comparison fails instead of
// crashing.
std::string FirstLine(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

AnalyticsBackend* AddBackend() {
    return engine::CreateObject("AnalyticsBackend")->AddComponent<AnalyticsBackend>();
}

}  // namespace

TEST(AnalyticsBackend, SendsEveryValueAsInvariantTextInTheOrderAdded) {
    lastwall::testing::TempDir data;
    engine::Runtime runtime({.dataDir = data.str()});
    AnalyticsBackend* backend = AddBackend();
    // Mixes the value types and both key forms, enum and plain string.
    AnalyticsParams params{{A_C_P::qn_upgradeVersion, true},
                           {A_C_P::userLevel, 12},
                           {A_C_P::qn_timeLevelPlay, 1.25f},
                           {A_C_P::qn_coinsBuyPrice, 0.1},
                           {A_C_P::qn_controlMode, CONTROL_MODE::oneTouch},
                           {"qn_mainPanelName", "shop"},
                           {A_C_P::qn_countCoins, -1234567},
                           {A_C_P::qn_shopLot, false}};
    backend->LogCustomEventDict("qn12_openWinShopGems", params);

    // Booleans become True and False, an enum becomes its name, 1.25 keeps its point and -1234567
    // gets no group separators.
    const std::string expected =
        R"({"event":"qn12_openWinShopGems","parameters":{"qn_upgradeVersion":"True","userLevel":"12",)"
        R"("qn_timeLevelPlay":"1.25","qn_coinsBuyPrice":"0.1","qn_controlMode":"oneTouch",)"
        R"("qn_mainPanelName":"shop","qn_countCoins":"-1234567","qn_shopLot":"False"}})";
    EXPECT_EQ(FirstLine(data / "analytics.jsonl"), expected);
    ASSERT_EQ(backend->lastEventParameter.size(), 8u);
    // Index 2 is the third parameter added, so the kept list has the same order as the file.
    EXPECT_EQ(backend->lastEventParameter[2],
              (platform::AnalyticsParameter{"qn_timeLevelPlay", "1.25"}));
}

TEST(AnalyticsBackend, ReadinessSetsTheAppOrLogsTheFailedStatusAndEventsFlowEitherWay) {
    {
        lastwall::testing::TempDir data;
        engine::Runtime runtime({.dataDir = data.str()});
        AnalyticsBackend* backend = AddBackend();
        ASSERT_TRUE(
            lastwall::testing::StepUntil(runtime, [&] { return backend->app.has_value(); }));
        EXPECT_EQ(backend->app->eventLogPath, (data / "analytics.jsonl").string());
    }
    {
        engine::LogCapture log;
        engine::Runtime runtime;
        AnalyticsBackend* backend = AddBackend();
        ASSERT_TRUE(lastwall::testing::StepUntil(
            runtime, [&] { return log.Contains(engine::LogLevel::Error, "NoDataFolder"); }));
        EXPECT_FALSE(backend->app.has_value());
        // With no data folder, the event is observed through the copy kept in memory.
        backend->LogCustomEventDict("qn0_OpenGame", {{A_C_P::userLevel, 3}});
        EXPECT_EQ(backend->lastEventParameter,
                  (std::vector<platform::AnalyticsParameter>{{"userLevel", "3"}}));
    }
}

TEST(AnalyticsBackend, TheFirstBackendWinsAndSurvivesSceneLoads) {
    engine::Runtime runtime;
    engine::SceneManager::Register("Next", 1, [](engine::Scene&) { AddBackend(); });
    AnalyticsBackend* first = AddBackend();
    runtime.Step();
    engine::SceneManager::LoadScene("Next");
    // Two frames let the scene load and the second backend give way to the first.
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(AnalyticsBackend::Instance.get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<AnalyticsBackend>().size(), 1u);
}
