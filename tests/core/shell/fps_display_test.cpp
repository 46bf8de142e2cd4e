// The frame-time line at the top left of every screen stays readable on a dark scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "support/game_run.h"

using lastwall::testing::GameRun;
using lastwall::testing::Picture;

// Level 1 opens under the dimmed lesson: the line's strip shows mostly a light plate with dark
// text on it.
TEST(FPSDisplay, TheLineIsDarkTextOnALightPlateOverADarkScene) {
    GameRun run;
    ASSERT_EQ(run.Start("env -u DISPLAY", "--headless --level 1", 400), 0) << run.Output();
    const Picture shot(run.shot());
    ASSERT_TRUE(shot.ok());
    auto luminance = [](std::array<int, 3> c) { return (c[0] * 3 + c[1] * 6 + c[2]) / 10; };
    std::map<int, int> counts;  // pixels of each luminance in the strip of the line
    for (int y = shot.height() - 16; y < shot.height() - 2; ++y)
        for (int x = 2; x < 300; ++x) ++counts[luminance(shot.At(x, y))];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto a, auto b) { return a.second < b.second; });
    EXPECT_GT(most->first, 180) << "the strip's usual shade";
    EXPECT_LT(counts.begin()->first, 90) << "the darkest text";
}
