// Level 1 in a window under a virtual display, played by the hero's hold script.
#include <gtest/gtest.h>

#include "support/build_paths.h"
#include "support/game_run.h"

using lastwall::testing::DistinctColours;
using lastwall::testing::GameRun;

// The last frame shows the wall, the enemies, the hero firing and the HUD: a picture of many
// colours, with the log proving enemies walked in and the pistol fired.
TEST(BattleWindow, TheHoldScriptPlaysLevelOneInAWindowAndItsPictureIsNotBlank) {
    ASSERT_EQ(std::system("command -v xvfb-run > /dev/null"), 0)
        << "xvfb-run is missing: scripts/deps.sh installs it";
    GameRun run;
    const int status = run.Start(
        "SDL_AUDIODRIVER=dummy " + lastwall::testing::XvfbPrefix(),
        "--level 1 --input " + lastwall::testing::SourceDir() + "/tests/data/hero_hold_level1.txt",
        1500);
    ASSERT_EQ(status, 0) << run.Output();
    ASSERT_TRUE(std::filesystem::exists(run.shot()));
    EXPECT_GE(DistinctColours(run.shot()), 32) << "the picture is nearly blank";
    const std::string log = run.LogFile();
    EXPECT_NE(log.find("LevelEnemyManager::SpawnWaveEnemy::"), std::string::npos);
    EXPECT_NE(log.find("PlaySound clip=weapon0_shoot"), std::string::npos);
    EXPECT_NE(log.find("PlaySound clip=zombie_hit"), std::string::npos);
    if (const char* keep = std::getenv("LASTWALL_KEEP_SHOT"))
        std::filesystem::copy_file(run.shot(), keep,
                                   std::filesystem::copy_options::overwrite_existing);
}

// In an 800 x 600 window the 16:9 screen shows between bars above and below it: the scripted
// finger comes through the window's own touch events and still lands on the pause button, and
// the screenshot holds the whole window, bars and all.
TEST(BattleWindow, AFingerOnThePauseButtonOfALetterboxedWindowOpensThePausePanel) {
    GameRun run;
    const int status = run.Start("SDL_AUDIODRIVER=dummy " + lastwall::testing::XvfbPrefix(),
                                 "--window-size 800x600 --level 1 --input " +
                                     lastwall::testing::SourceDir() + "/tests/data/tap-pause.input",
                                 560);
    ASSERT_EQ(status, 0) << run.Output();
    const std::string log = run.LogFile();
    EXPECT_NE(log.find("Window: 800x600 showing the 1280x720 screen"), std::string::npos);
    EXPECT_NE(log.find("MenuManagerGeneral:: Pause timeScale="), std::string::npos);
    EXPECT_NE(log.find("MySetActive::PauseUI set=True"), std::string::npos);
    SDL_Surface* shot = IMG_Load(run.shot().c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 800);
    EXPECT_EQ(shot->h, 600);
    SDL_FreeSurface(shot);
}
