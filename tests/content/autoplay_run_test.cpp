// The --autoplay player in runs of the game program: it plays through levels on its own and
// reports a screen it finds nothing to press on.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/game_run.h"
#include "support/saved_game.h"

namespace fs = std::filesystem;
using lastwall::testing::GameRun;

namespace {
// The saved profile's record (its first line).
nlohmann::json Save(const fs::path& dataDir) {
    std::ifstream in(dataDir / "gameData.json");
    std::string line;
    std::getline(in, line);
    return nlohmann::json::parse(line, nullptr, false);
}
}  // namespace

TEST(AutoplayRun, WinsTheFirstDefenceLevelTheRoomLessonAfterItAndTheNextLevel) {
    GameRun run;
    ASSERT_EQ(run.Start("", "--headless --autoplay --seed 1 --level 1", 12500), 0);
    const std::string out = run.Output();
    const size_t room = out.find("Autoplay: frame ");
    ASSERT_NE(room, std::string::npos) << out.substr(0, 2000);
    EXPECT_NE(out.find(" scene RoomGame result panel"), std::string::npos);
    EXPECT_EQ(out.find("Autoplay: softlock"), std::string::npos);
    const nlohmann::json save = Save(run.folder / "data");
    EXPECT_GE(save["LevelReached"], 2) << save.dump();
    EXPECT_GE(save["RoomsLevelReached"], 1) << save.dump();
}

TEST(AutoplayRun, ASceneWithNothingToPressForTenMinutesIsReportedAsASoftlock) {
    GameRun run;
    // The advertisement test panel has no button the player knows.
    ASSERT_EQ(run.Start("", "--headless --autoplay --scene AdsTest", 10 * 60 * 60 + 200), 0);
    const std::string out = run.Output();
    EXPECT_NE(out.find("[error] Autoplay: softlock: no scene change, result panel or kill for "
                       "10 minutes of game time in scene AdsTest"),
              std::string::npos)
        << out.substr(out.size() - std::min<size_t>(out.size(), 2000));
}

TEST(AutoplayRun, ALevelThatGoesOnKillingPastTenMinutesIsNoSoftlock) {
    GameRun run;
    // Level 60 with the starting pistol lasts far longer than ten minutes of game time.
    const int status = run.Start("", "--headless --autoplay --seed 1 --level 60 --quit-after-level",
                                 10 * 60 * 60 + 1200);
    const std::string out = run.Output();
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the level is still on when the frames run out";
    EXPECT_EQ(out.find("Autoplay: softlock"), std::string::npos);
    EXPECT_NE(out.find(" -> DEATH"), std::string::npos) << "it kills";
}

TEST(AutoplayRun, GetsThroughTheEnergyLessonByTheHintOverThePlusAndGoesOnToLevelFive) {
    GameRun run;
    lastwall::testing::WriteSavedGame(run.folder / "data", [] {
        lastwall::PlrProfData record = lastwall::testing::ReturningPlayer(4);
        record.isResetTutorialEnergy = false;
        record.Gems = 0;
        return record;
    }());
    ASSERT_EQ(run.Start("", "--headless --autoplay --seed 1 --log-level debug", 1500), 0);
    const std::string out = run.Output();
    // The hint's tap opens the buy window, whose gem offer ends the lesson with its last talk.
    EXPECT_NE(out.find("level_id=4_2"), std::string::npos) << out.substr(0, 3000);
    EXPECT_NE(out.find("Autoplay: frame "), std::string::npos);
    EXPECT_NE(out.find(" scene Playing"), std::string::npos);
}
