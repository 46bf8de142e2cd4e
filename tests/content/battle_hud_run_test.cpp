// Level 2 played from the splash with a held finger, lifted three times to tap the pistol's slot:
// the HUD marks the wave boundary, each tap on the chosen slot reloads, and the level is won.
#include <gtest/gtest.h>

#include <string>

#include "support/game_run.h"

namespace {
int Count(const std::string& text, const std::string& fragment) {
    int count = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++count;
    return count;
}
}  // namespace

TEST(BattleHudRun, TheHeldFingerAndTheSlotTapsWinLevelTwo) {
    lastwall::testing::GameRun run;
    ASSERT_EQ(run.Start("env -u DISPLAY",
                        "--headless --level 2 --log-level debug --input " LASTWALL_SOURCE_DIR
                        "/tests/data/hero_hold_level2_slots.txt",
                        5400),
              0)
        << run.Output();
    const std::string out = run.Output();
    EXPECT_EQ(Count(out, "ButSelectSlot3: stateSlot="), 3);
    EXPECT_GE(Count(out, "SpawnObjectsOnProgressBar::_EnemyVavesCount["), 1);
    EXPECT_EQ(Count(out, "GameManager Victory"), 1);
}
