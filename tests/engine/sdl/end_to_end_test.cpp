/*
 * Runs the whole game as a separate process, in a window under a virtual display or headless, and
 * judges it by what it leaves behind: exit status, screenshot, terminal output and log file. Each
 * run has its own GameRun, whose Start must return 0 before the results are examined.
 */
#include <gtest/gtest.h>

#include "support/game_run.h"

using lastwall::testing::DistinctColours;
using lastwall::testing::GameRun;

TEST(EndToEnd, WindowRunUnderXvfbWritesAScreenshotThatIsNotBlank) {
    // The shell's lookup returns 0 only when the command is found, so a missing tool fails here
    // with a hint on installing it.
    ASSERT_EQ(std::system("command -v xvfb-run > /dev/null"), 0)
        << "xvfb-run is missing: scripts/deps.sh installs it";
    GameRun run;
    ASSERT_EQ(run.Start(lastwall::testing::XvfbPrefix(), ""), 0) << run.Output();
    // Stops here if no file was written, so that is not mistaken for a blank picture.
    ASSERT_TRUE(std::filesystem::exists(run.shot()));
    EXPECT_GT(DistinctColours(run.shot()), 1) << "the picture is one colour";
}

TEST(EndToEnd, HeadlessRunDrawsItsScreenshotWithoutADisplay) {
    GameRun run;
    // Removing DISPLAY from the environment proves that the run does not lean on the display of
    // the machine at hand.
    ASSERT_EQ(run.Start("env -u DISPLAY", "--headless"), 0) << run.Output();
    EXPECT_GT(DistinctColours(run.shot()), 1);
}

// The terminal of a window run shows warnings and errors only, log.txt every line; --log-level
// sets both; a headless run prints every line as before.
TEST(EndToEnd, TerminalAndLogFileKeepTheirLevels) {
    struct Case {
        bool window;
        std::string args;
        bool debugOnTerminal;
        bool debugInFile;
    };
    const Case cases[] = {
        {true, "", false, true},
        {true, "--log-level debug", true, true},
        {true, "--log-level error", false, false},
        {false, "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.window ? "window " : "headless ") + c.args);
        GameRun run;
        const std::string prefix = c.window ? lastwall::testing::XvfbPrefix() : "env -u DISPLAY";
        ASSERT_EQ(run.Start(prefix, (c.window ? "" : "--headless ") + c.args, 30), 0)
            << run.Output();
        const std::string file = run.LogFile();
        // Only the presence of the debug tag is compared, once for each destination, so a case
        // passes only if both match.
        EXPECT_EQ(run.Output().find("[debug]") != std::string::npos, c.debugOnTerminal);
        EXPECT_EQ(file.find("[debug]") != std::string::npos, c.debugInFile);
    }
}
