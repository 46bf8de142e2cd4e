// The battle manager's state machine over the real defence scene: the level start, the continue
// offer rule, victory and defeat, the continue and the go-ahead of the interstitial gate.
#include <gtest/gtest.h>

#include <string>

#include "battle/enemies/the_fortrest.h"
#include "battle/state/battle_services.h"
#include "battle/state/game_manager.h"
#include "services/ads/ads_manager.h"
#include "support/battle_scene.h"

using namespace lastwall;
using lastwall::testing::BattleScene;

TEST(GameManager, TheLevelStartCountsTriesAndPlaysThreeSecondsLater) {
    struct Case {
        const char* name;
        int levelPass, currentLevelPlay, tries, allTries;
        int wantCurrent, wantTries, wantAllTries;
    };
    // With 2 levels passed the level to play is 3. If it is already current, both counts rise, 4
    // to 5 and 9 to 10; if the current one is still 2, the tries restart at 1 and the total stays.
    for (const Case& c : {Case{"a retry of the current level", 2, 3, 4, 9, 3, 5, 10},
                          Case{"the first start of a new level", 2, 2, 4, 9, 3, 1, 9}}) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        BattleScene scene(
            [&] {
                // Filled in by the callback given to the scene, because the level has already
                // started when the constructor returns.
                PlayerProfile::gameData->LevelReached = c.levelPass;
                PlayerProfile::gameData->CurrentLevelPlay = c.currentLevelPlay;
                PlayerProfile::gameData->CurrentLevelTryCount = c.tries;
                PlayerProfile::gameData->AllLevelsTryCount = c.allTries;
                PlayerProfile::gameData->CurrentLevelBuyContinue = 2;
            },
            c.levelPass + 1);
        EXPECT_EQ(scene.battle().State(), GameState::Playing);
        EXPECT_EQ(PlayerProfile::CurrentLevelPlay(), c.wantCurrent);
        EXPECT_EQ(PlayerProfile::CurrentLevelTryCount(), c.wantTries);
        EXPECT_EQ(PlayerProfile::AllLevelsTryCount(), c.wantAllTries);
        EXPECT_TRUE(log.Contains("StartGame"));
        EXPECT_EQ(log.Count("qn4_EndLevelSuccess"), 0);  // levels have been passed
        EXPECT_EQ(scene.listener->plays, 0);
        // The listeners hear of play 3 s after the start: not yet at 2.9 s, once at 3.1 s.
        scene.RunSeconds(2.9f);
        EXPECT_EQ(scene.listener->plays, 0);
        scene.RunSeconds(0.2f);
        EXPECT_EQ(scene.listener->plays, 1);
    }
}

TEST(GameManager, ASecondStartRegistersNobodyTwice) {
    BattleScene scene;
    const size_t registered = scene.battle().listeners.size();
    // The scene has already started the level once, so this is the second start.
    scene.battle().StartGame();
    EXPECT_EQ(scene.battle().listeners.size(), registered);
    // Long enough for the delayed play call of both starts to arrive.
    scene.RunSeconds(3.5f);
    EXPECT_EQ(scene.listener->plays, 2);  // one per start
}

// The offer rule: a player who cannot pay gems gets no offer from levelShowGemContinue on,
// except on every howOfftenShowAdsContinue-th defeat of the run.
TEST(GameManager, TheWallsFallOpensTheOfferOrLosesAtOnce) {
    // "every" is the pacing between offers made without gems; "earlierDefeats" is the run's count
    // before this fall.
    struct Case {
        const char* name;
        int gems, levelPass, every, earlierDefeats;
        bool offer;
    };
    // The price is 15 gems. With 14 and a pacing of 2, the first defeat makes the count 1 and
    // loses at once, while the second makes it 2 and gets the offer. With 3 levels passed instead
    // of 4 the offer comes even without gems. A pacing of 0 gives no offer on the second defeat
    // either.
    const Case cases[] = {
        {"15 gems pay the price", 15, 4, 2, 0, true},
        {"14 gems, first defeat", 14, 4, 2, 0, false},
        {"14 gems, second defeat", 14, 4, 2, 1, true},
        {"15 gems, second defeat", 15, 4, 2, 1, true},
        {"pacing 0 never counts", 0, 4, 0, 1, false},
        {"below the gem level", 0, 3, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlrRemoteSettings::howOfftenShowAdsContinue = c.every;
        BattleScene scene([&] { PlayerProfile::gameData->LevelReached = c.levelPass; },
                          c.levelPass + 1);
        // Set once the scene is up and before the fall, which adds one to it.
        PlayerProfile::countGameOver = c.earlierDefeats;
        scene.FallWithGems(c.gems);
        // The fall counts as a defeat whether or not the offer opens.
        EXPECT_EQ(PlayerProfile::countGameOver, c.earlierDefeats + 1);
        // An offer pauses the battle and leaves the result open; without one the battle is lost at
        // once. The listeners hear one of the two, never both.
        EXPECT_EQ(scene.battle().State(), c.offer ? GameState::Pause : GameState::GameOver);
        EXPECT_EQ(scene.listener->pauses, c.offer ? 1 : 0);
        EXPECT_EQ(scene.listener->gameOvers, c.offer ? 0 : 1);
        EXPECT_EQ(scene.battle().IsContinueOfferOpen(), c.offer);
    }
    // The pacing is static and outlives this test, so later tests get 1 again.
    PlrRemoteSettings::howOfftenShowAdsContinue = 1;
}

TEST(GameManager, AContinueRestoresTheWallAndReportsTheSecondsTheOfferHeldPlay) {
    BattleScene scene;
    auto* wall = engine::FindObjectOfType<TheFortrest>();
    ASSERT_NE(wall, nullptr);
    scene.battle().AddHealth(50);  // no offer open: nothing happens
    EXPECT_FLOAT_EQ(wall->currentHealth, 1000);
    // Still the listener's -1, so no continue has been reported to it.
    EXPECT_FLOAT_EQ(scene.listener->lastSpendTime, -1);

    // The damage equals the wall's full health of 1000, so this one hit brings it down and opens
    // the offer.
    wall->TakeDamage(1000, {}, {}, nullptr, BODYPART::NONE, nullptr, WEAPON_EFFECT::NONE);
    EXPECT_EQ(scene.battle().State(), GameState::Pause);
    // The rewarded continue: the countdown stops before the advertisement, which pays later.
    scene.RunSeconds(2);
    scene.menu().PauseCountdownPreGameOver();
    // The countdown stands still, but the time away from play goes on adding up.
    scene.RunSeconds(5.5f);
    // Closing the panel must not close the offer itself, because the health is paid after it and
    // would then be refused.
    scene.menu().ClosePreGameOver();
    scene.battle().AddHealth(50);
    // 2 s before the countdown stopped and 5.5 s after it; the tolerance is a little over one
    // frame.
    EXPECT_NEAR(scene.listener->lastSpendTime, 7.5f, 0.02f);
    EXPECT_EQ(scene.battle().State(), GameState::Playing);
    // The argument is a percentage: 50 of the full 1000 gives 500.
    EXPECT_FLOAT_EQ(wall->currentHealth, 500);
    EXPECT_FLOAT_EQ(scene.battle().pausePressTime, 0);
    // A value that a second continue would change, so the unchanged 200 shows that the call did
    // nothing.
    wall->currentHealth = 200;
    scene.battle().AddHealth(50);  // the offer has closed
    EXPECT_FLOAT_EQ(wall->currentHealth, 200);
    EXPECT_FALSE(scene.battle().IsContinueOfferOpen());
}

TEST(GameManager, ResumingFromThePausePanelDuringTheOfferReturnsToTheOffer) {
    BattleScene scene;
    scene.battle().PreGameOver();
    // The same call opens and closes the pause panel. Opening stops the time scale; closing sets
    // it running again, but the state stays Pause because the offer is still open.
    scene.menu().Pause();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    scene.menu().Pause();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(scene.battle().State(), GameState::Pause);
    EXPECT_TRUE(scene.battle().IsContinueOfferOpen());
}

TEST(GameManager, VictoryAndDefeatExcludeEachOtherAndEachCountsOnce) {
    {
        SCOPED_TRACE("won first");
        BattleScene scene;
        scene.battle().Victory();
        // The repeated call must not tell the listeners again or pass another level.
        scene.battle().Victory();
        EXPECT_EQ(scene.listener->successes, 1);
        EXPECT_EQ(PlayerProfile::LevelPass(), 1);
        // Once the level is won, neither step of a defeat may take hold, and the run's count of
        // defeats stays at 0.
        scene.battle().PreGameOver();
        scene.battle().GameOver();
        EXPECT_EQ(scene.battle().State(), GameState::Success);
        EXPECT_EQ(PlayerProfile::countGameOver, 0);
        EXPECT_EQ(scene.listener->gameOvers, 0);
    }
    {
        SCOPED_TRACE("lost first");
        BattleScene scene([] { PlayerProfile::gameData->LevelReached = 6; }, 7);
        PlayerProfile::levelReward = 40;
        PlayerProfile::levelRewardFromBonus = 5;
        scene.FallWithGems(0);
        // Called on top of the fall, and the listeners must still hear of exactly one defeat.
        scene.battle().GameOver();
        EXPECT_EQ(scene.listener->gameOvers, 1);
        // The level's reward of 40 and the bonus of 5 are added together.
        EXPECT_EQ(PlayerProfile::SavedCoins(), 45);  // the lost level's coins are banked
        EXPECT_EQ(PlayerProfile::LevelNumberOfAttempts(7), 1);
        // A win that comes after the defeat must change neither the result nor the levels passed.
        scene.battle().Victory();
        EXPECT_EQ(scene.battle().State(), GameState::GameOver);
        EXPECT_EQ(PlayerProfile::LevelPass(), 6);
        EXPECT_EQ(scene.listener->successes, 0);
    }
}

TEST(GameManager, WinningAnOldLevelKeepsTheLevelsPassed) {
    // Level 2 is played with 5 levels passed; taking over the number of the level just won would
    // lower the record to 2.
    BattleScene scene([] { PlayerProfile::gameData->LevelReached = 5; }, 2);
    scene.battle().Victory();
    EXPECT_EQ(PlayerProfile::LevelPass(), 5);
}

TEST(GameManager, TheGoAheadCarriesOutTheRequestedChangeOnce) {
    struct Case {
        GameState state;
        bool loads;
    };
    // Three of these states load a scene when the go-ahead comes; the other three must let it pass
    // without loading.
    for (const Case& c :
         {Case{GameState::ReloadLevel, true}, Case{GameState::GoToMainMenu, true},
          Case{GameState::LoadNextLevel, true}, Case{GameState::GoToGameOverWin, false},
          Case{GameState::Playing, false}, Case{GameState::Success, false}}) {
        SCOPED_TRACE(platform::EnumName(c.state));
        engine::LogCapture log;
        BattleScene scene;
        scene.battle().State(c.state);
        // Raised twice with the same state: the first carries out the change, the second must find
        // nothing left to do.
        AdsManager::OnInterstitialAdSuccess.Raise(c.state);
        AdsManager::OnInterstitialAdSuccess.Raise(c.state);
        EXPECT_EQ(log.Count("LoadAsynchronously"), c.loads ? 1 : 0);
        // The level number moves from 1 to 2 for the next level alone; carrying out the request
        // twice would make it 3.
        EXPECT_EQ(PlayerProfile::levelPlaying, c.state == GameState::LoadNextLevel ? 2 : 1);
    }
}

TEST(GameManager, KeyRReloadsTheLevel) {
    BattleScene scene([] {}, 1, engine::InputTimeline().KeyPress(10, engine::KeyCode::R));
    // The reloaded scene's manager may take the freed one's memory: its object tells them apart.
    const int first = scene.battle().gameObject()->GetInstanceID();
    scene.runtime().RunFrames(10);
    // Stops the test if the reloaded scene has no manager, before the next line reads through it.
    ASSERT_TRUE(GameManager::Instance);
    EXPECT_NE(GameManager::Instance->gameObject()->GetInstanceID(), first);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Playing");
}
