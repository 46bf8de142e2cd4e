// The level holder and the level setup: the shipped level records, the conversion of a level
// configuration into waves, the final level and the backdrop table.
#include <gtest/gtest.h>

#include "battle/waves/game_level_setup.h"
#include "battle/waves/level_wave.h"
#include "support/battle_scene.h"

using namespace lastwall;
using lastwall::testing::BattleScene;

TEST(LevelWave, LoadsTheLevelsRecordAndItsBonus) {
    BattleScene scene;
    auto* holder = engine::CreateObject("Holder")->AddComponent<LevelWave>();
    holder->GetLevelWavesForNum(3);
    EXPECT_EQ(holder->level, 3);
    EXPECT_FALSE(holder->Waves2.empty());
    // Loading has a side effect: the record's bonus is also copied to the profile as the bonus of
    // the level being played.
    EXPECT_EQ(PlayerProfile::levelPlayingBonus, holder->win_bonus);
    EXPECT_GT(holder->win_bonus, 0);
}

TEST(LevelWave, ALevelThatIsNotShippedPlaysTheHighestShippedOne) {
    BattleScene scene;
    auto* holder = engine::CreateObject("Holder")->AddComponent<LevelWave>();
    engine::LogCapture log;
    holder->GetLevelWavesForNum(140);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load JSON file"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "level 140 is not shipped; playing level 100"));
    // The holder keeps the number of the level it really loaded, not the 140 it was asked for.
    EXPECT_EQ(holder->level, 100);
    EXPECT_FALSE(holder->Waves2.empty());
}

TEST(LevelWave, AConfigurationSplitsEachRowOverItsWaves) {
    LevelWaveFromFile config;
    config.lenghtLevel = 2;
    config.lenghtWavesPercent = {0.25f, 0.75f};
    config.waveDelayWaitArr = {3, 8};
    config.countUnitsPercent = {0.3f, 0.7f};
    UnitWaveInfo early;
    early.enemyId = 1;
    early.countInLevel = 11;
    UnitWaveInfo late;
    late.enemyId = 2;
    late.countInLevel = 4;
    // Wave numbers count from 0, so the second row skips the first wave and its 0.3 share. All 4
    // of its enemies come in wave 1.
    late.numberFirstWaveSpawn = 1;
    config.unitsInfo = {early, late};
    engine::Runtime runtime;
    auto* holder = engine::CreateObject("Holder")->AddComponent<LevelWave>();
    holder->GetWavesFromData(config);
    ASSERT_EQ(holder->Waves2.size(), 2u);
    // 0.25 of the level gives 30 s, so a length of 2 means 120 s: the level's length is in
    // minutes.
    EXPECT_FLOAT_EQ(holder->Waves2[0].lenghtWaveSecond, 30);
    EXPECT_FLOAT_EQ(holder->Waves2[1].wait, 8);
    ASSERT_EQ(holder->Waves2[0].enemySpawns.size(), 1u);
    EXPECT_EQ(holder->Waves2[0].enemySpawns[0].numberEnemy, 3);  // floor(0.3 * 11)
    ASSERT_EQ(holder->Waves2[1].enemySpawns.size(), 2u);
    // Flooring 0.7 * 11 = 7.7 would give 7 and lose an enemy. The last wave takes what is left
    // instead, 11 - 3 = 8.
    EXPECT_EQ(holder->Waves2[1].enemySpawns[0].numberEnemy, 8);  // the rest on the last wave
    EXPECT_EQ(holder->Waves2[1].enemySpawns[1].numberEnemy, 4);
    EXPECT_EQ(holder->countLevelUnits, 15);
}

TEST(GameLevelSetup, KnowsTheFinalLevelAndTheBackdropForTheLevelsPassed) {
    BattleScene scene([] { PlayerProfile::gameData->LevelReached = 12; }, 100);
    auto* setup = engine::CreateObject("Setup")->AddComponent<GameLevelSetup>();
    EXPECT_TRUE(setup->isFinalLevel());
    // The final level is judged by the level being played, not by the 12 levels reached.
    PlayerProfile::levelPlaying = 99;
    EXPECT_FALSE(setup->isFinalLevel());
    EXPECT_EQ(setup->GetBackground(), nullptr);
    setup->backgroundList = {{nullptr, 0, 9}, {nullptr, 10, 29}};
    // 12 lies in the range 10 to 29. The result points into backgroundList itself, so changing the
    // list can leave it dangling.
    EXPECT_EQ(setup->GetBackground(), &setup->backgroundList[1]);
    // 40 is past the last range, so the error is logged and the last entry still comes back.
    PlayerProfile::LevelPass(40);
    engine::LogCapture log;
    EXPECT_EQ(setup->GetBackground(), &setup->backgroundList[1]);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No Background for this level"));
}
