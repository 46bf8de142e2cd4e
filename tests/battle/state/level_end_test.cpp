// The end of a level won around a fall of the wall, in the real defence scene with its waves:
// the victory shows alone, without the continue window, its report or the countdown's defeat.
#include <gtest/gtest.h>

#include "battle/enemies/the_fortrest.h"
#include "battle/waves/wave_scene.h"
#include "support/log_capture.h"

using namespace lastwall;
using lastwall::testing::Group;
using lastwall::testing::LogCapture;
using lastwall::testing::Wave;
using lastwall::testing::WaveScene;

namespace {

struct Watch {
    WaveScene& scene;
    bool windowShown = false;
    bool windowOverVictory = false;

    void RunSeconds(float seconds) {
        MenuManager& menu = scene.battle.menu();
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            scene.battle.runtime().Step();
            const bool window = menu.WindowContinueGO->activeInHierarchy();
            windowShown = windowShown || window;
            windowOverVictory = windowOverVictory || (window && menu.VictotyUI->activeSelf());
        }
    }
    void FallOfTheWall() {
        auto* wall = engine::FindObjectOfType<TheFortrest>();
        wall->TakeDamage(1e6f, {}, {}, nullptr, BODYPART::NONE, nullptr, WEAPON_EFFECT::NONE);
    }
};

}  // namespace

TEST(LevelEnd, AWinAroundAFallOfTheWallShowsTheVictoryAlone) {
    struct Case {
        const char* name;
        void (*play)(Watch&, SmartEnemyGrounded* last);
        // The window opened before the level was won, and closes with the win.
        bool windowBeforeTheWin;
    };
    const Case cases[] = {
        {"the wall falls 3 s after the last kill, 1 s before the victory",
         [](Watch& watch, SmartEnemyGrounded* last) {
             WaveScene::KillAll();
             EXPECT_EQ(last->enemyState, ENEMYSTATE::DEATH);
             watch.RunSeconds(3);
             watch.FallOfTheWall();
         },
         false},
        {"the debug finish 0.5 s into the offer",
         [](Watch& watch, SmartEnemyGrounded*) {
             watch.FallOfTheWall();
             watch.RunSeconds(0.5f);
             watch.scene.battle.battle().Victory();
         },
         false},
        {"a burn tick kills the last enemy while the window counts down",
         [](Watch& watch, SmartEnemyGrounded* last) {
             last->currentHealth = 5;
             last->DoBurning(1000, 10, nullptr, 3.5f);  // its first tick 3.5 s from now
             watch.RunSeconds(0.5f);
             watch.FallOfTheWall();
             watch.RunSeconds(2.5f);
             EXPECT_TRUE(watch.scene.battle.menu().WindowContinueGO->activeInHierarchy());
             watch.RunSeconds(1);
             EXPECT_EQ(last->enemyState, ENEMYSTATE::DEATH);
             EXPECT_FALSE(watch.scene.battle.menu().WindowContinueGO->activeInHierarchy())
                 << "the window closes with the last kill";
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        WaveScene scene({Wave({Group(0, 1)}, 1, 1)});
        Watch watch{scene};
        watch.RunSeconds(7);
        ASSERT_EQ(WaveScene::Alive().size(), 1u);
        c.play(watch, WaveScene::Alive().front());
        watch.RunSeconds(10);  // past the countdown the window would have run
        EXPECT_EQ(scene.battle.listener->successes, 1);
        EXPECT_EQ(scene.battle.listener->gameOvers, 0);
        EXPECT_EQ(scene.battle.battle().State(), GameState::Success);
        EXPECT_TRUE(scene.battle.menu().VictotyUI->activeSelf());
        EXPECT_EQ(watch.windowShown, c.windowBeforeTheWin);
        EXPECT_FALSE(watch.windowOverVictory);
        EXPECT_EQ(log.Count("event qn5_EndLevelContinue"), 0);
        EXPECT_EQ(log.Count("event qn5_EndLevelFailure"), 0);
    }
}

// The offer that ends in a continue or a defeat reports itself once, with the play time of the
// fall.
TEST(LevelEnd, TheOfferIsReportedOnceItEndsInAContinueOrADefeat) {
    for (bool continued : {true, false}) {
        SCOPED_TRACE(continued ? "continued" : "lost");
        LogCapture log;
        WaveScene scene({Wave({Group(0, 1)}, 1, 1)});
        Watch watch{scene};
        watch.RunSeconds(7);
        watch.FallOfTheWall();
        watch.RunSeconds(2);
        EXPECT_EQ(log.Count("event qn5_EndLevelContinue"), 0) << "not while the offer is open";
        if (continued) {  // as the window's free continue does
            scene.battle.menu().ClosePreGameOver();
            scene.battle.battle().AddHealth(50);
        }
        watch.RunSeconds(7);  // the countdown has run out
        EXPECT_EQ(log.Count("event qn5_EndLevelContinue"), 1);
        EXPECT_EQ(log.Count("event qn5_EndLevelFailure"), continued ? 0 : 1);
        EXPECT_EQ(scene.battle.listener->gameOvers, continued ? 0 : 1);
    }
}
