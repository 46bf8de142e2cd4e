/*
 * Loads a first scene headless, steps until the translations and the analytics app are ready, then
 * loads a second scene that adds the same service objects again. The sound manager's pointer and
 * the object counts are compared after that load. The event file is read last, so an opening event
 * sent again by the second scene would show up as an extra line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "content/templates/core_service_objects.h"
#include "core/analytics/analytics_backend.h"
#include "core/analytics/analytics_manager.h"
#include "core/audio/sound_manager.h"
#include "core/locale/localization_manager.h"
#include "core/profile/profile_scene_objects.h"
#include "core/profile/profile_test_support.h"
#include "engine/engine.h"
#include "support/step_until.h"

using namespace lastwall;

// A headless run of a first scene built like the game's: the packaged table loads, the opening
// event lands in analytics.jsonl and a later scene load keeps the managers.
TEST(CoreServiceObjects, AHeadlessRunReportsToTheEventFileAndKeepsItsManagers) {
    lastwall::testing::TempDir data;
    engine::Runtime runtime({.dataDir = data.str(), .seed = 3});
    engine::SceneManager::Register("Start", 0, [](engine::Scene&) {
        AddProfileObjects();
        content::AddCoreServiceObjects();
    });
    engine::SceneManager::Register("Next", 1,
                                   [](engine::Scene&) { content::AddCoreServiceObjects(); });
    runtime.LoadSceneNow("Start");
    // Translations and the analytics app may need several frames to become ready, so the test
    // steps until both are there; the checks below depend on them.
    ASSERT_TRUE(lastwall::testing::StepUntil(runtime, [] {
        return LocalizationManager::localization.has_value() && AnalyticsBackend::Instance &&
               AnalyticsBackend::Instance->app.has_value();
    }));
    EXPECT_EQ(LocalizationManager::GetTranslate("_ttlDay", 1), "День {0}");
    EXPECT_EQ(LocalizationManager::GetTranslate("_ttlLanguage", 7), "语言");

    // Taken before the second load: a count of one could not tell the surviving manager from a
    // replacement.
    SoundManager* sound = SoundManager::Instance.get();
    engine::SceneManager::LoadScene("Next");
    runtime.RunFrames(5);
    EXPECT_EQ(SoundManager::Instance.get(), sound);
    EXPECT_EQ(engine::FindObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<AnalyticsManager>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<LocalizationManager>().size(), 1u);

    std::ifstream file(data / "analytics.jsonl");
    std::vector<std::string> events;
    for (std::string line; std::getline(file, line);) events.push_back(line);
    ASSERT_EQ(events.size(), 1u);
    // rfind from position 0 tests for a prefix, leaving the version value open.
    EXPECT_EQ(events[0].rfind(R"({"event":"qn0_OpenGame","parameters":{"qn_currentVersion":)", 0),
              0u);
}
