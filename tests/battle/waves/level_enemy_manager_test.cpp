// The wave manager in the real defence scene: scaled counts and the kill target, the waits, the
// HUD's wave markers, helmets, unknown unit ids, the manual start, the spawn groups' extras, and
// the level's end by victory or defeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <vector>

#include "battle/enemies/smart_enemy_grounded.h"
#include "battle/ui/ui_ui.h"
#include "battle/waves/game_level_setup.h"
#include "battle/waves/level_enemy_manager.h"
#include "battle/waves/wave_scene.h"
#include "content/templates/enemies.h"
#include "engine/physics/collider2d.h"
#include "support/log_capture.h"

using namespace lastwall;
using lastwall::testing::Group;
using lastwall::testing::LogCapture;
using lastwall::testing::Wave;
using lastwall::testing::WaveScene;

TEST(LevelEnemyManager, ScalesEveryGroupByTheDivisorAndWinsOnceAllAreKilled) {
    // Every comparison with a NaN is false, so a plain "divisor <= 0" check would let it through;
    // it has to fail an "above 0" check.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<float> divisors;  // of levels 1, 2, 3
        int total;
        bool divisorError;
    };
    // The entry for a level is at index level - 1, so level 3 reads the third. Results are cut,
    // not rounded: 5 / 1.6 = 3.125 gives 3 and 1 / 1.6 = 0.625 gives 0. In the second case only
    // level 1 has an entry, so level 3 keeps its 5 + 1 = 6.
    const Case cases[] = {
        {"1.6: 5 gives 3, 1 gives 0", {1, 1, 1.6f}, 3, false},
        {"no entry for the level", {1.6f}, 6, false},
        {"0 reads 1", {1, 1, 0}, 6, true},
        {"below 0 reads 1", {1, 1, -2}, 6, true},
        {"not a number reads 1", {1, 1, nan}, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture has to exist before the scene, since the divisor error may be logged while
        // the scene is set up.
        LogCapture log;
        WaveScene scene({Wave({Group(0, 5), Group(1, 1)}, 1, 3)}, 3,
                        [&] { PlayerProfile::levelsCorrectParams = c.divisors; });
        EXPECT_EQ(log.Count("is not above 0: 1 is used") > 0, c.divisorError);
        EXPECT_EQ(log.Count("Set _totalEnemy:: "), 0) << "nothing before the level plays";
        // 14 s take in the 3 s before the waves, the 1 s wait, the 3 s of spawns and the 4 s
        // between the last kill and victory.
        const int kills = scene.KillAsTheyCome(14);
        EXPECT_EQ(log.Count("Set _totalEnemy:: " + std::to_string(c.total)), 1);
        EXPECT_EQ(kills, c.total);
        // The spawn counter, the kill target and the profile's totals must agree after scaling. A
        // target still at the unscaled 6 would never be reached with 3 enemies.
        EXPECT_EQ(scene.waves().currentSpawn, c.total);
        EXPECT_EQ(scene.waves().waitKillThisCountZombieToStartNextWawe, c.total);
        EXPECT_EQ(PlayerProfile::levelTotalZombie, c.total);
        EXPECT_EQ(log.Count("LevelEnemyManager::SpawnWaveEnemy:: _id(0-"), c.total)
            << "a line per enemy";
        EXPECT_EQ(PlayerProfile::levelKilledZombie, c.total);
        EXPECT_FLOAT_EQ(scene.battle.menu().uiControl->enemySlider_killBasedProgress, 1);
        EXPECT_EQ(scene.battle.battle().State(), GameState::Success);
    }
}

TEST(LevelEnemyManager, VictoryComesFourSecondsAfterTheLastKill) {
    WaveScene scene({Wave({Group(0, 2)}, 1, 2)});
    // Start 3 s, wait 1 s and spawns 2 s make 6 s, so both enemies are out by 8 s, and none has
    // been killed yet.
    scene.RunSeconds(8);
    ASSERT_EQ(WaveScene::Alive().size(), 2u);
    LogCapture log;
    WaveScene::KillAll();
    // 3.9 s and then 4.2 s after the kill close in on the 4 s delay from both sides.
    scene.RunSeconds(3.9f);
    EXPECT_EQ(log.Count("GameManager Victory"), 0);
    scene.RunSeconds(0.3f);
    EXPECT_EQ(log.Count("GameManager Victory"), 1);
}

TEST(LevelEnemyManager, TheWaveMarkersShowFromLevelTwo) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        WaveScene scene({Wave({Group(0, 2), Group(1, 1)}), Wave({Group(2, 4)})}, level);
        scene.RunSeconds(8);  // the first wave has begun
        const UI_UI& hud = *scene.battle.menu().uiControl;
        // Two waves: one marker, after the first wave's 3 enemies.
        EXPECT_EQ(hud.attentionPanel->childCount(), level == 1 ? 0 : 1);
        // Level 1 hides only the marker; the slider still counts all 2 + 1 + 4 = 7 enemies.
        EXPECT_EQ(hud.enemySlider_totalLevelEnemyCount, 7);
    }
}

TEST(LevelEnemyManager, ALaterWaveComesEarlyOnceEveryEnemySoFarHasFallen) {
    // Wave 0 ends its spawns 4 s after the waves start; wave 1 would wait 3 + 30 s more.
    const std::vector<EnemyWave2> waves = {Wave({Group(0, 2)}, 2, 30), Wave({Group(1, 1)}, 3)};
    for (bool kill : {false, true}) {
        SCOPED_TRACE(kill ? "killed" : "left alive");
        WaveScene scene(waves);
        scene.RunSeconds(3 + 4 + 15.6f);  // the level's start, wave 0's wait, its 2nd enemy
        ASSERT_EQ(WaveScene::Alive().size(), 2u);
        if (kill) WaveScene::KillAll();
        scene.RunSeconds(3.3f);  // the wave's own 1.5 s, the sounds' 1.5 s, the 0.1 s showing
        // A third enemy can only come from wave 1. With the first two alive that wave keeps its
        // full wait, so the count stays at 2.
        EXPECT_EQ(scene.waves().currentSpawn, kill ? 3 : 2);
    }
}

TEST(LevelEnemyManager, HelmetsAreRolledForEachWavesFirstGroup) {
    struct Case {
        const char* name;
        float chance;
        bool helmet;
        bool warned;
    };
    // Chances of 100 and 0 take the luck out of the roll. 250 and -5 must act exactly like those
    // two and also leave a warning.
    const Case cases[] = {
        {"always", 100, true, false},
        {"never", 0, false, false},
        {"above 100 is held to 100", 250, true, true},
        {"below 0 is held to 0", -5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        WaveScene scene({Wave({Group(0, 3), Group(1, 2)}, 1, 2)}, 3, [&] {
            PlayerProfile::levelsHelmetCorrectParams = {0, 0, c.chance};
        });
        EXPECT_EQ(log.Count("is outside 0-100") > 0, c.warned);
        scene.RunSeconds(8);
        ASSERT_EQ(WaveScene::Alive().size(), 5u);
        for (auto* enemy : WaveScene::Alive()) {
            // Unit 0 is the wave's first group. The second group stays bareheaded even at a chance
            // of 100, and the flag has to match the helmet object that is shown.
            const bool first = enemy->unitId == 0;
            EXPECT_EQ(enemy->haveHelmet, first && c.helmet) << enemy->setNum;
            EXPECT_EQ(enemy->helmetPointObj->activeSelf(), first && c.helmet) << enemy->setNum;
        }
    }
}

TEST(LevelEnemyManager, MinersComeUpWhereTheHerosShotsReachAllOfThem) {
    // The width is set before the scene is built, so the miners' places are worked out from it.
    // The reach is 8.89 / 2 + 1 = 5.445.
    PlayerProfile::screenWidthInWorldUnits = 8.89f;  // 1280 x 720: shots reach x = 8.89 / 2 + 1
    const float reach = 8.89f / 2 + 1;
    WaveScene scene({Wave({Group(PlayerProfile::minerId, 24)}, 1, 3)});
    // Stopping as soon as the 24th miner is listed checks them all near their spawn places.
    ASSERT_TRUE(scene.battle.runtime().RunUntil(
        [&] { return scene.waves().listEnemySpawned.size() == 24; }, 20));
    float leftmost = reach;
    for (auto* miner : WaveScene::Alive()) {
        const engine::Bounds body = miner->GetComponent<engine::BoxCollider2D>()->bounds();
        // The right edge of the body is tested, not its centre, because the whole miner has to be
        // within reach. The small tolerance covers float rounding.
        EXPECT_LE(body.center.x + body.extents.x, reach + 1e-4f) << miner->setNum;
        leftmost = std::min(leftmost, miner->transform()->position().x);
    }
    EXPECT_LT(leftmost, 3) << "they still come up all over their strip";
}

TEST(LevelEnemyManager, AnUnknownUnitIdBecomesOneRandomKindForTheWholeGroup) {
    // One id lies above the known kinds and one below 0, so both ends of the range check are
    // covered.
    for (int id : {9, -1}) {
        SCOPED_TRACE(id);
        LogCapture log;
        WaveScene scene({Wave({Group(id, 4)}, 1, 2)});
        scene.RunSeconds(8);
        std::set<int> kinds;
        for (auto* enemy : WaveScene::Alive()) kinds.insert(enemy->unitId);
        // A set of one kind shows that the whole group shares a single roll. It is asserted
        // because the lines below read its first element.
        ASSERT_EQ(kinds.size(), 1u);
        EXPECT_GE(*kinds.begin(), 0);
        EXPECT_LT(*kinds.begin(), content::kEnemyKinds);
        // The logged line names the replacement kind, not the id that was asked for, and comes
        // once for the group. The text must match the log character for character.
        EXPECT_EQ(log.Count("Такого юнита не существует, РАНДОМНЫЙ ЮНИТ:: enemyId=" +
                            std::to_string(*kinds.begin())),
                  1);
        // The replacement is written back into the wave list, so later reads of the group see a
        // valid id.
        EXPECT_EQ(scene.waves().EnemyWaves[0].enemySpawns[0].enemyId, *kinds.begin());
    }
}

TEST(LevelEnemyManager, ManualSpawnWaitsForTheDebugStartAndDebugUnitsDoNotCount) {
    WaveScene scene({Wave({Group(0, 2)}, 1, 2)}, 3,
                    [] { PlayerProfile::gameData->debugManualSpawn = true; });
    // 10 s is well past the 6 s in which this wave would have come out by itself.
    scene.RunSeconds(10);
    EXPECT_EQ(scene.waves().currentSpawn, 0);
    scene.waves().ButSpawnUnit(2);
    scene.RunSeconds(0.2f);
    // A debug unit is not in the waves' spawn list, so Alive and KillAll need false here to see
    // it.
    ASSERT_EQ(WaveScene::Alive(false).size(), 1u);
    EXPECT_EQ(WaveScene::KillAll(false), 1);
    EXPECT_EQ(PlayerProfile::levelKilledZombie, 0) << "a debug unit is not part of the level";

    scene.waves().ButIPlayManual();
    EXPECT_EQ(scene.KillAsTheyCome(6), 2);
    // Still 2, not 3: the debug unit killed earlier is left out of the level's count.
    EXPECT_EQ(PlayerProfile::levelKilledZombie, 2);
}

TEST(LevelEnemyManager, ALevelWithNothingToKillIsWonOnceItsWavesHaveStarted) {
    // Negative counts and waits read 0; a group of 1 scales to nothing.
    EnemySpawn negative = Group(0, -3, -2);
    LogCapture log;
    // The group of 1 becomes 1 / 1.6 = 0.625, cut to 0, and the negative count reads 0, so the
    // kill target is 0 and no kill can ever trigger the victory.
    WaveScene scene({Wave({negative, Group(1, 1)}, 1, 2)}, 3, [] {
        PlayerProfile::levelsCorrectParams = {1, 1, 1.6f};
    });
    // The level starts 3 s in; its one wave brings nobody and is skipped; victory 4 s later.
    scene.RunSeconds(6.9f);
    // Victory is due at 3 + 4 = 7 s, and the two checks stand at 6.9 s and 7.2 s. The skipped
    // wave's own 1 s wait must not be added.
    EXPECT_EQ(log.Count("GameManager Victory"), 0);
    scene.RunSeconds(0.3f);
    EXPECT_EQ(log.Count("GameManager Victory"), 1);
    EXPECT_EQ(log.Count("count -3 is below 0: 0 is used"), 1);
    EXPECT_EQ(log.Count("wait -2 is below 0: 0 is used"), 1);
    EXPECT_EQ(log.Count("wave 0 brings no enemy: it is skipped"), 1);
    EXPECT_EQ(scene.waves().currentSpawn, 0);
}

TEST(LevelEnemyManager, AWaveOfNoEnemiesIsSkippedAndTheLevelStillEnds) {
    struct Case {
        const char* name;
        std::vector<EnemyWave2> waves;
        const char* skipped;
    };
    // Each case holds two real enemies and one empty wave that would take up to 60 s if it were
    // played. The empty wave stands first, in the middle and last, with a group of 0 or with no
    // group at all.
    const Case cases[] = {
        {"an empty first wave",
         {Wave({Group(0, 0)}, 30, 30), Wave({Group(1, 2)}, 1, 2)},
         "wave 0 brings no enemy"},
        {"an empty wave between two",
         {Wave({Group(0, 1)}, 1, 1), Wave({}, 30, 30), Wave({Group(1, 1)}, 1, 1)},
         "wave 1 brings no enemy"},
        {"an empty last wave",
         {Wave({Group(0, 2)}, 1, 2), Wave({Group(2, 0)}, 30, 30)},
         "wave 1 brings no enemy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        WaveScene scene(c.waves);
        // Without the empty wave's 30 s the level is over well within 20 s.
        EXPECT_EQ(scene.KillAsTheyCome(20), 2);
        EXPECT_EQ(log.Count(c.skipped), 1);
        EXPECT_EQ(log.Count("GameManager Victory"), 1);
    }
}

TEST(LevelEnemyManager, ADefeatEndsTheWaves) {
    WaveScene scene({Wave({Group(0, 3)}, 1, 6)});
    scene.RunSeconds(6);
    const int spawned = scene.waves().currentSpawn;
    // At least one enemy must be out, or an unchanged count after the defeat would prove nothing.
    ASSERT_GE(spawned, 1);
    scene.battle.battle().GameOver();
    LogCapture log;
    // The survivors are killed too, so neither the rest of the 6 s wave nor a cleared field may
    // bring enemies or a victory after the defeat.
    scene.KillAsTheyCome(20);
    EXPECT_EQ(scene.waves().currentSpawn, spawned);
    EXPECT_EQ(log.Count("GameManager Victory"), 0);
}

TEST(LevelEnemyManager, SpawnGroupExtrasReachNewAndReusedCopies) {
    // Twelve walkers one after another, each killed as it comes: the pool's eight copies are
    // reused.
    EnemySpawn group = Group(0, 12);
    // Health and speed are shares added to the unit's own row: 0.5 gives one and a half times the
    // health, with the added part cut to a whole number, and 1 doubles the speed.
    group.customHealth = 0.5f;
    group.customSpeed = 1;
    group.customAttackDmg = 0.25f;
    WaveScene scene({Wave({group}, 1, 60)});
    const UnitData& row = scene.setup->unitsInfoList.at(0);
    std::set<SmartEnemyGrounded*> seen;
    int checked = 0;
    // 12 enemies over 60 s come 5 s apart, so 70 s at 60 frames a second covers the start and the
    // last of them.
    for (int frame = 0; frame < 60 * 70; ++frame) {
        scene.battle.runtime().Step();
        // Enemies are checked in the frame they appear and killed right after, so each is counted
        // once. On a reused copy the extras must start from the row again: adding them to the old
        // values would break these equalities.
        for (auto* enemy : WaveScene::Alive()) {
            EXPECT_EQ(enemy->health, row.health + static_cast<int>(0.5f * row.health));
            EXPECT_FLOAT_EQ(enemy->currentHealth, static_cast<float>(enemy->health));
            EXPECT_FLOAT_EQ(enemy->moveSpeed, 2 * row.walkSpeed);
            EXPECT_FLOAT_EQ(enemy->customAttackDmg, 0.25f);
            seen.insert(enemy);
            ++checked;
        }
        WaveScene::KillAll();
    }
    EXPECT_EQ(checked, 12);
    EXPECT_LT(seen.size(), 12u) << "some copies came back from the pool";
}

TEST(LevelEnemyManager, ALevelWithoutWavesIsNeverWon) {
    LogCapture log;
    // No waves is a different case from waves without enemies: those are won 7 s in, while this
    // level must still be open after 15 s.
    WaveScene scene({});
    scene.RunSeconds(15);
    EXPECT_EQ(log.Count("has no waves: no enemy comes and the level is not won"), 1);
    EXPECT_EQ(log.Count("GameManager Victory"), 0);
}

TEST(LevelEnemyManager, TheContinueOffersPauseHoldsTheWaves) {
    WaveScene scene({Wave({Group(0, 3)}, 1, 3)});
    scene.RunSeconds(5.6f);  // the first walker is out
    ASSERT_EQ(scene.waves().currentSpawn, 1);
    scene.battle.battle().Gamepause();
    // The other two enemies are due 1 s apart, so 10 s would bring both if the pause did not hold
    // the spawns.
    scene.RunSeconds(10);
    EXPECT_EQ(scene.waves().currentSpawn, 1);
    scene.battle.battle().UnPause();
    // The spawns go on where they stopped: 2.5 s is enough for the two still to come.
    scene.RunSeconds(2.5f);
    EXPECT_EQ(scene.waves().currentSpawn, 3);
}
