// What a player sees on starting the game: the splash while the home scene loads, then the home
// scene, in a real window under a virtual display.
#include <gtest/gtest.h>

#include "support/game_run.h"

using lastwall::testing::DistinctColours;
using lastwall::testing::GameRun;

TEST(StartupScreens, TheSplashMidLoadThenTheHomeScene) {
    GameRun splash, home;
    ASSERT_EQ(splash.Start(lastwall::testing::XvfbPrefix(), "", 20), 0) << splash.Output();
    ASSERT_EQ(home.Start(lastwall::testing::XvfbPrefix(), "", 360), 0) << home.Output();
    EXPECT_GT(DistinctColours(splash.shot()), 8);
    EXPECT_GT(DistinctColours(home.shot()), 8);
    EXPECT_NE(splash.LogFile().find("FlashScene::LoadScene AsyncFlash = Menu"), std::string::npos);
    EXPECT_NE(home.LogFile().find("scene 'Menu' loaded"), std::string::npos) << home.LogFile();
}
