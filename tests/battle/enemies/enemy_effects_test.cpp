// The enemies' status effects: which start replaces which, the damage over time, the speed they
// set, and their ends on a living or a dead enemy.
#include <gtest/gtest.h>

#include "battle/enemies/combat_scene.h"
#include "support/log_capture.h"

using namespace lastwall;
using namespace lastwall::testing;

namespace {

// Drives each effect from its start to its end on a walker that stands still, so a lost hit point
// or a changed speed can come only from the effect. Most tests call a start method of the enemy,
// advance the runtime to just past a tick or an end, then read enemyEffect, multipleSpeed and
// currentHealth; the lightning case goes through TakeDamage, and one case calls
// CheckedWeaponEffect with no scene. Start and Begin let a single table run all five starts with
// the same call.
enum class Start { Freeze, Lighting, Burn, Poison, Shock };

// Each start lasts 1 s here, because the table looks again after 2 s and takes a cleared effect as
// proof that the start ran.
void Begin(Enemy* enemy, Start start) {
    switch (start) {
        case Start::Freeze:
            enemy->DoFreeze(1, nullptr);
            break;
        case Start::Lighting:
            enemy->Lighting(1, nullptr);
            break;
        case Start::Burn:
            enemy->DoBurning(1, 1, nullptr, 0.5f);
            break;
        case Start::Poison:
            enemy->Poison(1, 1, nullptr);
            break;
        case Start::Shock:
            enemy->DoShoking(0, 1, nullptr);
            break;
    }
}

// A walker standing far from the wall with plenty of health.
SmartEnemyGrounded* Standing(CombatScene& scene, int health = 1000) {
    // The row has to change before the spawn, because the enemy takes its health from it while
    // Spawn runs its first frames.
    scene.setup->unitsInfoList[0].health = health;
    SmartEnemyGrounded* enemy = scene.Spawn(0, 5);
    // Only moveSpeed is zeroed. multipleSpeed is a separate factor, so the tests can still read
    // what an effect does to the walk.
    enemy->moveSpeed = 0;
    return enemy;
}

}  // namespace

TEST(EnemyEffects, AStartReplacesOrYieldsToTheEffectCarried) {
    using E = ENEMYEFFECT;
    // One row gives a start, the effect already carried, and what must remain. A refused start
    // leaves the carried effect in both columns, as in freeze on freeze. Immunity does not always
    // mean no change: an immune enemy that burns loses the burn to a freeze it does not take,
    // while poison stays.
    struct Case {
        Start start;
        E carried;
        bool immune;
        E after;  // right after the start
        E later;  // 2 s later: NONE when the start ran (its 1 s routine ended it)
    };
    const Case cases[] = {
        {Start::Freeze, E::NONE, false, E::FREEZE, E::NONE},
        {Start::Freeze, E::FREEZE, false, E::FREEZE, E::FREEZE},
        {Start::Freeze, E::BURNING, false, E::FREEZE, E::NONE},
        {Start::Freeze, E::SHOKING, false, E::FREEZE, E::NONE},
        {Start::Freeze, E::POISON, false, E::FREEZE, E::NONE},
        {Start::Freeze, E::BURNING, true, E::NONE, E::NONE},
        {Start::Freeze, E::POISON, true, E::POISON, E::POISON},
        {Start::Lighting, E::FREEZE, false, E::FREEZE, E::FREEZE},
        {Start::Lighting, E::SHOKING, true, E::FREEZE, E::NONE},
        {Start::Burn, E::NONE, false, E::BURNING, E::NONE},
        {Start::Burn, E::BURNING, false, E::BURNING, E::BURNING},
        {Start::Burn, E::FREEZE, false, E::BURNING, E::NONE},
        {Start::Burn, E::SHOKING, true, E::NONE, E::NONE},
        {Start::Burn, E::POISON, false, E::BURNING, E::NONE},
        {Start::Poison, E::NONE, false, E::POISON, E::NONE},
        {Start::Poison, E::BURNING, false, E::BURNING, E::BURNING},
        {Start::Poison, E::POISON, false, E::POISON, E::POISON},
        {Start::Poison, E::FREEZE, false, E::POISON, E::NONE},
        {Start::Poison, E::SHOKING, true, E::NONE, E::NONE},
        {Start::Shock, E::BURNING, false, E::SHOKING, E::NONE},
        {Start::Shock, E::FREEZE, false, E::SHOKING, E::NONE},
        {Start::Shock, E::SHOKING, false, E::SHOKING, E::SHOKING},
        {Start::Shock, E::POISON, true, E::POISON, E::POISON},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "start " << static_cast<int>(c.start) << " on "
                     << platform::EnumName(c.carried) << (c.immune ? ", immune" : ""));
        CombatScene scene;
        SmartEnemyGrounded* enemy = Standing(scene);
        // The field is written directly, so no routine stands behind the carried effect and
        // nothing but the tested start can end it. That is why a start that yields still shows the
        // carried effect 2 s later.
        enemy->enemyEffect = c.carried;
        if (c.immune) {
            enemy->canBeFreeze = enemy->canBeBurn = enemy->canBePoison = enemy->canBeShock = false;
        }
        Begin(enemy, c.start);
        // No frame runs between the start and this check, so the replacement has to happen inside
        // the call itself.
        EXPECT_EQ(enemy->enemyEffect, c.after);
        scene.RunSeconds(2);
        EXPECT_EQ(enemy->enemyEffect, c.later);
    }
}

// With 5 s of burn and 1.5 s between ticks, whole ticks fall at 1.5, 3 and 4.5 s and take the
// health from 100 to 88. The 0.5 s left over is a third of an interval, so the last tick takes
// 4/3.
TEST(EnemyEffects, ABurnTicksFourEveryIntervalWithAPartLastTick) {
    CombatScene scene;
    SmartEnemyGrounded* enemy = Standing(scene, 100);
    enemy->DoBurning(5, 5, nullptr, 1.5f);
    EXPECT_FLOAT_EQ(enemy->multipleSpeed, 1.5f);
    const float expected[] = {96, 92, 88};
    for (float health : expected) {
        scene.RunSeconds(1.5f);
        EXPECT_NEAR(enemy->currentHealth, health, 1e-3f);
        EXPECT_TRUE(CombatScene::Shows("4"));
    }
    // This reaches 5.1 s, after the effect has ended but before the partial tick at 6 s. The two
    // moments differ, so they are checked apart.
    scene.RunSeconds(0.6f);
    EXPECT_EQ(enemy->enemyEffect, ENEMYEFFECT::NONE) << "ended at 5 s";
    EXPECT_FLOAT_EQ(enemy->multipleSpeed, 1) << "and the walk is back to its speed";
    scene.RunSeconds(1);
    EXPECT_NEAR(enemy->currentHealth, 88 - 4.0f / 3, 1e-3f) << "a third of a tick at 6 s";
    EXPECT_TRUE(CombatScene::Shows("4")) << "whose number shows the whole tick";
}

TEST(EnemyEffects, PoisonTicksEverySecondAndSlowsTheWalk) {
    CombatScene scene;
    SmartEnemyGrounded* enemy = Standing(scene);
    enemy->Poison(80, 5, nullptr);
    // The slowdown is read after a frame has run, and that extra frame also puts the checks below
    // just past their ticks.
    scene.runtime.Step();
    EXPECT_FLOAT_EQ(enemy->multipleSpeed, 0.3f);
    float health = enemy->currentHealth;
    for (int tick = 0; tick < 5; ++tick) {
        scene.RunSeconds(1);
        const float lost = health - enemy->currentHealth;
        // A tick of 80 may take from 64 to 72, that is 0.8 to 0.9 of it. Each loss is measured
        // from the health after the previous tick, so the spread does not add up.
        EXPECT_GE(lost, 64);
        EXPECT_LE(lost, 72);
        health = enemy->currentHealth;
    }
    EXPECT_EQ(enemy->enemyEffect, ENEMYEFFECT::NONE);
    EXPECT_FLOAT_EQ(enemy->multipleSpeed, 1);
}

TEST(EnemyEffects, ASecondFreezeDoesNotExtendTheFirst) {
    CombatScene scene;
    SmartEnemyGrounded* enemy = Standing(scene);
    enemy->DoFreeze(2, nullptr);
    scene.RunSeconds(1);
    enemy->DoFreeze(2, nullptr);
    // The time is now 2.05 s, just past the end of the first freeze. Had the second call restarted
    // the time, the freeze would last until 3 s.
    scene.RunSeconds(1.05f);
    EXPECT_EQ(enemy->enemyEffect, ENEMYEFFECT::NONE);
}

TEST(EnemyEffects, LightningStopsAFreezeImmuneEnemyForHalfASecond) {
    CombatScene scene;
    SmartEnemyGrounded* enemy = scene.Spawn(0, 5);
    enemy->canBeFreeze = false;
    scene.RunSeconds(0.5f);
    WeaponEffect lightning;
    // The effect travels in the record; the separate weapon effect argument of the hit stays NONE.
    lightning.effectType = WEAPON_EFFECT::LIGHTING;
    enemy->TakeDamage(1, {}, Chest(enemy), nullptr, BODYPART::BODY, &lightning,
                      WEAPON_EFFECT::NONE);
    EXPECT_EQ(enemy->enemyEffect, ENEMYEFFECT::FREEZE);
    scene.RunSeconds(0.25f);  // it slows to a stand
    const float x = enemy->transform()->position().x;
    scene.RunSeconds(0.2f);
    // At the settled 2.25 units a second a walker covers 0.45 in 0.2 s, so a limit of 0.1 tells
    // standing from walking.
    EXPECT_LT(x - enemy->transform()->position().x, 0.1f) << "walking, it covers 0.45";
    // The checks add up to 0.55 s, just past the half second of the stop.
    scene.RunSeconds(0.1f);
    EXPECT_EQ(enemy->enemyEffect, ENEMYEFFECT::NONE);
}

TEST(EnemyEffects, ATickThatKillsEndsTheEffectAndCountsTheKillOnce) {
    CombatScene scene;
    SmartEnemyGrounded* enemy = Standing(scene, 3);
    enemy->DoBurning(5, 5, nullptr, 1.5f);
    // The first tick, at 1.5 s, takes 4 from a health of 3.
    scene.RunSeconds(1.55f);
    EXPECT_EQ(enemy->enemyState, ENEMYSTATE::DEATH);
    EXPECT_EQ(enemy->enemyEffect, ENEMYEFFECT::NONE);
    EXPECT_EQ(PlayerProfile::levelKilledZombie, 1);
    // The burn would have lasted 5 s, so this wait covers its remaining ticks; one of them hitting
    // the dead body must not count a second kill.
    scene.RunSeconds(5);
    EXPECT_EQ(PlayerProfile::levelKilledZombie, 1);
}

TEST(EnemyEffects, AnEffectEndingOnADeadBodyMakesItVanish) {
    CombatScene scene;
    SmartEnemyGrounded* enemy = Standing(scene);
    Shoot(enemy, 5000, Chest(enemy));
    // The shock starts on a body that is already dead, since 5000 damage exceeds its 1000 health.
    // Its end after 1 s is what hides the body.
    enemy->DoShoking(0, 1, nullptr);
    scene.RunSeconds(1.05f);
    EXPECT_FALSE(enemy->gameObject()->activeSelf()) << "before the 3 s of its death";
}

TEST(EnemyEffects, ABurnWithoutAnIntervalTicksEveryOneAndAHalfSeconds) {
    CombatScene scene;
    SmartEnemyGrounded* enemy = Standing(scene, 100);
    engine::LogCapture log;
    enemy->DoBurning(5, 3, nullptr, 0);
    // An interval of 0 is replaced by 1.5 and reported a single time, not at each tick. Two ticks
    // of 4 then fit into the 3 s, which gives 92.
    EXPECT_EQ(log.Count("interval 0 is not above 0: 1.5"), 1);
    scene.RunSeconds(3.05f);
    EXPECT_NEAR(enemy->currentHealth, 92, 1e-3f);
}

TEST(EnemyEffects, NegativeTimesAndChancesOfAnEffectRecordReadZero) {
    WeaponEffect record;
    record.burningChance = -0.5f;
    record.freezeTime = -2;
    record.poisonDamagePerSec = -3;  // a damage, not a time: kept
    engine::LogCapture log;
    const WeaponEffect checked = CheckedWeaponEffect(record, "Booster");
    EXPECT_EQ(checked.burningChance, 0);
    EXPECT_EQ(checked.freezeTime, 0);
    EXPECT_EQ(checked.poisonDamagePerSec, -3);
    // Two entries, one for the chance and one for the time; the negative damage is kept without a
    // message.
    EXPECT_EQ(log.Count("Booster WeaponEffect::"), 2);
}

TEST(EnemyEffects, AShockOverABurnKeepsTheBurnTickingAndItsSpeed) {
    CombatScene scene;
    SmartEnemyGrounded* enemy = Standing(scene, 100);
    enemy->DoBurning(5, 3, nullptr, 1.5f);
    // The shock takes over enemyEffect but leaves the burn's damage running. It ends at 1 s,
    // before either tick at 1.5 and 3 s, so the ticks do not depend on the effect shown.
    enemy->DoShoking(0, 1, nullptr);
    EXPECT_EQ(enemy->enemyEffect, ENEMYEFFECT::SHOKING);
    scene.RunSeconds(3.1f);
    EXPECT_NEAR(enemy->currentHealth, 92, 1e-3f) << "both ticks of the burn";
    EXPECT_EQ(enemy->enemyEffect, ENEMYEFFECT::NONE);
    EXPECT_FLOAT_EQ(enemy->multipleSpeed, 1.5f) << "no end of a burn ran while shocked";
}
