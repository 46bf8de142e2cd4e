#include <gtest/gtest.h>

#include "support/game_run.h"

using lastwall::testing::DistinctColours;
using lastwall::testing::GameRun;

TEST(EndToEnd, WindowRunUnderXvfbWritesAScreenshotThatIsNotBlank) {
    ASSERT_EQ(std::system("command -v xvfb-run > /dev/null"), 0)
        << "xvfb-run is missing: scripts/deps.sh installs it";
    GameRun run;
    ASSERT_EQ(run.Start(lastwall::testing::XvfbPrefix(), ""), 0) << run.Output();
    ASSERT_TRUE(std::filesystem::exists(run.shot()));
    EXPECT_GT(DistinctColours(run.shot()), 1) << "the picture is one colour";
}

TEST(EndToEnd, HeadlessRunDrawsItsScreenshotWithoutADisplay) {
    GameRun run;
    ASSERT_EQ(run.Start("env -u DISPLAY", "--headless"), 0) << run.Output();
    EXPECT_GT(DistinctColours(run.shot()), 1);
}
