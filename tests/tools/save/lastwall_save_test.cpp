// lastwall-save: the save it writes opens as this version's intact save of a returning player,
// and bad options are refused without writing one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/build_paths.h"
#include "support/game_run.h"

namespace {

// Runs the tool through the shell with both output streams sent to `output`. WEXITSTATUS takes the
// exit code out of the wait status that std::system returns. Arguments and paths are not quoted,
// so the shell splits them at spaces.
int RunTool(const std::string& args, const std::filesystem::path& output) {
    const std::string command = lastwall::testing::BinaryDir() + "/lastwall-save " + args + " > " +
                                output.string() + " 2>&1";
    return WEXITSTATUS(std::system(command.c_str()));
}

TEST(LastwallSave, TheGameStartsAtTheHomeScreenOfItsSave) {
    lastwall::testing::GameRun run;
    const auto data = run.folder / "data";
    ASSERT_EQ(RunTool("--data-dir " + data.string() + " --levels 12 --coins 345 --gems 6",
                      run.folder / "tool.txt"),
              0);
    // The tool has to finish first, since the game looks for its save when it starts.
    ASSERT_EQ(run.Start("", "--headless", 120), 0) << run.Output();
    const std::string log = run.LogFile();
    EXPECT_NE(log.find("LoadJsonData::Hashes is ravny"), std::string::npos);
    EXPECT_NE(log.find("SetActiveMenu=True"), std::string::npos) << "the home screen shows";
    EXPECT_EQ(log.find("Playing"), std::string::npos) << "no level starts by itself";
}

TEST(LastwallSave, BadOptionsAreRefusedAndWriteNothing) {
    lastwall::testing::GameRun run;
    const auto data = run.folder / "data";
    const std::string folder = "--data-dir " + data.string();
    // The first and last cases lack a usable data folder; the others name one and add a bad
    // option.
    for (const std::string& args : std::vector<std::string>{
             "--levels 7", folder + " --levels 4", folder + " --coins -1", folder + " --gems many",
             folder + " --pistol-level 7", folder + " --lives 3", "--data-dir"}) {
        // The cases share one folder, so a file written by one would also fail those after it; the
        // trace names the case.
        SCOPED_TRACE(args);
        EXPECT_EQ(RunTool(args, run.folder / "tool.txt"), 2);
        EXPECT_FALSE(std::filesystem::exists(data / "gameData.json"));
    }
}

}  // namespace
