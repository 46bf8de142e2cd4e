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
#include "support/game_run.h"

namespace fs = std::filesystem;
using lastwall::PlayerProfile;
using lastwall::testing::GameRun;

namespace {
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A save of the game's own making in `dataDir`, with a stored energy count when `energy` is set.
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

std::string Args(const std::string& script) {
    return "--scene RoomGame --input " LASTWALL_SOURCE_DIR "/tests/data/" + script;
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
    EXPECT_NE(run.Output().find("MySetActive::PanelButtons set=True"), std::string::npos);
    EXPECT_GE(lastwall::testing::DistinctColours(run.shot("victory.png")), 32);
    if (const char* keep = std::getenv("LASTWALL_KEEP_SHOT"))
        fs::copy_file(run.shot("victory.png"), keep, fs::copy_options::overwrite_existing);
}

TEST(RoomFlow, AStrongerEnemyInTheFirstRoomLosesTheLevel) {
    GameRun run;
    const fs::path data = run.folder / "data";
    WriteSave(data, 1, 0, 0);
    // The packaged resources, with a level 0 whose middle room holds an enemy 9.
    const fs::path resources = run.folder / "resources";
    fs::create_directories(resources / "RoomLevels");
    for (const auto& entry : fs::directory_iterator(LASTWALL_DEFAULT_RESOURCE_DIR))
        if (entry.path().filename() != "RoomLevels")
            fs::create_symlink(entry.path(), resources / entry.path().filename());
    nlohmann::json level = nlohmann::json::parse(
        ReadFile(fs::path(LASTWALL_DEFAULT_RESOURCE_DIR) / "RoomLevels/roomLevel0.json"));
    level["columns"][1]["columnCells"][0]["cellObjects"][0]["value"] = 9;
    std::ofstream(resources / "RoomLevels/roomLevel0.json") << level.dump();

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
