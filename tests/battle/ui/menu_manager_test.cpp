// The battle menu over the real defence scene: the three level starts, the hero hidden by the
// victory, the scene changes with their energy rules, the refund after a win, the loading bar and
// the debug tap lock.
#include <gtest/gtest.h>

#include "battle/state/battle_services.h"
#include "battle/ui/menu_manager.h"
#include "engine/ui/slider.h"
#include "services/ads/ads_manager.h"
#include "support/battle_scene.h"
#include "tests/battle/hero/hero_scene.h"

using namespace lastwall;
using lastwall::testing::BattleScene;
using lastwall::testing::RunModules;

// One frame after the scene starts the battle plays, and the level starts by its road: a new
// game's first battle through the tutorial's lesson, a first attempt through its story dialogue,
// a replay at once.
TEST(MenuManager, EachStartPathSetsPlayingAndTakesItsRoad) {
    // The dialogue is recognised by the text it leaves in the log, so `shown` holds a piece of a
    // log line and not an asset name.
    struct Case {
        const char* name;
        bool firstRun;
        int levelPass, attempts;
        const char* shown;  // the dialogue loaded, or none
    };
    for (const Case& c : {Case{"first run: the lesson", true, 0, 0, "level_id=0_2"},
                          Case{"a first attempt: its dialogue", false, 1, 0, "level_id=1_1"},
                          Case{"a replay: at once", false, 1, 1, nullptr}}) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // The profile is filled in by the callback, because the start path is chosen while the
        // scene is being built; changing it afterwards would come too late. The capture is created
        // first for the same reason.
        BattleScene scene(
            [&] {
                PlrProfData& data = *PlayerProfile::gameData;
                data.firstStartMode = c.firstRun;
                data.LevelReached = c.levelPass;
                // The attempts are indexed by the levels passed, one less than the level played:
                // entry 1 decides whether level 2 opens with its dialogue or at once.
                data.LevelNumberOfAttempts[c.levelPass] = c.attempts;
                // The victory dialogue of the level passed was seen.
                data.LevelBeforeDialog = c.levelPass;
                data.CurrentDialogueId_inLevel = 0;
            },
            c.levelPass + 1, {}, RunModules::Tutorial);
        EXPECT_EQ(scene.battle().State(), GameState::Playing);
        // The state is already Playing during a dialogue, but the level's own start is held back,
        // so StartGame is logged at once for the replay alone.
        EXPECT_EQ(log.Count("StartGame"), c.shown ? 0 : 1);
        if (c.shown) {
            EXPECT_EQ(log.Count(c.shown), 1);
        }
        // That text belongs to the fallback for a scene without the tutorial module. Its absence
        // shows that the module took the dialogue.
        EXPECT_EQ(log.Count("ends at once"), 0);
        EXPECT_EQ(scene.menu().UI->activeSelf(), !c.shown) << "a dialogue hides the HUD";
    }
}

// A scene built without the run's tutorial module ends the battle's dialogues at once with one
// warning, and the level starts, out of first-run mode.
TEST(MenuManager, WithoutTheTutorialModuleADialogueEndsAtOnceAndTheLevelStarts) {
    // Both kinds of start that would open a dialogue are tried. A replay has none to end and would
    // not reach the fallback.
    for (bool firstRun : {true, false}) {
        SCOPED_TRACE(firstRun ? "first run" : "a first attempt");
        engine::LogCapture log;
        // No module argument is passed, which leaves the tutorial out.
        BattleScene scene([&] { PlayerProfile::gameData->firstStartMode = firstRun; });
        EXPECT_EQ(scene.battle().State(), GameState::Playing);
        EXPECT_EQ(log.Count("StartGame"), 1);
        EXPECT_EQ(log.Count("qn4_0_StartLevel"), 1);
        EXPECT_EQ(log.Count("qn4_EndLevelSuccess"), 1);  // sent at every start before a win
        EXPECT_EQ(log.Count("ends at once"), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no tutorial module"));
        // This matters for the first-run case: the flag set by the callback has to be cleared even
        // though no lesson was played.
        EXPECT_FALSE(PlayerProfile::isFirstStartMode());
        EXPECT_TRUE(scene.menu().UI->activeSelf());
    }
}

// The victory panel opens with the hero gone from the wall.
TEST(MenuManager, TheVictoryHidesTheHero) {
    BattleScene scene(lastwall::testing::PistolOnly);
    PlayerController* hero = scene.battle().Player;
    ASSERT_NE(hero, nullptr);
    // The hero must be seen active before the win, or the final check would pass for a hero that
    // was never shown.
    ASSERT_TRUE(hero->gameObject()->activeInHierarchy());
    scene.battle().Victory();
    scene.runtime().RunFrames(3);
    EXPECT_TRUE(scene.menu().VictotyUI->activeSelf());
    EXPECT_FALSE(hero->gameObject()->activeInHierarchy());
}

// The state tells the chosen road at once, while the level or room to play is set only when the
// go-ahead arrives.
TEST(MenuManager, NextLevelTakesTheRoomDetourGoesHomeOrLoadsTheNextLevel) {
    struct Case {
        int levelPass, roomsPassed;
        GameState want;
    };
    for (const Case& c :
         {Case{2, 1, GameState::LoadNextRoomLevel}, Case{3, 1, GameState::GoToMainMenu},
          Case{1, 1, GameState::LoadNextLevel}}) {
        SCOPED_TRACE(::testing::Message()
                     << c.levelPass << " levels, " << c.roomsPassed << " rooms");
        // The scene plays level `levelPass` itself, not the one after it: the profile already
        // counts the level just won, so the next one is `levelPass` + 1.
        BattleScene scene(
            [&] {
                PlayerProfile::gameData->LevelReached = c.levelPass;
                PlayerProfile::gameData->RoomsLevelReached = c.roomsPassed;
            },
            c.levelPass);
        scene.menu().LoadNextLevel();
        EXPECT_EQ(scene.battle().State(), c.want);
        scene.runtime().Step();  // the go-ahead arrives on the next frame
        // The room to play is 1, equal to the number of rooms passed.
        if (c.want == GameState::LoadNextRoomLevel) {
            EXPECT_EQ(PlayerProfile::levelRoomPlaying, 1);
        }
        if (c.want == GameState::LoadNextLevel) {
            EXPECT_EQ(PlayerProfile::levelPlaying, c.levelPass + 1);
        }
    }
}

// With 3 levels passed a restart is free, even at energy 0. With 5 it costs 1: energy 0 sends the
// player home, and 3 becomes 2.
TEST(MenuManager, ARestartChargesEnergyOnceFromTheLevelsThatCostIt) {
    struct Case {
        int levelPass, energy;
        GameState want;
        int energyAfter;
    };
    for (const Case& c :
         {Case{3, 0, GameState::ReloadLevel, 0}, Case{5, 0, GameState::GoToMainMenu, 0},
          Case{5, 3, GameState::ReloadLevel, 2}}) {
        SCOPED_TRACE(::testing::Message() << c.levelPass << " levels, energy " << c.energy);
        BattleScene scene(
            [&] {
                PlayerProfile::gameData->LevelReached = c.levelPass;
                engine::Prefs::SetInt("EnergyCount", c.energy);
            },
            c.levelPass + 1);
        scene.menu().RestarLevel();
        // No frame runs between the two presses, so the first change is still pending. If the
        // second press were charged too, energy 3 would end at 1 and not at 2.
        scene.menu().RestarLevel();  // a second press while the change waits
        EXPECT_EQ(scene.battle().State(), c.want);
        EXPECT_EQ(engine::Prefs::GetInt("EnergyCount"), c.energyAfter);
    }
}

TEST(MenuManager, AWinRefundsTheLevelsEnergyUpToTheMaximum) {
    struct Case {
        int levelPassBefore, energy, want;
    };
    // With 6 levels passed, a stored 2 gains the one point back and becomes 3, while 5 is already
    // the maximum and stays there.
    for (const Case& c : {Case{6, 5, 5}, Case{6, 2, 3}, Case{3, 2, 0}}) {
        SCOPED_TRACE(::testing::Message() << "energy " << c.energy);
        BattleScene scene(
            [&] {
                PlayerProfile::gameData->LevelReached = c.levelPassBefore;
                engine::Prefs::SetInt("EnergyCount", c.energy);
            },
            c.levelPassBefore + 1);
        scene.battle().Victory();
        scene.runtime().RunFrames(3);
        EXPECT_EQ(engine::Prefs::GetInt("EnergyCount"), c.want);
    }
}

// The two values sit on either side of the limit. After 3 levels the button leaves for the main
// menu directly; after 4 it opens the window and the battle stays in Playing until the player
// answers.
TEST(MenuManager, TheGiveUpButtonAsksOnlyWhereLevelsCostEnergy) {
    for (int levelPass : {3, 4}) {
        BattleScene scene([&] { PlayerProfile::gameData->LevelReached = levelPass; },
                          levelPass + 1);
        scene.menu().But_OpenConfirmWindow();
        EXPECT_EQ(scene.menu().UI_ConfirmGiveUpWindow->activeSelf(), levelPass == 4);
        EXPECT_EQ(scene.battle().State(),
                  levelPass == 4 ? GameState::Playing : GameState::GoToMainMenu);
    }
}

TEST(MenuManager, TheLoadingBarMovesHalfItsLengthASecondAndTwiceAsFastNearTheEnd) {
    EXPECT_FLOAT_EQ(MenuManagerGeneral::LoadingBarStep(0, 0.45f, 10), 0.5f);
    float shown = 0;
    // At half a length per second, 59 frames of 1/60 s add up to about 0.492, just short of the
    // target.
    for (int frame = 0; frame < 59; ++frame)
        shown = MenuManagerGeneral::LoadingBarStep(shown, 0.45f, 1 / 60.0f);
    EXPECT_LT(shown, 0.5f);
    // The faster rate depends on the progress and not on the length shown: 0.81 aims at 0.9, and a
    // bar still at 0.2 gains 0.1 in 0.1 s.
    EXPECT_FLOAT_EQ(MenuManagerGeneral::LoadingBarStep(0.2f, 0.81f, 0.1f), 0.3f);
    EXPECT_FLOAT_EQ(MenuManagerGeneral::LoadingBarStep(0.95f, 0.9f, 1), 1);
}

// The pause sets the time scale to 0, so a bar driven by scaled time would stand still through the
// whole change.
TEST(MenuManager, TheLoadingBarFillsAfterAChangeFromThePausePanel) {
    BattleScene scene;
    scene.menu().Pause();
    ASSERT_EQ(engine::Time::timeScale(), 0);
    // The handle turns empty when the old scene's slider is destroyed, which ends the loop below;
    // a raw pointer would dangle.
    engine::Handle<engine::Slider> bar = scene.menu().slider;
    scene.menu().RestarLevelProceed();
    float shown = 0;
    for (int frame = 0; frame < 60 && bar; ++frame) {
        // The value is read before the step because the step may destroy the bar. `shown`
        // therefore keeps the last length seen.
        shown = bar->value();
        scene.runtime().Step();
    }
    EXPECT_GT(shown, 0);  // the old scene's bar moved before the new scene replaced it
}

// 30 kills of 20 would give 1.5 and are held to 1. A level with a total of 0 reads 0, with no
// division by zero.
TEST(MenuManager, KillProgressIsHeldToTheLevelsTotal) {
    EXPECT_FLOAT_EQ(MenuManager::KillProgress(30, 20), 1);
    EXPECT_FLOAT_EQ(MenuManager::KillProgress(5, 20), 0.25f);
    EXPECT_FLOAT_EQ(MenuManager::KillProgress(3, 0), 0);
}

TEST(MenuManager, TheTapLockTogglesTheDebugFinishButtons) {
    BattleScene scene;
    MenuManager& menu = scene.menu();
    // The title taps come first, then the shadow taps. The counts live in the menu and carry over
    // from one call to the next.
    auto tap = [&](int title, int shadow) {
        for (int i = 0; i < title; ++i) menu.ButtonPauseTtlOnclick();
        for (int i = 0; i < shadow; ++i) menu.ButtonPauseShadowOnclick();
    };
    tap(MenuManager::kDebugTitleTaps, MenuManager::kDebugShadowTaps);
    EXPECT_FALSE(menu.ButtonsFinishLevel->activeSelf());
    // The exact counts alone do not open the lock; it takes this one further press on the shadow,
    // which is why the later calls add 1 to the shadow taps.
    menu.ButtonPauseShadowOnclick();
    EXPECT_TRUE(menu.ButtonsFinishLevel->activeSelf());
    // The switch is also kept in the profile, so the panel and the saved flag have to agree.
    EXPECT_TRUE(PlayerProfile::debugButtonsFinishLevel());
    tap(MenuManager::kDebugTitleTaps + 1, MenuManager::kDebugShadowTaps + 1);
    EXPECT_TRUE(menu.ButtonsFinishLevel->activeSelf());  // a wrong count does nothing
    PlrRemoteSettings::allowDebugPanel = false;
    tap(0, 0);
    // The title count is cleared so that the next call makes exactly the right number of title
    // taps. The buttons would toggle off if the remote setting did not block them.
    menu.countClickButtonTtl = 0;
    tap(MenuManager::kDebugTitleTaps, MenuManager::kDebugShadowTaps + 1);
    EXPECT_TRUE(menu.ButtonsFinishLevel->activeSelf());
    // The setting is static and is put back for the tests that follow.
    PlrRemoteSettings::allowDebugPanel = true;
}

TEST(MenuManager, WithoutAnAdvertisementModuleTheGoAheadComesOnTheNextFrame) {
    BattleScene scene;
    int goAheads = 0;
    // The address of the local counter serves as the owner key. The event is static and the
    // handler refers to that local, so it has to be removed before the test returns; the checks in
    // between are EXPECTs, which do not leave early.
    AdsManager::OnInterstitialAdSuccess.Add([&](GameState) { ++goAheads; }, &goAheads);
    engine::LogCapture log;
    BattleServices::ShowNormalAd(GameState::GoToGameOverWin);
    // The go-ahead must not arrive inside the call itself, so that callers can finish their own
    // work first.
    EXPECT_EQ(goAheads, 0);
    scene.runtime().Step();
    EXPECT_EQ(goAheads, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no advertisement module"));
    AdsManager::OnInterstitialAdSuccess.RemoveOwner(&goAheads);
}

TEST(MenuManager, AStoredNegativeEnergyReadsZero) {
    BattleScene scene([] { engine::Prefs::SetInt("EnergyCount", -3); });
    // The capture begins once the scene is up, so the warning found is the one logged by this
    // reading and not by an earlier one during loading.
    engine::LogCapture log;
    EXPECT_EQ(scene.menu().GetEnergy(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is negative"));
}
