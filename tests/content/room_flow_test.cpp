// Room level 0 from the splash to its result panel, in runs of the game program opened on the room
// scene and driven by the scripts in tests/data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "content/scenes/scene_registry.h"
#include "core/profile/player_profile.h"
#include "engine/core/prefs.h"
#include "engine/engine.h"
#include "support/build_paths.h"
#include "support/game_run.h"

namespace fs = std::filesystem;
using lastwall::PlayerProfile;
using lastwall::testing::GameRun;

namespace {
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A save of the game's own making in `dataDir`; with `energy`, that of a returning player with
// that stored energy count.
void WriteSave(const fs::path& dataDir, int levelsPassed, int roomsPassed, int coins,
               std::optional<int> energy = {}) {
    fs::create_directories(dataDir);
    engine::Runtime runtime({.dataDir = dataDir.string()});
    lastwall::content::RegisterScenes();
    runtime.LoadSceneNow("Start");
    runtime.Step();
    PlayerProfile::gameData->LevelReached = levelsPassed;
    PlayerProfile::gameData->RoomsLevelReached = roomsPassed;
    PlayerProfile::gameData->Coins = coins;
    PlayerProfile::SaveJsonMain();
    if (energy) {
        // A returning player of this version, whose home screen shows at once.
        PlayerProfile::gameData->firstStartMode = false;
        PlayerProfile::gameData->onDeviceVersion = engine::Application::version();
        PlayerProfile::SaveJsonMain();
        engine::Prefs::SetInt(PlayerProfile::EnergyCountKey, *energy);
        engine::Prefs::Save();
    }
}

// The saved profile's record (its first line).
nlohmann::json Save(const fs::path& dataDir) {
    std::ifstream in(dataDir / "gameData.json");
    std::string line;
    std::getline(in, line);
    return nlohmann::json::parse(line, nullptr, false);
}

// The room level events of a run, by their qn_roomLevelEvent.
std::vector<nlohmann::json> RoomEvents(const fs::path& dataDir, const std::string& event) {
    std::vector<nlohmann::json> found;
    std::istringstream lines(ReadFile(dataDir / "analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_discarded() || json["event"] != "qn5_RoomLevelAnalytics") continue;
        if (json["parameters"]["qn_roomLevelEvent"] == event) found.push_back(json["parameters"]);
    }
    return found;
}

// A copy of the packaged resources in `folder` whose room level 0 file holds `levelZero`.
fs::path ResourcesWithLevelZero(const fs::path& folder, const std::string& levelZero) {
    const fs::path resources = folder / "resources";
    fs::create_directories(resources / "RoomLevels");
    for (const auto& entry : fs::directory_iterator(lastwall::testing::ResourceDir()))
        if (entry.path().filename() != "RoomLevels")
            fs::create_symlink(entry.path(), resources / entry.path().filename());
    std::ofstream(resources / "RoomLevels/roomLevel0.json") << levelZero;
    return resources;
}

std::string Args(const std::string& script) {
    return "--scene RoomGame --input " + lastwall::testing::SourceDir() + "/tests/data/" + script;
}
}  // namespace

TEST(RoomFlow, LevelZeroIsWonAndItsNextButtonOpensTheNextDefenceLevel) {
    GameRun run;
    const fs::path data = run.folder / "data";
    WriteSave(data, 1, 0, 0);
    ASSERT_EQ(run.Start("", "--headless " + Args("room0-win-next.input"), 1400), 0);
    const std::string out = run.Output();
    const size_t won =
        out.find("RoomGameManager::MinusCurrentNumRoomItems::currentNumRoomItems::ShowVictoryWin");
    ASSERT_NE(won, std::string::npos)
        << out.substr(out.size() - std::min<size_t>(out.size(), 3000));
    EXPECT_NE(out.find("Room::RoomGameManager:: Victory", won), std::string::npos);
    EXPECT_NE(out.find("LoadNextLevelDefenceProceed levelPlaying=1"), std::string::npos);
    EXPECT_NE(out.find("LoadAsynchronously Playing"), std::string::npos);

    const nlohmann::json save = Save(data);
    EXPECT_EQ(save["RoomsLevelReached"], 1) << save.dump();
    EXPECT_EQ(save["Coins"], 100);  // the room reward; level 0 has no chests
    ASSERT_EQ(RoomEvents(data, "qn4_0_StartLevel").size(), 1u);
    // The first room level reports its success at its start too, then at its end.
    const auto successes = RoomEvents(data, "qn4_EndLevelSuccess");
    ASSERT_EQ(successes.size(), 2u);
    EXPECT_GT(std::stod(successes[1]["qn_timeLevelPlay"].get<std::string>()), 0);
    EXPECT_EQ(successes[1]["qn_currentTypeGameplay"], "room");
}

TEST(RoomFlow, TheVictoryPanelShowsTheRewardAndTheBalance) {
    GameRun run;
    WriteSave(run.folder / "data", 1, 0, 0);
    ASSERT_EQ(
        run.Start(lastwall::testing::XvfbPrefix(), Args("room0-win.input"), 1000, "victory.png"), 0)
        << run.Output();
    EXPECT_NE(run.LogFile().find("MySetActive::PanelButtons set=True"), std::string::npos);
    EXPECT_GE(lastwall::testing::DistinctColours(run.shot("victory.png")), 32);
    if (const char* keep = std::getenv("LASTWALL_KEEP_SHOT"))
        fs::copy_file(run.shot("victory.png"), keep, fs::copy_options::overwrite_existing);
}

TEST(RoomFlow, AStrongerEnemyInTheFirstRoomLosesTheLevel) {
    GameRun run;
    const fs::path data = run.folder / "data";
    WriteSave(data, 1, 0, 0);
    // A level 0 whose middle room holds an enemy 9.
    nlohmann::json level = nlohmann::json::parse(
        ReadFile(fs::path(lastwall::testing::ResourceDir()) / "RoomLevels/roomLevel0.json"));
    level["columns"][1]["columnCells"][0]["cellObjects"][0]["value"] = 9;
    const fs::path resources = ResourcesWithLevelZero(run.folder, level.dump());

    ASSERT_EQ(
        run.Start("",
                  "--headless --resources " + resources.string() + " " + Args("room-lose.input"),
                  800),
        0);
    EXPECT_NE(run.Output().find("RoomGameManager::GameOver"), std::string::npos);
    const auto failures = RoomEvents(data, "qn5_EndLevelFailure");
    ASSERT_EQ(failures.size(), 1u);
    const double minutes = std::stod(failures[0]["qn_timeLevelPlay"].get<std::string>());
    EXPECT_GT(minutes, 0);
    EXPECT_LT(minutes, 1);
}

TEST(RoomFlow, TheHomesAutopilotOpensRoomLevelZeroAfterTheFirstDefenceLevel) {
    GameRun run;
    WriteSave(run.folder / "data", 1, 0, 0);
    ASSERT_EQ(run.Start(lastwall::testing::XvfbPrefix(), "", 400, "room.png"), 0) << run.Output();
    const std::string out = run.LogFile();
    EXPECT_NE(out.find("loading RoomGame levelPlaying=0"), std::string::npos);
    EXPECT_NE(out.find("Runtime:: scene 'RoomGame' loaded"), std::string::npos);
    EXPECT_GE(lastwall::testing::DistinctColours(run.shot("room.png")), 32);
    if (const char* keep = std::getenv("LASTWALL_KEEP_SHOT"))
        fs::copy_file(run.shot("room.png"), keep, fs::copy_options::overwrite_existing);
}

TEST(RoomFlow, ABrokenLevelFileIsReportedAndSendsThePlayerHomeWhichDoesNotOpenItAgain) {
    // Five levels passed: the home screen stays up. One: the home's autopilot would take the
    // room detour; it goes on to the next defence level instead of back to the broken room.
    struct Case {
        int levelsPassed;
        const char* after;
    } cases[] = {{5, nullptr}, {1, "Runtime:: scene 'Playing' loaded"}};
    for (const Case& c : cases) {
        GameRun run;
        WriteSave(run.folder / "data", c.levelsPassed, 0, 0);
        const fs::path resources = ResourcesWithLevelZero(run.folder, "{\"columns\": [");
        ASSERT_EQ(
            run.Start("", "--headless --scene RoomGame --resources " + resources.string(), 600), 0);
        const std::string out = run.Output();
        const size_t refused =
            out.find("[error] IOJsonData:: Failed to parse the resource RoomLevels/roomLevel0");
        ASSERT_NE(refused, std::string::npos)
            << out.substr(out.size() - std::min<size_t>(out.size(), 3000));
        const size_t home = out.find("Runtime:: scene 'Menu' loaded", refused);
        ASSERT_NE(home, std::string::npos) << c.levelsPassed;
        EXPECT_EQ(out.find("Runtime:: scene 'RoomGame' loaded", home), std::string::npos)
            << c.levelsPassed;
        if (c.after) {
            EXPECT_NE(out.find(c.after, home), std::string::npos) << c.levelsPassed;
        }
    }
}

// Room level 1 started from the home menu and restarted from its pause menu: one energy point
// for each, or, with none left for the restart, the home screen.
TEST(RoomFlow, ARestartFromThePauseMenuPaysEnergyOrSendsThePlayerHome) {
    struct Case {
        int stored, after;
        const char* lastScene;
    } cases[] = {{3, 1, "RoomGame"}, {1, 0, "Menu"}};
    for (const Case& c : cases) {
        GameRun run;
        const fs::path data = run.folder / "data";
        WriteSave(data, 6, 1, 0, c.stored);
        ASSERT_EQ(run.Start("",
                            "--headless --input " + lastwall::testing::SourceDir() +
                                "/tests/data/room-restart.input",
                            1100),
                  0);
        const std::string out = run.Output();
        const size_t started = out.find("Runtime:: scene 'RoomGame' loaded");
        ASSERT_NE(started, std::string::npos)
            << c.stored << out.substr(out.size() - std::min<size_t>(out.size(), 3000));
        EXPECT_NE(
            out.find(std::string("Runtime:: scene '") + c.lastScene + "' loaded", started + 1),
            std::string::npos)
            << c.stored;
        EXPECT_NE(ReadFile(data / "analytics.jsonl").find("qn5_RestartLevel"), std::string::npos);
        const nlohmann::json prefs =
            nlohmann::json::parse(ReadFile(data / "prefs.json"), nullptr, false);
        EXPECT_EQ(prefs["EnergyCount"]["int"], c.after) << prefs.dump();
    }
}
