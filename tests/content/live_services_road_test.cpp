// The remote settings, the update prompt and the minimise guard in headless runs of the real
// scenes, from the start scene to the home screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/scenes/scene_registry.h"
#include "core/profile/player_profile.h"
#include "engine/engine.h"
#include "engine/sdl/headless_front_end.h"
#include "platform/services/alert_dialog.h"
#include "platform/services/local_remote_config_service.h"
#include "services/services_test_support.h"
#include "support/build_paths.h"
#include "support/temp_dir.h"

using lastwall::PlayerProfile;

namespace {

// A file that cannot be opened reads as an empty string, so the searches below find nothing in it
// and the test fails on its own expectation.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One run of the game over the data folder, with the configuration file rc.json as its source.
class GameRun {
public:
    // Part of the state set here is static and outlives a run, so it is set again for each run,
    // before the first scene loads. The source path is set for offline runs too, and for tests
    // that write no rc.json.
    GameRun(const lastwall::testing::TempDir& data, bool online, engine::InputTimeline input = {})
        : runtime_({.dataDir = data.str()}) {
        lastwall::testing::ResetServiceStandIns();
        platform::AnalyticsService::Install(nullptr);
        // The built-in versions, for runs that share a process with an earlier one.
        lastwall::PlrRemoteSettings::minimalCurrentVersion = "1.0.71";
        lastwall::PlrRemoteSettings::newVersionToUpdate = "1.0.71";
        network.online = online;
        network.Install();
        platform::RemoteConfigSettings::Current().source = (data / "rc.json").string();
        // The raw pointer is taken before the move, which leaves `front` null; from then on the
        // front end belongs to the runtime and the tests reach it through `frontEnd`.
        auto front = std::make_unique<engine::HeadlessFrontEnd>(std::move(input));
        frontEnd = front.get();
        runtime_.SetFrontEnd(std::move(front));
        lastwall::content::RegisterScenes();
        runtime_.LoadSceneNow("Start");
        // The start scene gets one frame before gameData is written to.
        runtime_.Step();
        // Levels passed, so the profile saves.
        PlayerProfile::gameData->LevelReached = 3;
    }

    // Steps to frame `frame`, giving worker threads time between frames.
    void RunTo(int frame) {
        // `frame` is an absolute frame number, not a count: RunTo(1600) after RunTo(1530) steps 70
        // frames more, and a frame already reached steps none. With the sleep, 600 frames last at
        // least about 60 ms of real time.
        while (engine::Time::frameCount() < frame) {
            runtime_.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
    engine::Runtime& runtime() { return runtime_; }

    lastwall::testing::FakeNetwork network;
    engine::HeadlessFrontEnd* frontEnd = nullptr;

private:
    // Declared last, so it is destroyed first, while `network` still exists.
    engine::Runtime runtime_;
};

// Counts occurrences; they equal the lines as long as the fragment stands at most once in each, as
// an event's name does. The search moves on by one character, so overlapping matches count too.
int CountLines(const std::string& text, const std::string& fragment) {
    int count = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++count;
    return count;
}

}  // namespace

TEST(LiveServicesRoad, AFetchedConfigurationIsAppliedSavedAndCachedForAnOfflineRun) {
    lastwall::testing::TempDir data;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // run starts.
    std::ofstream(data / "rc.json") << R"({"versionRemoteSettings":"300","MaxEnergy":7})";
    {
        // The capture is made before the run to catch its first lines as well. The block destroys
        // both before the offline run starts on the same folder.
        engine::LogCapture log;
        GameRun run(data, true);
        run.RunTo(600);
        EXPECT_TRUE(
            log.Contains("RemoteSettings:: ApplyRemoteSettings Remote New settings loaded "
                         "this session; update values accordingly. 300"));
        EXPECT_EQ(engine::Prefs::GetInt("MaxEnergy"), 7);
    }
    EXPECT_TRUE(std::filesystem::exists(data / platform::LocalRemoteConfigService::kCacheFileName));
    EXPECT_NE(Read(data / "gameData.json").find(R"("versionRemoteSettings":"300")"),
              std::string::npos);

    engine::LogCapture log;
    // rc.json is still in the folder, so it is the network being off, not a missing source, that
    // makes this run use the cache.
    GameRun offline(data, false);
    offline.RunTo(600);
    EXPECT_TRUE(
        log.Contains("ApplyRemoteSettings Cached No settings loaded this session; using "
                     "cached values from a previous session. 300"));
    EXPECT_EQ(PlayerProfile::VersionRemoteSettings(), "300");
}

TEST(LiveServicesRoad, ANewerRemoteVersionAsksForTheUpdateOverTheHomeScreen) {
    lastwall::testing::TempDir data;
    std::ofstream(data / "rc.json")
        << R"({"versionRemoteSettings":"301","newVersionToUpdate":"9.0.0"})";
    GameRun run(data, true);
    const std::filesystem::path shot =
        std::filesystem::path(lastwall::testing::BinaryDir()) / "test-shots" / "update_prompt.png";
    std::filesystem::create_directories(shot.parent_path());
    // The shot is asked for before stepping, for the very frame at which RunTo stops.
    run.frontEnd->SetScreenshot(shot.string(), 1000);
    run.RunTo(1000);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Menu");
    const auto dialogs = engine::FindObjectsOfType<platform::AlertDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->content().message,
              "A new version of the game is out. Update now?\n1.0.71\nProblems with the update? "
              "Write to our support team.");
    EXPECT_EQ(dialogs[0]->content().positive.label, "Yes");
    EXPECT_EQ(dialogs[0]->content().negative->label, "No");
    const std::string analytics = Read(data / "analytics.jsonl");
    // An exact count, so a prompt shown twice during the run fails as well as one never shown.
    EXPECT_EQ(CountLines(analytics, R"("event":"qn14_showUpdateWindow")"), 1);
    EXPECT_NE(analytics.find(R"("qn_upgradeWindowStatus":"AskConfirm")"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(LiveServicesRoad, TheBuiltInSettingsShowNoPrompt) {
    lastwall::testing::TempDir data;
    GameRun run(data, false);
    // As many frames as in the test above, where the prompt is up by then, so its absence here is
    // not a matter of stopping too early.
    run.RunTo(1000);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Menu");
    EXPECT_EQ(platform::AlertDialog::OpenCount(), 0);
}

TEST(LiveServicesRoad, TheBackKeyAndConfirmMinimiseTheGameFromTheHomeScreen) {
    lastwall::testing::TempDir data;
    engine::InputTimeline input;
    // The key comes at frame 1500; the window then has 30 frames to open before the shot and the
    // click at 1530, and the click 70 more to take effect by 1600.
    input.KeyPress(1500, engine::KeyCode::Escape);
    engine::LogCapture log;
    GameRun run(data, false, input);
    const std::filesystem::path shot = std::filesystem::path(lastwall::testing::BinaryDir()) /
                                       "test-shots" / "minimise_confirm.png";
    std::filesystem::create_directories(shot.parent_path());
    run.frontEnd->SetScreenshot(shot.string(), 1530);
    run.RunTo(1530);
    engine::GameObject* window = engine::GameObject::Find("/MinimizeGuard/ConfirmMinimizeApp");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->activeSelf());
    lastwall::testing::ClickObject(
        run.runtime(), engine::GameObject::Find("/MinimizeGuard/ConfirmMinimizeApp/Confirm"));
    run.RunTo(1600);
    EXPECT_EQ(log.Count("Application:: minimise the window"), 1);
    const std::string analytics = Read(data / "analytics.jsonl");
    ASSERT_EQ(CountLines(analytics, R"("event":"qn0_MinimizeGame")"), 1);
    EXPECT_NE(analytics.find(R"("qn_currentSceneName":"Menu")"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(shot));
}
