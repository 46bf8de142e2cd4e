// The enemy unit: damage through helmet and head zone, knock-back, death and its bookkeeping,
// the battle's pause, reuse from the pool and the unit row's bad values, on the real templates.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "battle/enemies/enemy_scene.h"
#include "core/analytics/analytics_manager.h"
#include "core/settings/plr_remote_settings.h"
#include "support/log_capture.h"

using namespace lastwall;
using namespace lastwall::testing;

// Walks one enemy through hits against a helmet of 60 and a body of 100. A hit the helmet holds
// leaves the body at 100, and a hit that breaks it passes on what the helmet could not take, so
// 100 against 60 leaves 100 - 40 = 60. The knock-back follows the same split.
TEST(Enemy, HelmetTakesTheHitsUntilItBreaks) {
    struct Case {
        const char* name;
        std::vector<float> hits;
        float health;
        bool helmet;
        // A hit the helmet holds knocks back with half its damage: 60 gives 30 x 0.5 / 100 = 0.15.
        // Once it breaks, the part that goes through counts in full: 40 x 0.5 / 100 = 0.2, and 1
        // gives 0.005.
        float knockBackTime;  // of the last hit: its knock-back damage x 0.5 / 100
    };
    const Case cases[] = {
        {"60 against 60 holds at 0", {60}, 100, true, 0.15f},
        {"then 1 breaks it and hurts by 1", {60, 1}, 99, false, 0.005f},
        {"100 breaks it, 40 go through", {100}, 60, false, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so neither the helmet's remaining health nor a fallen helmet
        // carries over into the next one.
        EnemyScene scene;
        SmartEnemyGrounded* enemy = scene.Spawn();
        // The helmet is put on by hand after the spawn. The flag decides whether damage is taken
        // by the helmet and the object is its picture, so both have to be set together.
        enemy->haveHelmet = true;
        enemy->helmetPointObj->SetActive(true);
        for (float damage : c.hits) Shoot(enemy, damage, Chest(enemy));
        EXPECT_FLOAT_EQ(enemy->currentHealth, c.health);
        EXPECT_EQ(enemy->haveHelmet, c.helmet);
        EXPECT_NEAR(enemy->knockBackTime, c.knockBackTime, 1e-4f);
        // The flag drops with the hit itself, but the picture is checked one frame later, so this
        // step has to come between the two.
        scene.runtime.Step();
        EXPECT_EQ(enemy->helmetPointObj->activeSelf(), c.helmet) << "hidden a frame after it broke";
        if (!c.helmet) {
            // The fallen helmet is a separate instantiated copy, found by its clone name. It must
            // exist before the second passes, or its absence afterwards would prove nothing.
            engine::GameObject* fallen = engine::GameObject::Find("Helmet(Clone)");
            ASSERT_NE(fallen, nullptr);
            scene.RunSeconds(1);
            EXPECT_EQ(engine::GameObject::Find("Helmet(Clone)"), nullptr)
                << "the fallen helmet is removed once its fall has played";
        }
    }
}

// The fraction of a hit is cut off, not rounded: 35.9 counts as 35 and leaves 65, where rounding
// would leave 64.
TEST(Enemy, DamageIsTakenInWholeNumbers) {
    EnemyScene scene;
    SmartEnemyGrounded* enemy = scene.Spawn();
    Shoot(enemy, 35.9f, Chest(enemy));
    EXPECT_FLOAT_EQ(enemy->currentHealth, 65);
    EXPECT_EQ(enemy->model->state, UnitBodyState::Hited) << "a hit that does not kill reacts";
}

// Each hit is lethal, so the death clip reveals how the hit was classed. The cases sit clearly on
// either side of the zone, at 0.7 and 0.98 of the collider's height, and are repeated at 1.5 times
// the size to show that the zone grows with the enemy.
TEST(Enemy, TheHeadZoneDecidesAHeadshotAlsoOnAScaledEnemy) {
    struct Case {
        const char* name;
        float scale;
        // For example 0.98 is 0.98 x 1.9 = 1.862 above the feet, and 2.793 on an enemy scaled by
        // 1.5. The bigger enemy's chest lies at 1.425, which would already be 0.75 of the unscaled
        // height.
        float height;  // of the hit above the feet, in heights of the unscaled collider (1.9)
        bool headshot;
    };
    const Case cases[] = {
        {"top of the head", 1, 0.98f, true},
        {"chest", 1, 0.5f, false},
        {"below the zone", 1, 0.7f, false},
        {"top of a bigger enemy's head", 1.5f, 0.98f, true},
        {"chest of a bigger enemy", 1.5f, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyScene scene;
        SmartEnemyGrounded* enemy = scene.Spawn();
        // The scale has to be set before the feet are read and the shot is placed, because the hit
        // point is worked out for the scaled body.
        enemy->transform()->SetLocalScale({c.scale, c.scale, 1});
        const engine::Vec2 feet = enemy->transform()->position().xy();
        Shoot(enemy, 500, feet + engine::Vec2{0, c.height * 1.9f * c.scale});
        EXPECT_EQ(enemy->enemyState, ENEMYSTATE::DEATH);
        EXPECT_EQ(enemy->model->state, UnitBodyState::Dead);
        EXPECT_EQ(EnemyScene::Death(enemy), c.headshot ? "die_headshot_2" : "die_1.2 (new)");
    }
}

// Follows one lethal hit from the shot to the disappearance of the body. 150 against 100 leaves
// -50, and that overshoot is kept, which lets the later hit on the dead body show whether it was
// ignored.
TEST(Enemy, ALethalHitKnocksTheBodyBackWithoutAHitReaction) {
    EnemyScene scene;
    SmartEnemyGrounded* enemy = scene.Spawn();
    // Taken before the shot, since the knock-back target is measured from where the enemy stood
    // when it was hit.
    const float x = enemy->transform()->position().x;
    Shoot(enemy, 150, Chest(enemy));
    EXPECT_TRUE(enemy->isDead);
    // The body may still be pushed although the enemy is dead; the hit reaction is what a lethal
    // hit leaves out, as the body state below shows.
    EXPECT_EQ(enemy->hitBehavior, HITBEHAVIOR::CANKNOCKBACK);
    EXPECT_NEAR(enemy->knockBackPos.x, x + 0.7f, 1e-4f) << "at most maxDist4Knock";
    EXPECT_NE(enemy->model->state, UnitBodyState::Hited);
    EXPECT_EQ(EnemyScene::Death(enemy), "die_1.2 (new)");
    // With its boxes off the body can stop neither shots nor other units while the death clip
    // plays.
    for (auto* box : enemy->gameObject()->GetComponents<engine::BoxCollider2D>())
        EXPECT_FALSE(box->enabled());
    // Had this hit counted, the health would read -60.
    Shoot(enemy, 10, Chest(enemy));
    EXPECT_FLOAT_EQ(enemy->currentHealth, -50) << "a dead enemy takes no more hits";
    scene.RunSeconds(3.1f);
    EXPECT_FALSE(enemy->gameObject()->activeSelf()) << "gone after the death and a second";
}

// Uses kind 2 so that the kill list is checked at an index other than the default kind's 0. The
// shot alone does all the bookkeeping: no frame runs before the checks.
TEST(Enemy, AKillCountsOncePaysCoinsAndListsTheKind) {
    EnemyScene scene;
    SmartEnemyGrounded* enemy = scene.Spawn(2);
    Shoot(enemy, 100, Chest(enemy));
    EXPECT_EQ(PlayerProfile::levelKilledZombie, 1);
    EXPECT_EQ(PlayerProfile::levelReward, 8);
    // The same 8 coins are booked twice, in the level's reward and in the running coin counter.
    EXPECT_EQ(PlayerProfile::CountLevelCoinsVar, 8);
    EXPECT_EQ(PlayerProfile::gameData->killedZombieList[2], 1);
    EXPECT_TRUE(scene.manager->listeners.empty()) << "a dead enemy stops listening";
    // The early levels report their first kills, with the play time in minutes.
    const AnalyticsValue* minutes = AnalyticsManager::dicParams.Find(A_C_P::qn_timeLevelPlay);
    // Fatal, because the pointer is read on the next line.
    ASSERT_NE(minutes, nullptr);
    // No frame has run since the shot, so the clock still shows the time of the kill. Comparing
    // texts puts both numbers through the same formatting.
    EXPECT_EQ(minutes->Text(), AnalyticsValue(engine::Time::time() / 60.0f).Text());
}

// A room unit raises the level's kill count, but neither the reward nor the list of killed kinds.
TEST(Enemy, ARoomUnitsKillCountsButPaysNothing) {
    EnemyScene scene;
    SmartEnemyGrounded* enemy = scene.Spawn();
    enemy->isRoomUnit = true;
    // The flag is set after the spawn has already set the unit up, so the reset is run again for
    // the box to be turned off.
    enemy->StartReset();
    // A unit that is not playing takes no hits, as the pause test shows, so it is set playing by
    // hand before the shot.
    enemy->isPlaying = true;
    EXPECT_FALSE(enemy->box2d->enabled()) << "a room unit cannot be shot at";
    Shoot(enemy, 100, Chest(enemy));
    EXPECT_EQ(PlayerProfile::levelKilledZombie, 1);
    EXPECT_EQ(PlayerProfile::levelReward, 0);
    EXPECT_EQ(PlayerProfile::gameData->killedZombieList[0], 0);
}

// Sends the pause and its end through the manager's listener list, the way the battle reaches an
// enemy, and checks that the interrupted state comes back.
TEST(Enemy, PauseHoldsTheStateAndUnpauseGivesItBackWithThePausedTime) {
    EnemyScene scene;
    SmartEnemyGrounded* enemy = scene.Spawn();
    // ATTACK is neither the IDLE of the pause nor the WALK a fresh enemy begins with, so finding
    // it again proves that it was remembered.
    enemy->SetEnemyState(ENEMYSTATE::ATTACK);
    for (IListener* listener : scene.manager->listeners) listener->IPause();
    EXPECT_FALSE(enemy->isPlaying);
    EXPECT_EQ(enemy->enemyState, ENEMYSTATE::IDLE);
    Shoot(enemy, 50, Chest(enemy));
    EXPECT_FLOAT_EQ(enemy->currentHealth, 100) << "no hits while paused";
    // The argument is how long the pause lasted; the enemy keeps it in timePause.
    for (IListener* listener : scene.manager->listeners) listener->IUnPause(7.5f);
    EXPECT_TRUE(enemy->isPlaying);
    EXPECT_EQ(enemy->enemyState, ENEMYSTATE::ATTACK);
    EXPECT_FLOAT_EQ(enemy->timePause, 7.5f);
}

// Takes one copy through death, return and a second life. What belongs to a life, such as the
// death flag, health, speed factor, boxes and clip, must start again, while the level's kill count
// goes on to 2.
TEST(Enemy, AReusedCopyStartsAfreshAndCountsItsNextDeathAgain) {
    EnemyScene scene;
    SmartEnemyGrounded* enemy = scene.Spawn();
    // Stands for a status effect that is still running when the enemy dies; the reset must bring
    // it back to 1.
    enemy->multipleSpeed = 1.5f;
    Shoot(enemy, 100, Chest(enemy));
    scene.RunSeconds(3.2f);
    // Stops here if the body is still active, since the rest is about a copy that has really left
    // the field.
    ASSERT_FALSE(enemy->gameObject()->activeSelf());

    enemy->gameObject()->SetActive(true);
    // Reuse needs this explicit call: the copy has had its first frame already, so activating it
    // is followed by the reset here, before the next frame runs.
    enemy->StartReset();
    enemy->countedInLevel = true;  // as the wave manager marks each spawn
    scene.runtime.Step();
    EXPECT_FALSE(enemy->isDead);
    EXPECT_EQ(enemy->enemyState, ENEMYSTATE::WALK);
    EXPECT_FLOAT_EQ(enemy->currentHealth, 100);
    EXPECT_FLOAT_EQ(enemy->multipleSpeed, 1) << "status speed-ups end with the life";
    EXPECT_TRUE(enemy->box2d->enabled());
    EXPECT_NE(EnemyScene::Death(enemy), "die_1.2 (new)");
    // The death took the enemy off the list and the reset put it back. Two entries would deliver
    // each battle event to it twice.
    EXPECT_EQ(scene.manager->listeners.size(), 1u);
    Shoot(enemy, 100, Chest(enemy));
    EXPECT_EQ(PlayerProfile::levelKilledZombie, 2);
}

// A dead enemy whose body is set to another state gets its death look back, while the kill and its
// 8 coins stay booked once.
TEST(Enemy, TheStuckDeathGuardRepeatsTheLookNeverTheBookkeeping) {
    EnemyScene scene;
    SmartEnemyGrounded* enemy = scene.Spawn();
    Shoot(enemy, 100, Chest(enemy));
    // Opened after the shot, so the count covers what the disturbed body logs and not the death
    // itself.
    LogCapture log(false);
    enemy->model->SetBodyState(UnitBodyState::Walking);  // something walked the dead body
    // Many frames pass here, so one log line means the first repeat already restored the state and
    // the guard found nothing more to do.
    scene.RunSeconds(0.5f);
    EXPECT_EQ(log.Count("CATCH_ERROR_DIE_UNIT"), 1) << "once: the death sets Dead again";
    EXPECT_EQ(enemy->model->state, UnitBodyState::Dead);
    EXPECT_EQ(PlayerProfile::levelKilledZombie, 1);
    EXPECT_EQ(PlayerProfile::levelReward, 8);
    EXPECT_EQ(enemy->catchErrorStr, "ERROR_DIE::");
}

// Rows with unusable values are spawned one after another. An unusable health becomes 100 and an
// unusable walk speed 3, with a log line that names the unit, the field and the value, while good
// values in the same row are kept.
TEST(Enemy, BadUnitValuesAndSettingsReadSafely) {
    EnemyScene scene;
    struct Case {
        int unitId;
        int health;
        float walkSpeed;
        // Null when the row's health is good: no line is expected then, and the value itself must
        // arrive in the enemy.
        const char* healthLine;
        const char* walkLine;
    };
    const Case cases[] = {
        {1, 0, -2, "unit 1 health 0 is not above 0: 100 is used",
         "unit 1 walkSpeed -2 is not a number above 0: 3 is used"},
        {2, -40, std::numeric_limits<float>::quiet_NaN(), "unit 2 health -40",
         "unit 2 walkSpeed nan"},
        {3, 140, 0, nullptr, "unit 3 walkSpeed 0 is not"},
        {5, 220, std::numeric_limits<float>::infinity(), nullptr, "unit 5 walkSpeed inf"},
    };
    // Row 1 belongs to the first case, whose enemy is checked for it after the loop.
    scene.setup->unitsInfoList[1].radiusCheck = -1;
    // Read at each reset and not once per battle, so the four spawns below log it four times.
    PlrRemoteSettings::healthHelmet = -5;
    LogCapture log(false);
    std::vector<SmartEnemyGrounded*> enemies;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitId);
        // A reference into the scene's own table: the row has to be changed before the spawn,
        // because the enemy takes its values from it then.
        UnitData& row = scene.setup->unitsInfoList[static_cast<size_t>(c.unitId)];
        row.health = c.health;
        row.walkSpeed = c.walkSpeed;
        SmartEnemyGrounded* enemy = scene.Spawn(c.unitId);
        enemies.push_back(enemy);
        // 0 and -40 are replaced by 100; 140 and 220 stay as they are.
        EXPECT_EQ(enemy->health, c.healthLine ? 100 : c.health);
        EXPECT_FLOAT_EQ(enemy->currentHealth, static_cast<float>(enemy->health));
        // All four speeds are unusable, each in another way: negative, not a number, zero and
        // infinite. A plain test for above 0 would let infinity through, and a test for below or
        // equal to 0 would miss the NaN.
        EXPECT_FLOAT_EQ(enemy->moveSpeed, 3);
        EXPECT_FLOAT_EQ(enemy->model->walkAnimSpeedParam, 3) << "the walk loop's speed too";
        // Passing a null text on to the count is avoided for the rows with a good health.
        if (c.healthLine) {
            EXPECT_EQ(log.Count(c.healthLine), 1);
        }
        EXPECT_EQ(log.Count(c.walkLine), 1);
    }
    // A negative radius and a negative helmet health both read as 0.
    EXPECT_FLOAT_EQ(enemies.front()->unitInfo.radiusCheck, 0);
    EXPECT_FLOAT_EQ(enemies.front()->currentHealthHelmet, 0);
    EXPECT_EQ(log.Count("unit 1 radiusCheck -1"), 1);
    EXPECT_EQ(log.Count("healthHelmet -5"), 4) << "one line a reset";

    // A divisor of 0 reads 1.12: the zone stays where it was.
    PlrRemoteSettings::headShotMoreParam = 0;
    // Back to 60, so that the next spawn no longer meets the bad helmet value.
    PlrRemoteSettings::healthHelmet = 60;
    SmartEnemyGrounded* other = scene.Spawn(0, 2);
    const engine::Vec2 feet = other->transform()->position().xy();
    // 1.86 of 1.9 is about 0.98 of the height, the same spot as the top of the head in the
    // headshot test.
    Shoot(other, 500, feet + engine::Vec2{0, 1.86f});
    EXPECT_EQ(EnemyScene::Death(other), "die_headshot_2") << "still a headshot";
    EXPECT_EQ(log.Count("headShotMoreParam 0"), 1);
    // The settings are static and outlive the scene, so the value is put back for the tests that
    // follow.
    PlrRemoteSettings::headShotMoreParam = 1.12f;
}

// Ratios divide by the maximum health, so a 0 there is read as 1. The knock-back time is then 10 x
// 0.5 / 1 = 5 instead of 0.05 at a maximum of 100, and the distance is still capped at 0.7.
TEST(Enemy, AMaximumHealthOfZeroCountsAsOneInRatios) {
    EnemyScene scene;
    SmartEnemyGrounded* enemy = scene.Spawn();
    // Written now because a reset would replace a 0 by 100. The current health stays at 100, so
    // the hit below does not kill.
    enemy->health = 0;  // written after the reset
    const float x = enemy->transform()->position().x;
    Shoot(enemy, 10, Chest(enemy));
    EXPECT_NEAR(enemy->knockBackPos.x, x + 0.7f, 1e-4f);
    EXPECT_NEAR(enemy->knockBackTime, 5, 1e-4f);
}

// The group's extras must be applied exactly once whichever comes first, the enemy's reset or the
// spawner's call. Both orders are run on the same copy.
TEST(Enemy, ASpawnGroupsExtrasReachNewAndReusedCopiesOnce) {
    EnemyScene scene;
    EnemySpawn group;
    // A share added on top of the row's health: 100 + 0.5 x 100 = 150. Applied twice it would give
    // 225.
    group.customHealth = 0.5f;
    group.customSpeed = 1;
    // Without chance in the speed, an exact value can be expected.
    group.randomSpeed = false;

    // A copy that was never active: its reset on its first frame comes after the spawner.
    engine::GameObject* go =
        engine::Instantiate(content::EnemyTemplate(0), {4, 0.02f, 0}, engine::Quat::Identity());
    auto* fresh = go->GetComponent<SmartEnemyGrounded>();
    // Called before the copy has run a frame, so the extras must be kept until its own reset has
    // set the base values.
    fresh->ApplySpawnGroup(group);
    scene.runtime.RunFrames(2);
    EXPECT_EQ(fresh->health, 150);
    EXPECT_FLOAT_EQ(fresh->currentHealth, 150);
    EXPECT_FLOAT_EQ(fresh->moveSpeed, 6);

    // A reused copy: reset by the spawner, then given the group's extras.
    Shoot(fresh, 1000, Chest(fresh));
    // Long enough for the death to play out and the copy to be switched off, as in the reuse test.
    scene.RunSeconds(3.2f);
    go->SetActive(true);
    fresh->StartReset();
    fresh->ApplySpawnGroup(group);
    EXPECT_EQ(fresh->health, 150) << "from the row's 100, not on top of the last life";
    EXPECT_FLOAT_EQ(fresh->currentHealth, 150);
    EXPECT_FLOAT_EQ(fresh->moveSpeed, 6);
    // Two more frames give a late reset or a second application the chance to show itself.
    scene.runtime.RunFrames(2);
    EXPECT_EQ(fresh->health, 150) << "once per spawn";
}
