// Runs where nothing is wrong log nothing a maintainer would have to act on: expected states
// (offline, a default kept, a level without a dialogue) are debug lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/build_paths.h"
#include "support/game_run.h"

using lastwall::testing::GameRun;

namespace {
// The lines of `text` that are warnings or errors.
std::string Faults(const std::string& text) {
    std::istringstream in(text);
    std::string faults;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("[warning]", 0) == 0 || line.rfind("[error]", 0) == 0) faults += line + "\n";
    return faults;
}

void WriteServices(const GameRun& run, const std::string& json) {
    std::filesystem::create_directories(run.folder / "data");
    std::ofstream(run.folder / "data" / "services.json") << json;
}

const std::string kHold = lastwall::testing::SourceDir() + "/tests/data/hero_hold_level1.txt";
}  // namespace

// A new game's start, offline and online, and level 1 played to its victory by the hold script.
TEST(QuietRun, ACleanStartAndALevelPlayedLogNoWarningOrError) {
    struct Case {
        const char* network;
        std::string args;
        int frames;
        const char* reached;  // a line of the log that shows the run got there
    };
    const Case cases[] = {
        {"offline", "", 900, "scene 'Menu' loaded"},
        {"online", "", 900, "scene 'Menu' loaded"},
        {"offline", "--level 1 --quit-after-level --input " + kHold, 20000, "GameManager Victory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.network) + " " + c.args);
        GameRun run;
        WriteServices(run, std::string(R"({"network":")") + c.network + "\"}");
        ASSERT_EQ(run.Start("env -u DISPLAY", "--headless --log-level debug " + c.args, c.frames),
                  0)
            << Faults(run.LogFile());
        EXPECT_NE(run.LogFile().find(c.reached), std::string::npos);
        EXPECT_EQ(Faults(run.LogFile()), "");
    }
}

// A window run's terminal shows nothing on a clean start; without a sound card only the game's
// own line says that it runs without sound.
TEST(QuietRun, AWindowStartPrintsNothingButAMissingSoundCard) {
    GameRun run;
    WriteServices(run, R"({"network":"offline"})");
    ASSERT_EQ(run.Start(lastwall::testing::XvfbPrefix() + " env -u SDL_AUDIODRIVER", "", 600), 0)
        << run.Output();
    const std::string out = run.Output();
    const bool quiet = out.empty() || (out.rfind("[warning] Audio: no sound device", 0) == 0 &&
                                       out.find('\n') == out.size() - 1);
    EXPECT_TRUE(quiet) << out;
}
