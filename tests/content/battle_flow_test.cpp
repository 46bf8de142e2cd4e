// A defence level from the splash to its result panel, in headless runs of the real scenes driven
// by the scripts in tests/data.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "battle/enemies/the_fortrest.h"
#include "battle/state/game_manager.h"
#include "content/scenes/scene_registry.h"
#include "content/scenes/start_scene.h"
#include "core/profile/player_profile.h"
#include "engine/engine.h"
#include "engine/input/input_script.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/ui/text.h"
#include "platform/net/network.h"
#include "support/build_paths.h"
#include "support/game_run.h"
#include "support/temp_dir.h"

using namespace engine;
using namespace lastwall;

namespace {
// A file that cannot be opened reads as an empty string, so a missing output shows up as a failed
// search in the test.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Limits the save checks to the first line of gameData.json; a missing file gives an empty string
// here too.
std::string FirstLine(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// The scripted input of tests/data/NAME.
InputTimeline Script(const std::string& name) {
    // EXPECT and not ASSERT, because gtest's fatal assertions cannot be used in a function that
    // returns a value.
    InputTimeline timeline;
    EXPECT_TRUE(
        engine::LoadInputScript(lastwall::testing::SourceDir() + "/tests/data/" + name, timeline));
    return timeline;
}

// One run of level 1 with the script, `frames` frames long.
void PlayLevelOne(const std::string& dataDir, const std::string& script, int frames,
                  const std::string& screenshot = "") {
    // The runtime lives only for this call, so a second call with the same directory starts from
    // the files the first one left.
    Runtime runtime({.dataDir = dataDir});
    auto timeline = script.empty() ? InputTimeline{} : Script(script);
    auto front = std::make_unique<HeadlessFrontEnd>(std::move(timeline));
    // The picture is taken at the run's last frame. It must be requested before `front` is moved
    // into the runtime, which leaves the pointer null.
    if (!screenshot.empty()) front->SetScreenshot(screenshot, frames);
    runtime.SetFrontEnd(std::move(front));
    content::RegisterScenes("Playing");
    // The level is chosen before the first scene loads.
    PlayerProfile::levelPlaying = 1;
    runtime.LoadSceneNow("Start");
    runtime.RunFrames(frames);
}
}  // namespace

TEST(BattleFlow, TheDebugWinButtonWinsLevelOneWithThreeStarsAndTheRefund) {
    lastwall::testing::TempDir data;
    {
        // This scope ends the first capture before `again` starts, so the reload's log line can
        // only come from the second run.
        LogCapture log;
        PlayLevelOne(data.str(), "battle_win.txt", 1800, (data / "victory.png").string());
        EXPECT_TRUE(log.Contains("StartGame"));
        EXPECT_TRUE(log.Contains("GameManager Victory"));
    }
    // The wall and the victory panel over it, drawn.
    EXPECT_GE(lastwall::testing::DistinctColours(data / "victory.png"), 32);
    // Set the variable to a path to keep the picture outside the temporary directory; overwriting
    // lets repeated runs use the same path.
    if (const char* keep = std::getenv("LASTWALL_KEEP_SHOT"))
        std::filesystem::copy_file(data / "victory.png", keep,
                                   std::filesystem::copy_options::overwrite_existing);
    const std::string analytics = ReadFile(data / "analytics.jsonl");
    EXPECT_NE(analytics.find("qn4_0_StartLevel"), std::string::npos);
    // Starting at the last success event keeps the gameplay type of an earlier event from
    // satisfying the check.
    const size_t success = analytics.rfind("qn4_EndLevelSuccess");
    ASSERT_NE(success, std::string::npos);
    EXPECT_NE(analytics.find("\"qn_currentTypeGameplay\":\"defence\"", success), std::string::npos);

    const std::string save = FirstLine(data / "gameData.json");
    EXPECT_NE(save.find("\"LevelReached\":1"), std::string::npos) << save;
    EXPECT_NE(save.find("\"LevelStars\":[3,"), std::string::npos) << save;
    const int bonus = PlayerProfile::levelPlayingBonus;
    // With a bonus of 0 the coin check below would pass without any reward having been paid.
    EXPECT_GT(bonus, 0);
    // Each star's share is cut to whole coins on its own, so the sum can be less than the bonus:
    // 33 gives 6 + 9 + 16 = 31.
    const int full = static_cast<int>(bonus * 0.2f) + static_cast<int>(bonus * 0.3f) +
                     static_cast<int>(bonus * 0.5f);
    // The comma closes the number, so 31 does not match a saved 310.
    EXPECT_NE(save.find("\"Coins\":" + std::to_string(full) + ","), std::string::npos) << save;
    const std::string prefs = ReadFile(data / "prefs.json");
    // Depends on the exact layout of prefs.json; the line break after the 1 rules out values such
    // as 10.
    EXPECT_NE(prefs.find("\"EnergyCount\": {\n  \"int\": 1\n"), std::string::npos) << prefs;

    LogCapture again;
    // No input this time: 30 frames over the same directory are enough for the save to be read
    // back.
    PlayLevelOne(data.str(), "", 30);
    EXPECT_TRUE(again.Contains("LoadJsonData::Hashes is ravny"));
}

TEST(BattleFlow, TheDebugLoseButtonOpensTheCountdownThenTheDefeatPanel) {
    lastwall::testing::TempDir data;
    LogCapture log;
    Runtime runtime({.dataDir = data.str()});
    runtime.SetFrontEnd(std::make_unique<HeadlessFrontEnd>(Script("battle_lose.txt")));
    content::RegisterScenes("Playing");
    PlayerProfile::levelPlaying = 1;
    runtime.LoadSceneNow("Start");
    // Waits for the window to appear instead of counting frames, so the countdown can be read at
    // its first value, 6, before it ticks on.
    ASSERT_TRUE(runtime.RunUntil(
        [] {
            auto* window = GameObject::Find("/CanvasMenuManager$$/SafeArea/WindowContinue");
            return window != nullptr;
        },
        20));
    auto* countdown =
        GameObject::Find("/CanvasMenuManager$$/SafeArea/WindowContinue/Frame/Countdown");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->GetComponent<Text>()->text(), "6");
    ASSERT_TRUE(runtime.RunUntil(
        [] { return GameObject::Find("/CanvasMenuManager$$/SafeArea/FailUI"); }, 20));
    // The analytics and the final state are checked only after the panel has been up for 300
    // frames.
    runtime.RunFrames(300);
    const std::string analytics = ReadFile(data / "analytics.jsonl");
    EXPECT_NE(analytics.find("qn5_EndLevelContinue"), std::string::npos);
    EXPECT_NE(analytics.find("qn5_EndLevelFailure"), std::string::npos);
    // Despite its name, this is also the state a lost level ends in.
    EXPECT_EQ(GameManager::Instance->State(), GameState::GoToGameOverWin);
}

// The continue window's second button after the debug lose button: free on the early levels,
// an advertisement (the stand-in's, 3 s long) later; either restores its share of the wall. The
// network is switched online, so the connectivity probes succeed without a request.
TEST(BattleFlow, TheContinueWindowsFreeAndAdvertisementContinuesRestoreTheWall) {
    // The mode is static and outlives each case's runtime, so it is set once for both and put back
    // to automatic at the end.
    platform::Network::mode = platform::NetworkMode::online;
    struct Case {
        int levelPass;
        const char* button;
        float health;
        const char* event;
        int bought;
    };
    // With 0 levels passed the button is free, restores 500 health and counts no purchase; with 4
    // it is the advertisement, which restores 300 and counts as one bought continue.
    for (const Case& c : {Case{0, "FreeButton", 500, "qn11_Free_Continue", 0},
                          Case{4, "AdButton", 300, "qn7_ShowRewardedAd_Continue", 1}}) {
        SCOPED_TRACE(c.button);
        lastwall::testing::TempDir data;
        Runtime runtime({.dataDir = data.str()});
        InputTimeline input = Script("battle_lose.txt");
        const std::string window = "/CanvasMenuManager$$/SafeArea/WindowContinue";
        // The tap names the button by its path, not by a screen point, and is added to the losing
        // script, which opens the window first.
        input.TapObject(820, window + "/Frame/ContinueForAds/" + c.button, "test");
        runtime.SetFrontEnd(std::make_unique<HeadlessFrontEnd>(std::move(input)));
        content::RegisterScenes("Playing");
        PlayerProfile::levelPlaying = 1;
        runtime.LoadSceneNow("Start");
        runtime.RunFrames(500);
        // The number of levels passed is set between the two stretches of frames, ahead of the tap
        // at frame 820. The second stretch runs well past that tap, which leaves time for the
        // advertisement to finish.
        PlayerProfile::LevelPass(c.levelPass);
        runtime.RunFrames(1000);
        ASSERT_NE(GameManager::Instance.get(), nullptr);
        // Back in play: the continue has undone the loss, and the defeat panel has not taken over.
        EXPECT_EQ(GameManager::Instance->State(), GameState::Playing);
        auto* wall = FindObjectOfType<TheFortrest>();
        ASSERT_NE(wall, nullptr);
        EXPECT_FLOAT_EQ(wall->currentHealth, c.health);
        EXPECT_EQ(GameObject::Find(window), nullptr);  // closed
        EXPECT_NE(ReadFile(data / "analytics.jsonl").find(c.event), std::string::npos);
        EXPECT_EQ(PlayerProfile::CountBuyContinue(), c.bought);
    }
    platform::Network::mode = platform::NetworkMode::automatic;
}
