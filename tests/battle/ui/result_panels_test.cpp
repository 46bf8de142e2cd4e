// The victory and defeat panels: stars by the wall's health, the star bonus for stars not stored
// before, the payout, the bottom buttons and the defeat panel's again button and interstitial.
#include <gtest/gtest.h>

#include "battle/enemies/the_fortrest.h"
#include "battle/ui/menu_game_over.h"
#include "battle/ui/menu_victory.h"
#include "battle/waves/game_level_setup.h"
#include "core/feedback/counter.h"
#include "engine/ui/text.h"
#include "services/ads/rewarded_ads.h"
#include "support/battle_scene.h"

using namespace lastwall;
using lastwall::testing::BattleScene;

TEST(Menu_Victory, StarsNeedMoreThanEachShareOfTheWall) {
    struct Case {
        float health;
        int stars;
    };
    for (const Case& c :
         {Case{150, 0}, Case{151, 1}, Case{500, 1}, Case{800, 2}, Case{801, 3}, Case{1000, 3}}) {
        SCOPED_TRACE(c.health);
        EXPECT_EQ(Menu_Victory::StarsForHealth(c.health, 1000), c.stars);
    }
    EXPECT_EQ(Menu_Victory::StarsForHealth(10, 0), 0);
    EXPECT_EQ(Menu_Victory::StarBonus(3, 25), 24);  // 5 + 7 + 12
    EXPECT_EQ(Menu_Victory::StarBonus(0, 25), 0);
}

// A won level after the panel's count-up: the stored stars only improve and the bonus pays only
// for an improvement.
TEST(Menu_Victory, TheBonusPaysForStarsNotStoredBefore) {
    struct Case {
        const char* name;
        int stored;
        float health;
        int wantStars, wantCoins;
    };
    for (const Case& c :
         {Case{"a first three-star win", 0, 1000, 3, 24 + 7},
          Case{"two stored, three won", 2, 1000, 3, 24 + 7},
          Case{"three stored, three won", 3, 1000, 3, 7},
          Case{"three stored, one won", 3, 300, 3, 7}, Case{"one stored, one won", 1, 300, 1, 7},
          Case{"no star", 0, 150, 0, 7}}) {
        SCOPED_TRACE(c.name);
        BattleScene scene(
            [&] {
                PlayerProfile::gameData->LevelReached = 6;
                PlayerProfile::gameData->LevelStars[6] = c.stored;
            },
            7);
        PlayerProfile::levelPlayingBonus = 25;
        PlayerProfile::levelReward = 7;
        engine::FindObjectOfType<TheFortrest>()->currentHealth = c.health;
        engine::CreateObject("GameLevelSetup")->AddComponent<GameLevelSetup>();
        scene.battle().Victory();
        scene.RunSeconds(8);
        EXPECT_EQ(PlayerProfile::LevelStar(7), c.wantStars);
        EXPECT_EQ(PlayerProfile::SavedCoins(), c.wantCoins);
        EXPECT_EQ(PlayerProfile::CountLevelCoinsVar, c.wantCoins);
        auto* panel = engine::FindObjectOfType<Menu_Victory>();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->Next->activeSelf());
        EXPECT_FALSE(panel->Restart->activeSelf());  // from 3 levels passed on
    }
}

TEST(Menu_Victory, TheLastLevelHasNoNextButton) {
    BattleScene scene([] { PlayerProfile::gameData->LevelReached = 99; }, 100);
    engine::CreateObject("GameLevelSetup")->AddComponent<GameLevelSetup>();
    scene.battle().Victory();
    scene.RunSeconds(8);
    auto* panel = engine::FindObjectOfType<Menu_Victory>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->PanelButtons->activeSelf());
    EXPECT_FALSE(panel->Next->activeSelf());
}

TEST(Menu_GameOver, AgainShowsWhenARestartIsAllowedAndEarlyDefeatsAskForAnInterstitial) {
    struct Case {
        int levelPass, energy;
        bool again, interstitial;
    };
    for (const Case& c : {Case{6, 2, true, false}, Case{6, 0, false, false}, Case{1, 0, true, true},
                          Case{3, 0, true, false}}) {
        SCOPED_TRACE(::testing::Message() << c.levelPass << " levels, energy " << c.energy);
        BattleScene scene(
            [&] {
                PlayerProfile::gameData->LevelReached = c.levelPass;
                engine::Prefs::SetInt("EnergyCount", c.energy);
            },
            c.levelPass + 1);
        scene.FallWithGems(0);
        scene.battle().GameOver();
        scene.RunSeconds(4);
        auto* panel = engine::FindObjectOfType<Menu_GameOver>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->btnAgain->activeSelf(), c.again);
        EXPECT_EQ(engine::Prefs::GetInt("EnergyCount"), c.energy);  // nothing charged
        EXPECT_EQ(scene.battle().State(),
                  c.interstitial ? GameState::GoToGameOverWin : GameState::GameOver);
    }
}

// 40 coins from kills and 15 picked up: the rows show what is paid (55 earned, a total of 55),
// counted up before an early defeat asks for its interstitial, and a paid double-coins
// advertisement (the kills' 40 once more) counts the total on to 95 and the coins label up to
// the balance the advertisement already raised.
TEST(ResultPanels, TheRowsAddUpToThePayoutAndThePaidDoubleCountsOn) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "victory" : "defeat on level 2");
        const int level = won ? 7 : 2;
        BattleScene scene([&] { PlayerProfile::gameData->LevelReached = level - 1; }, level);
        PlayerProfile::levelReward = 40;
        PlayerProfile::levelRewardFromBonus = 15;
        PlayerProfile::levelPlayingBonus = 0;
        scene.EndLevel(won);
        std::string totalWhenAsked;
        for (int frame = 0; frame < 9 * 60; ++frame) {
            scene.runtime().RunFrames(1);
            if (scene.battle().State() == GameState::GoToGameOverWin && totalWhenAsked.empty())
                totalWhenAsked =
                    engine::FindObjectOfType<Menu_GameOver>()->Text_VictoryAllRevard->text();
        }
        if (!won) {
            EXPECT_EQ(totalWhenAsked, "55") << "the interstitial waits for the count-up";
        }
        engine::Text* earned = nullptr;
        engine::Text* total = nullptr;
        engine::Text* coins = nullptr;
        if (won) {
            auto* panel = engine::FindObjectOfType<Menu_Victory>();
            ASSERT_NE(panel, nullptr);
            earned = panel->Text_VictoryEarned;
            total = panel->Text_VictoryAllRevard;
            coins = panel->Text_PlayerCoins;
        } else {
            auto* panel = engine::FindObjectOfType<Menu_GameOver>();
            ASSERT_NE(panel, nullptr);
            earned = panel->Text_VictoryEarned;
            total = panel->Text_VictoryAllRevard;
            coins = panel->Text_PlayerCoins;
        }
        EXPECT_EQ(PlayerProfile::SavedCoins(), 55);
        EXPECT_EQ(earned->text(), "55");
        EXPECT_EQ(total->text(), "55");
        PlayerProfile::SavedCoins(PlayerProfile::SavedCoins() + 40);
        RewardedAds::OnRewardClaimed.Raise(40);
        scene.RunSeconds(2);
        EXPECT_EQ(total->text(), "95");
        EXPECT_EQ(coins->text(), Counter::NumFormatStr(PlayerProfile::SavedCoins()));
    }
}

// Level 3 won with the pistol upgrade affordable: the lesson's two battle dialogues save their
// place (lesson 3, dialogue 1), so the home screen goes on with the next one; then the buttons.
TEST(Menu_Victory, ThePistolLessonSavesItsPlaceForTheHomeScreen) {
    BattleScene scene(
        [] {
            PlayerProfile::gameData->LevelReached = 2;
            PlayerProfile::gameData->Coins = 300;
        },
        3);
    engine::CreateObject("GameLevelSetup")->AddComponent<GameLevelSetup>();
    scene.battle().Victory();
    scene.RunSeconds(10);
    EXPECT_EQ(PlayerProfile::CurrentTutorial(), 3);
    EXPECT_EQ(PlayerProfile::CurrentDialogueId_inTutorial(), 1);
    auto* panel = engine::FindObjectOfType<Menu_Victory>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->PanelButtons->activeSelf());
    EXPECT_TRUE(panel->Menu->activeSelf());
}
