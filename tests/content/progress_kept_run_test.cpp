// Progress survives the end of the game, in runs of the game program: a purchase just before
// the run ends, and the home screen's energy lesson left half-way or ended inside.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/game_process.h"
#include "support/game_run.h"
#include "support/saved_game.h"

namespace {

const char* const kContinue = "/DialogueCanvas/DialoguePanel/TextBox/ContinueButton";
const char* const kAddEnergy = "/EnergyManager/EnergyBar/_addEnergyButton";
const char* const kCloseEnergy = "/EnergyManager/_winBuyEnergy/Panel/ButtonClose";
const char* const kShop = "/HomeMenu$$/SafeArea/MenuScene/MainMenuUI/BtnShop";
const char* const kUpgradePistol =
    "/HomeMenu$$/SafeArea/MenuScene/ShopUI/Panels/_ShopGuns/Cards/Content/WeaponCard0/"
    "ButtonUpgrade";

// A played game offline: `levels` levels passed, 1000 coins, the pistol once upgraded; the
// energy lesson not yet run.
void WritePlayedGame(const std::filesystem::path& data, int levels) {
    lastwall::PlrProfData saved = lastwall::testing::ReturningPlayer(levels, 2);
    saved.isResetTutorialEnergy = false;
    saved.Coins = 1000;
    saved.playerWeapons.at(0).itemUpLevel = 1;
    lastwall::testing::WriteSavedGame(data, saved);
    std::ofstream(data / "services.json") << R"({"network":"offline"})";
}

nlohmann::json SavedRecord(const std::filesystem::path& data) {
    std::ifstream save(data / "gameData.json");
    std::string line;
    std::getline(save, line);
    return nlohmann::json::parse(line);
}

std::string WriteScript(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
    return file.string();
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

}  // namespace

// The pistol upgrade (250 coins) costs at 5 levels passed; the run ends half a second later, by
// its last frame or by a signal sent once the log shows the purchase.
TEST(ProgressKept, APurchaseHalfASecondBeforeTheEndIsSaved) {
    for (const char* end : {"frames", "SIGTERM", "SIGINT"}) {
        SCOPED_TRACE(end);
        lastwall::testing::GameRun run;
        const auto data = run.folder / "data";
        WritePlayedGame(data, 5);
        const std::string script =
            WriteScript(run.folder / "in.txt",
                        std::string("300 click ") + kShop + "\n400 click " + kUpgradePistol + "\n");
        if (std::string(end) == "frames") {
            ASSERT_EQ(run.Start("", "--headless --input " + script, 430), 0) << run.Output();
        } else {
            lastwall::testing::GameProcess game(
                {"--headless", "--data-dir", data.string(), "--input", script});
            ASSERT_TRUE(game.WaitForLog(data / "log.txt", "SavedCoins new value=750", 1));
            const int status = game.Signal(std::string(end) == "SIGTERM" ? SIGTERM : SIGINT);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            EXPECT_NE(run.LogFile().find(" received; the run ends"), std::string::npos);
        }
        const nlohmann::json saved = SavedRecord(data);
        EXPECT_EQ(saved["Coins"], 750);
        EXPECT_EQ(saved["playerWeapons"][0]["itemUpLevel"], 2);
    }
}

// The energy lesson left where it waits for energy: the hint opened the energy window, which the
// player closed without buying, then upgraded the pistol in the shop and quit half a second
// later. The upgrade is kept, and the next start ends the lesson instead of leaving it stuck.
TEST(ProgressKept, ALessonLeftHalfWayHoldsNothingBackAndEndsAtTheNextStart) {
    lastwall::testing::GameRun run;
    const auto data = run.folder / "data";
    WritePlayedGame(data, 4);
    const std::string leave = WriteScript(
        run.folder / "leave.txt", std::string("400 click ") + kContinue + "\n520 click " +
                                      kAddEnergy + "\n600 click " + kCloseEnergy + "\n680 click " +
                                      kShop + "\n760 click " + kUpgradePistol + "\n");
    ASSERT_EQ(run.Start("", "--headless --input " + leave, 790), 0) << run.Output();
    ASSERT_NE(run.LogFile().find("TutStep10_Level4_HideDialogAndWaitReward"), std::string::npos)
        << "the lesson did not reach its wait for energy";
    nlohmann::json saved = SavedRecord(data);
    EXPECT_EQ(saved["Coins"], 750);
    EXPECT_EQ(saved["playerWeapons"][0]["itemUpLevel"], 2);
    EXPECT_EQ(saved["Gems"], 21);

    std::filesystem::remove(data / "log.txt");
    const std::string open =
        WriteScript(run.folder / "open.txt", std::string("400 click ") + kAddEnergy + "\n");
    ASSERT_EQ(run.Start("", "--headless --input " + open, 600), 0) << run.Output();
    const std::string log = run.LogFile();
    EXPECT_NE(log.find("lesson 4 was left at its dialogue 1; it ends here"), std::string::npos);
    // The energy window no longer ends a dialogue that never started.
    EXPECT_EQ(log.find("End of dialogue"), std::string::npos);
    EXPECT_EQ(log.find("StartTutorDialogue"), std::string::npos);
    saved = SavedRecord(data);
    EXPECT_EQ(saved["CurrentTutorial"], -100);
    EXPECT_EQ(saved["CurrentDialogueId_inTutorial"], -100);
    EXPECT_EQ(saved["Coins"], 750);
    EXPECT_EQ(saved["Gems"], 21);
}

// A game ended while the lesson's first dialogue is up keeps the file from before the lesson, so
// the next start runs the whole lesson again and grants its gems once.
TEST(ProgressKept, AGameEndedInsideTheLessonBringsItBackWhole) {
    lastwall::testing::GameRun run;
    const auto data = run.folder / "data";
    WritePlayedGame(data, 4);
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        std::filesystem::remove(data / "log.txt");
        ASSERT_EQ(run.Start("", "--headless", 380), 0) << run.Output();
        const std::string log = run.LogFile();
        EXPECT_EQ(Count(log, "StartTutorDialogue1 _todo_after=TutStep10_Level4_ShowEnergyPanel"),
                  1);
        EXPECT_NE(log.find("SavedGems new value=21"), std::string::npos);
        EXPECT_NE(log.find("comes back whole"), std::string::npos);
        const nlohmann::json saved = SavedRecord(data);
        EXPECT_EQ(saved["Gems"], 0);
        EXPECT_EQ(saved["isResetTutorialEnergy"], false);
        EXPECT_EQ(saved["CurrentTutorial"], -100);
    }
}
