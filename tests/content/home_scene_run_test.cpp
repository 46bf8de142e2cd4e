// The home screen in runs of the game program with the scripts of tests/data: the first start,
// the level map and the test panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/build_paths.h"
#include "support/game_run.h"
#include "support/saved_game.h"

namespace {

using lastwall::testing::GameRun;

std::string Script(const std::string& name) {
    return lastwall::testing::SourceDir() + "/tests/data/" + name;
}

// Only the first line of the save is parsed. If the file is missing the line stays empty and the
// parse throws, so a run that saved nothing fails here instead of yielding an empty record.
nlohmann::json SavedRecord(const std::filesystem::path& data) {
    std::ifstream in(data / "gameData.json");
    std::string line;
    std::getline(in, line);
    return nlohmann::json::parse(line);
}

// 23 levels and 5 room levels passed, stars on every level, the level choice switch on.
void WriteMapPlayer(const std::filesystem::path& data) {
    // The files written here are the state the game starts from, so this has to be called before
    // `GameRun::Start`.
    lastwall::PlrProfData record = lastwall::testing::ReturningPlayer(23);
    record.ChoiseLevels = true;
    record.LevelStars.assign(100, 0);
    // Stars cycle through 1 to 3 with the level number: level 1 gets 2, level 2 gets 3, level 3
    // gets 1. The list counts from 0, so level 23 fills entry 22 and the entries after it keep 0.
    for (int level = 1; level <= 23; ++level) record.LevelStars[level - 1] = 1 + level % 3;
    lastwall::testing::WriteSavedGame(data, record);
    std::ofstream(data / "prefs.json") << R"({"EnergyCount":{"int":5}})";
}

TEST(HomeSceneRun, AFirstStartFillsTheEnergyAndHandsTheChosenLanguageToTheTutorial) {
    GameRun run;
    ASSERT_EQ(run.Start("", "--headless --input " + Script("first-start.input"), 600), 0)
        << run.Output();
    const auto data = run.folder / "data";
    std::ifstream prefsFile(data / "prefs.json");
    const nlohmann::json prefs = nlohmann::json::parse(prefsFile);
    EXPECT_EQ(prefs["EnergyCount"]["int"], 5);
    std::ifstream events(data / "analytics.jsonl");
    int tutorial = 0, language = 0;
    for (std::string line; std::getline(events, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event["event"] == "qn0_StartGameTutorial") ++tutorial;
        // Tutorial events are counted above this line because everything but the language choice
        // is skipped here.
        if (event["event"] != "qn0_ChoiceLanguageOnStart") continue;
        ++language;
        // Event parameters are stored as strings, so the level is compared with "0" and not with
        // the number 0.
        EXPECT_EQ(event["parameters"]["userLevel"], "0");
    }
    EXPECT_EQ(tutorial, 1);
    EXPECT_EQ(language, 1) << run.Output();
    EXPECT_FALSE(std::filesystem::exists(data / "gameData.json"))
        << "nothing passed, nothing saved";
}

TEST(HomeSceneRun, ThePlayButtonOpensTheMapOnTheNextLevelsBlockAndALevelStarts) {
    GameRun run;
    const auto data = run.folder / "data";
    WriteMapPlayer(data);
    // The script opens the map at frame 300 and picks a level 100 frames later, when the map's
    // blocks must already exist. With 23 levels passed the next one is 24, and in blocks of ten it
    // lies in the third, 21 to 30, hence World3.
    std::ofstream(run.folder / "in.txt")
        << "300 click /HomeMenu$$/SafeArea/MenuScene/MainMenuUI/ButPlayBattle\n"
           "400 click /HomeWindows/SafeArea/MapUI/BG/Viewport/MapBlocks/World3/Level24\n";
    ASSERT_EQ(run.Start("", "--headless --input " + (run.folder / "in.txt").string(), 520), 0);
    const std::string out = run.Output();
    EXPECT_NE(out.find("MapControllerUI:: 10 blocks of 10 levels"), std::string::npos)
        << "no map built";
    EXPECT_NE(out.find("MainMenuHomeScene:: loading Playing levelPlaying=24"), std::string::npos)
        << out;
}

TEST(HomeSceneRun, TheTapLockOpensTheTestPanelWhoseCheatsAreSaved) {
    GameRun run;
    const auto data = run.folder / "data";
    WriteMapPlayer(data);
    ASSERT_EQ(run.Start("", "--headless --input " + Script("test-panel.input"), 700), 0);
    EXPECT_NE(run.Output().find("MaxCoin clicked"), std::string::npos) << run.Output();
    // The record is read back from disk after the run has ended, so the coins prove that the cheat
    // was saved and not just applied in memory.
    const nlohmann::json record = SavedRecord(data);
    EXPECT_EQ(record["Coins"], 9999999);
    EXPECT_EQ(record["LevelReached"], 28);
    EXPECT_EQ(record["versionGame"], 1);
}

}  // namespace
