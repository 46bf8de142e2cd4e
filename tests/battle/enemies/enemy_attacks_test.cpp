// The enemies' attacks on the wall: the blow and its damage roll, the spit, the throw, and the
// attack check's cooldown, over the real templates.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/enemies/combat_scene.h"
#include "engine/core/random.h"
#include "support/log_capture.h"

using namespace lastwall;
using namespace lastwall::testing;

namespace {

// The id is the row's index, so it has to exist in the scene's setup. Tests change the row before
// they spawn the unit, since the attack takes its values from there.
UnitData& Row(CombatScene& scene, int id) {
    return scene.setup->unitsInfoList[static_cast<size_t>(id)];
}

// The blow looks for its targets around this point, so a target placed here is within reach.
engine::Vec2 MeleePoint(SmartEnemyGrounded* enemy) {
    return enemy->GetComponent<EnemyMeleeAttack>()->checkPoint->position().xy();
}

// Steps until `done` or the time runs out; the seconds it took.
template <class Done>
float RunUntil(CombatScene& scene, float seconds, Done done) {
    const float start = engine::Time::time();
    // A second counts as 60 frames, so 5 seconds allow at most 300 steps. The condition is tested
    // before each step and costs no time if it already holds. Running out of time is not reported,
    // so the caller has to check the outcome.
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame)
        scene.runtime.Step();
    return engine::Time::time() - start;
}

}  // namespace

TEST(EnemyMeleeAttack, BlowsRollAroundTheRowsDamageAndSometimesDouble) {
    CombatScene scene;
    Row(scene, 0).dealDamage = 20;
    Row(scene, 0).criticalPercent = 10;
    SmartEnemyGrounded* enemy = scene.Spawn(0, 5);
    DamageRecorder* target = scene.Target(MeleePoint(enemy));
    // A fixed seed makes the rolls, and so the counts below, the same in each run.
    engine::Random::InitState(19);
    auto* melee = enemy->GetComponent<EnemyMeleeAttack>();
    // Called directly and with no step in between, the blows all land at the same game time, with
    // no cooldown in the way.
    for (int i = 0; i < 1000; ++i) melee->Check4Hit();
    ASSERT_EQ(target->damages.size(), 1000u);
    int doubled = 0;
    for (float damage : target->damages) {
        EXPECT_EQ(damage, std::trunc(damage)) << "whole numbers";
        // A roll of 10 percent around 20 gives 18 to 22, and doubled 36 to 44. The two ranges do
        // not touch, so the damage alone tells a critical blow.
        const bool critical = damage >= 36;
        doubled += critical;
        EXPECT_TRUE(critical ? damage <= 44 : damage >= 18 && damage <= 22) << damage;
    }
    // At 10 percent, about 100 of 1000 blows should double, with a standard deviation near 9.5;
    // the bounds lie about four deviations away on either side.
    EXPECT_GT(doubled, 60);
    EXPECT_LT(doubled, 140);
    EXPECT_TRUE(CombatScene::Shows("CRIT!"));
    EXPECT_EQ(CombatScene::Played("zombie_hand_attack"), 1000);
}

TEST(EnemyMeleeAttack, ABlowHurtsUpToItsTargetLimitNearestFirst) {
    struct Case {
        const char* name;
        int limit;
        bool nearTakesDamage;  // false: a plain collider of the wall's layer
        size_t nearHits, farHits;
        int sounds;
    };
    // Sounds follow the colliders met, not the damage dealt. In the last row the near collider
    // sounds but uses up none of the limit of 1, so the far target is still hurt: 0 and 1 hits, 2
    // sounds.
    const Case cases[] = {
        {"one target of two", 1, true, 1, 0, 1},
        {"two of two", 2, true, 1, 1, 2},
        {"a collider that takes no damage does not count, but sounds", 1, false, 0, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatScene scene;
        Row(scene, 0).dealDamage = 20;
        SmartEnemyGrounded* enemy = scene.Spawn(0, 5);
        const engine::Vec2 at = MeleePoint(enemy);
        DamageRecorder* near = scene.Target(at + engine::Vec2{-0.4f, 0}, {0.2f, 0.2f});
        // Removes just the recorder; the collider stays on the wall's layer. The step below
        // completes the removal, after which `near` no longer points to a live component and must
        // not be read.
        if (!c.nearTakesDamage) engine::Destroy(near->gameObject()->GetComponent<DamageRecorder>());
        DamageRecorder* far = scene.Target(at + engine::Vec2{-1.2f, 0}, {0.2f, 0.2f});
        scene.runtime.Step();
        auto* melee = enemy->GetComponent<EnemyMeleeAttack>();
        melee->maxTargetPerHit = c.limit;
        engine::Mixer::ClearHistory();
        melee->Check4Hit();
        if (c.nearTakesDamage) {
            EXPECT_EQ(near->damages.size(), c.nearHits);
        }
        EXPECT_EQ(far->damages.size(), c.farHits);
        EXPECT_EQ(CombatScene::Played("zombie_hand_attack"), c.sounds);
    }
}

TEST(EnemyMeleeAttack, AWalkerStrikesTheWallThenWalksOnOnceItIsGone) {
    CombatScene scene;
    Row(scene, 0).dealDamage = 20;
    SmartEnemyGrounded* enemy = scene.Spawn(0, -2);
    RunUntil(scene, 10, [&] { return scene.fortress->currentHealth < 1000; });
    const float lost = 1000 - scene.fortress->currentHealth;
    // The loop stops at the first loss, so this is a single blow: at least 18, or up to 44 if it
    // was doubled.
    EXPECT_GE(lost, 18);
    EXPECT_LE(lost, 44);
    scene.RunSeconds(3);
    EXPECT_EQ(enemy->enemyState, ENEMYSTATE::ATTACK);
    EXPECT_LT(scene.fortress->currentHealth, 1000 - lost) << "blow after blow";
    scene.fortress->gameObject()->SetActive(false);
    const float took = RunUntil(scene, 5, [&] { return enemy->enemyState == ENEMYSTATE::WALK; });
    EXPECT_EQ(enemy->enemyState, ENEMYSTATE::WALK);
    // The wall may vanish right after a check, and the enemy then notices only a full cooldown
    // later. That is 1.6 seconds, as the next test measures, plus a few frames.
    EXPECT_LT(took, 1.7f) << "at the first check after the cooldown";
}

TEST(EnemyMeleeAttack, TheContinuesPauseDoesNotCountTowardTheCooldown) {
    CombatScene scene;
    Row(scene, 0).dealDamage = 20;
    SmartEnemyGrounded* enemy = scene.Spawn(0, -2);
    auto* melee = enemy->GetComponent<EnemyMeleeAttack>();
    RunUntil(scene, 10, [&] { return melee->lastShoot > 0; });
    const float first = melee->lastShoot;
    scene.RunSeconds(0.5f);
    enemy->IPause();
    scene.RunSeconds(3);
    enemy->IUnPause(3);
    // Ending the pause may itself move lastShoot on by the 3 seconds; the extra hundredth makes
    // the loop wait for a real second blow.
    RunUntil(scene, 10, [&] { return melee->lastShoot > first + 3.01f; });
    // Half a second of the cooldown passes before the pause and the remaining 1.1 after it, so the
    // blows lie 4.6 seconds apart.
    EXPECT_NEAR(melee->lastShoot - first, 3 + 1.6f, 0.05f);
}

TEST(EnemyAttacks, BadUnitRowValuesAreHeld) {
    CombatScene scene;
    // A damage has to be above 0, so both -5 and 0 give way to the attack's own value, while 140
    // percent is cut to the upper bound of 100.
    Row(scene, 0).dealDamage = -5;
    Row(scene, 0).criticalPercent = 140;
    Row(scene, 6).dealDamage = 0;
    Row(scene, 6).attackType = ATTACKTYPE::THROW;
    // Capturing starts before the spawns because the rows are checked as the units appear.
    engine::LogCapture log;
    auto* melee = scene.Spawn(0, 5)->GetComponent<EnemyMeleeAttack>();
    EXPECT_EQ(melee->dealDamage, 20) << "the blow's own damage";
    EXPECT_EQ(melee->criticalPercent, 100);
    EXPECT_EQ(log.Count("unit 0 dealDamage -5 is not above 0: 20 is used"), 1);
    EXPECT_EQ(log.Count("criticalPercent 140 is outside 0 to 100"), 1);
    auto* thrower = scene.Spawn(6, 3)->GetComponent<EnemyThrowAttack>();
    EXPECT_EQ(thrower->damage, 30) << "the throw's own damage";
    EXPECT_EQ(log.Count("unit 6 dealDamage 0 is not above 0: 30 is used"), 1);
}

TEST(EnemyAttacks, ASpawnGroupsExtraAttackCountsOncePerSpawn) {
    CombatScene scene;
    Row(scene, 0).dealDamage = 20;
    Row(scene, 6).dealDamage = 18;
    Row(scene, 6).attackType = ATTACKTYPE::THROW;
    SmartEnemyGrounded* walker = scene.Spawn(0, 5);
    SmartEnemyGrounded* thrower = scene.Spawn(6, 8);
    for (SmartEnemyGrounded* enemy : {walker, thrower}) enemy->customAttackDmg = 0.5f;
    scene.RunSeconds(0.5f);
    // The bonus is a share added to the row's damage: 20 times 1.5 is 30, and 18 times 1.5 is 27.
    EXPECT_FLOAT_EQ(walker->GetComponent<EnemyMeleeAttack>()->dealDamage, 30);
    EXPECT_FLOAT_EQ(thrower->GetComponent<EnemyThrowAttack>()->damage, 27);
    // Reused after a death: reset to the row, grown once by the new spawn's bonus.
    Shoot(walker, 500, Chest(walker));
    scene.RunSeconds(3.2f);
    walker->gameObject()->SetActive(true);
    walker->StartReset();
    walker->customAttackDmg = 0.25f;
    scene.RunSeconds(0.2f);
    // Counted from the row again, 20 times 1.25 gives 25; growing the earlier 30 would give 37.5.
    EXPECT_FLOAT_EQ(walker->GetComponent<EnemyMeleeAttack>()->dealDamage, 25);
}

TEST(EnemyThrowAttack, TheThrowLeavesAtItsAngleFacingEitherWay) {
    struct Case {
        bool facingRight;
        float degrees;
    };
    // The angles are measured from the positive x axis and do not mirror each other: 135 facing
    // left is 45 degrees above the ground, against 60 facing right.
    for (const Case& c : {Case{true, 60}, Case{false, 135}}) {
        SCOPED_TRACE(c.facingRight ? "facing right" : "facing left");
        CombatScene scene;
        SmartEnemyGrounded* enemy = scene.Spawn(6, 8);
        enemy->GetComponent<EnemyThrowAttack>()->Throw(c.facingRight);
        const auto rocks = engine::FindObjectsOfType<SimpleProjectile>();
        ASSERT_EQ(rocks.size(), 1u);
        scene.runtime.RunFrames(2);
        const engine::Vec2 v = rocks[0]->GetComponent<engine::Rigidbody2D>()->velocity();
        EXPECT_NEAR(std::atan2(v.y, v.x) * 180 / 3.14159265f, c.degrees, 3);
        // The middle force of 305 times 0.02 gives 6.1, and the ends give 5.8 and 6.4, so the
        // tolerance covers the whole spread with a little to spare.
        EXPECT_NEAR(v.Length(), 6.1f, 0.5f) << "290 to 320 over one physics step";
        EXPECT_FLOAT_EQ(rocks[0]->NewDamage, enemy->GetComponent<EnemyThrowAttack>()->damage);
    }
}

TEST(EnemyThrowAttack, AThrowerHitsTheWallFromItsReach) {
    CombatScene scene;
    Row(scene, 6).attackType = ATTACKTYPE::THROW;
    Row(scene, 6).dealDamage = 18;
    Row(scene, 6).radiusCheck = 7.5f;
    Row(scene, 6).attackRate = 3.2f;
    Row(scene, 6).walkSpeed = 1;
    SmartEnemyGrounded* enemy = scene.Spawn(6, 6);
    RunUntil(scene, 20, [&] { return scene.fortress->currentHealth < 1000; });
    // Unlike the blow, the throw is not rolled: the first rock takes exactly the row's 18 and
    // leaves 982.
    EXPECT_FLOAT_EQ(scene.fortress->currentHealth, 1000 - 18);
    EXPECT_GT(enemy->transform()->position().x, EnemyScene::kWallFace + 4) << "from afar";
}

TEST(EnemyThrowAttack, ForceBoundsInTheWrongOrderAreSwapped) {
    CombatScene scene;
    engine::GameObject* go = engine::CreateObject("Thrower");
    // Kept inactive while the bounds are set, so that the component starts with them already in
    // the wrong order.
    go->SetActive(false);
    auto* attack = go->AddComponent<EnemyThrowAttack>();
    attack->throwForceMin = 400;
    attack->throwForceMax = 300;
    engine::LogCapture log;
    go->SetActive(true);
    scene.runtime.Step();
    EXPECT_EQ(attack->throwForceMin, 300);
    EXPECT_EQ(attack->throwForceMax, 400);
    EXPECT_EQ(log.Count("swapped"), 1);
}

TEST(EnemyThrowAttack, AThrownObjectThatCannotFlyIsAnErrorAndNothingIsThrown) {
    CombatScene scene;
    // The empty builder leaves the object without a projectile and without a body, which is what
    // the check has to refuse.
    static const engine::Template stone{"Stone", [](engine::GameObject&) {}};
    SpawnSystemHelper::PreloadObject(&stone, 1);
    engine::LogCapture log;
    EXPECT_FALSE(EnemyThrowAttack::CheckThrownObject(&stone));
    EXPECT_TRUE(EnemyThrowAttack::CheckThrownObject(&content::ThrownRockTemplate()));
    SmartEnemyGrounded* enemy = scene.Spawn(6, 8);
    auto* attack = enemy->GetComponent<EnemyThrowAttack>();
    attack->_Grenade = &stone;
    attack->Throw(false);
    // One message comes from the direct check and one from Throw, which runs the check on its own.
    EXPECT_EQ(log.Count("Stone has no projectile or no body"), 2);
    EXPECT_EQ(engine::GameObject::Find("Stone(Clone)"), nullptr) << "put back at once";
}

TEST(EnemyRangeAttack, ASpitterShootsTheWallOncePerRateAndWalksWhenItIsGone) {
    CombatScene scene;
    Row(scene, 3).attackType = ATTACKTYPE::RANGE;
    SmartEnemyGrounded* enemy = scene.Spawn(3, 2);
    std::vector<float> times;
    float health = scene.fortress->currentHealth;
    for (int frame = 0; frame < 60 * 14; ++frame) {
        scene.runtime.Step();
        // Frames without a hit are skipped, so `times` gets one entry for each change in the
        // wall's health.
        if (scene.fortress->currentHealth == health) continue;
        const float damage = health - scene.fortress->currentHealth;
        EXPECT_GE(damage, 9);
        EXPECT_LE(damage, 10);
        health = scene.fortress->currentHealth;
        times.push_back(engine::Time::time());
    }
    ASSERT_GE(times.size(), 3u);
    // These are times of impact, not of firing. The spitter stands still, so each shot flies
    // equally long and the gaps equal the attack rate.
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 2.6f, 0.05f);
    // Holds only if no shot is still in the air when the 14 seconds end, since the sound is
    // counted per shot and the times per hit.
    EXPECT_EQ(CombatScene::Played("enemy_shoot"), static_cast<int>(times.size()));
    scene.fortress->gameObject()->SetActive(false);
    scene.RunSeconds(3);
    EXPECT_EQ(enemy->enemyState, ENEMYSTATE::WALK) << "its shot has cleared the attack";
}
