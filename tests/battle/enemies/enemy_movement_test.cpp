// The grounded walker: its speed, the stop when it senses the wall, the knock-back glide, the
// effects that hold it, and the ray mover against the level's colliders.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/enemies/check_target_helper.h"
#include "battle/enemies/controller_2d.h"
#include "battle/enemies/enemy_scene.h"
#include "support/log_capture.h"

using namespace lastwall;
using namespace lastwall::testing;

namespace {
// Follows walkers along a flat strip whose wall lies to the left, so progress shows as a falling
// x. The tests spawn an enemy, change a field, run a span of frames and compare positions before
// and after. Order matters: unit rows are changed before the spawn, fields that the reset would
// set are changed after it, and flags that the reset itself must see are set before the first
// frame.
float X(const Enemy* enemy) {
    return enemy->transform()->position().x;
}
}  // namespace

TEST(EnemyMovement, AWalkerSettlesAtTwoAndAQuarterUnitsASecond) {
    EnemyScene scene;
    SmartEnemyGrounded* enemy = scene.Spawn(0, 10);
    // The first second lets the walk reach its steady speed; only the following one is measured.
    scene.RunSeconds(1);
    const float before = X(enemy);
    scene.RunSeconds(1);
    EXPECT_NEAR(before - X(enemy), 2.25f, 0.01f) << "3 x 0.75, towards the wall on the left";
    EXPECT_EQ(enemy->model->state, UnitBodyState::Walking);
    EXPECT_FALSE(enemy->model->facingLeft) << "the art faces left unmirrored";
}

TEST(EnemyMovement, SensingTheWallItStandsOneSecondThenWalksUpToIt) {
    EnemyScene scene;
    scene.setup->unitsInfoList[0].attackType = ATTACKTYPE::NONE;  // it never stops to strike
    SmartEnemyGrounded* enemy = scene.Spawn(0, EnemyScene::kWallFace + 3);
    // 300 frames are 5 s, while the walk to the sensing point takes about 0.8 s: 1.8 units at 2.25
    // a second. The limit keeps a failure from looping forever.
    int frames = 0;
    while (!enemy->isPlayerDetected && frames++ < 300) scene.runtime.Step();
    ASSERT_TRUE(enemy->isPlayerDetected);
    EXPECT_EQ(enemy->enemyState, ENEMYSTATE::IDLE);
    const float sensedAt = X(enemy);
    // The row's radius is 1.2, and one frame's walk is 2.25 / 60, about 0.04.
    EXPECT_NEAR(sensedAt - EnemyScene::kWallFace, 1.15f, 0.1f)
        << "its sensing distance from the centre, less a frame's walk";
    scene.RunSeconds(0.3f);
    EXPECT_LT(std::abs(enemy->velocity.x), 0.05f) << "it decelerates to a stand";
    // The checks fall at 0.9 s and 1.1 s after the sensing, on either side of the 1 s delay.
    scene.RunSeconds(0.6f);
    EXPECT_EQ(enemy->enemyState, ENEMYSTATE::IDLE);
    scene.RunSeconds(0.2f);
    EXPECT_EQ(enemy->enemyState, ENEMYSTATE::WALK) << "after the 1 s chase delay";
    scene.RunSeconds(3);
    // The position is the body's centre, so half its width, 0.35, is taken off to get the edge
    // that touches the wall.
    EXPECT_NEAR(X(enemy) - 0.35f, EnemyScene::kWallFace, 0.05f) << "stopped by the wall";
    EXPECT_TRUE(enemy->controller->collisions.left);
}

TEST(EnemyMovement, AKnockBackGlidesATenthPerFrameToItsEnd) {
    EnemyScene scene;
    SmartEnemyGrounded* enemy = scene.Spawn(0, 0);
    enemy->health = 1000;
    enemy->currentHealth = 1000;
    const float hitAt = X(enemy);
    // One point less than its health, so the hit gives a strong push without killing.
    Shoot(enemy, 1000 - 1, Chest(enemy));  // 0.7 units of push, 0.5 s long
    scene.runtime.Step();
    EXPECT_NEAR(X(enemy) - hitAt, 0.1f, 1e-3f);
    // At 0.1 a frame the 0.7 units take 7 frames; these 12 more would show any overshoot.
    scene.RunSeconds(0.2f);
    EXPECT_NEAR(X(enemy) - hitAt, 0.7f, 1e-3f) << "lands on the end point, no further";
    // About 0.6 s have passed since the hit, more than the 0.5 s the knock-back lasts.
    scene.RunSeconds(0.4f);
    EXPECT_EQ(enemy->hitBehavior, HITBEHAVIOR::NONE);
    const float after = X(enemy);
    scene.RunSeconds(0.5f);
    EXPECT_LT(X(enemy), after) << "then it walks on";
}

TEST(EnemyMovement, FreezingStopsTheWalkAndShockStopsEverything) {
    struct Case {
        const char* name;
        ENEMYEFFECT effect;
    };
    for (const Case& c :
         {Case{"frozen", ENEMYEFFECT::FREEZE}, Case{"shocked", ENEMYEFFECT::SHOKING}}) {
        SCOPED_TRACE(c.name);
        EnemyScene scene;
        SmartEnemyGrounded* enemy = scene.Spawn(0, 5);
        scene.RunSeconds(0.5f);
        // Set directly, the effect has no routine to end it and holds for the whole test.
        enemy->enemyEffect = c.effect;
        scene.RunSeconds(1);  // a frozen walker slows down first
        const float x = X(enemy);
        scene.RunSeconds(0.5f);
        EXPECT_NEAR(X(enemy), x, 1e-3f);
        EXPECT_EQ(enemy->enemyState, ENEMYSTATE::WALK) << "the state is kept";
    }
}

TEST(EnemyMovement, NothingMovesOutsidePlay) {
    EnemyScene scene;
    SmartEnemyGrounded* enemy = scene.Spawn(0, 5);
    scene.manager->State(GameState::Pause);
    const float x = X(enemy);
    scene.RunSeconds(1);
    EXPECT_FLOAT_EQ(X(enemy), x);
}

TEST(EnemyMovement, AnOverlappedObstacleDoesNotBlockTheWalk) {
    EnemyScene scene;
    SmartEnemyGrounded* enemy = scene.Spawn(0, 5);
    // A post the enemy already stands in: its rays start inside and hit at distance 0.
    scene.Block("Post", battle_layers::kGround, {4.8f, 1}, {0.8f, 2});
    const float x = X(enemy);
    scene.RunSeconds(0.5f);
    // Walking freely it would cover about 1.1 units in this time, so 0.3 is enough to show that
    // the post, which spans x from 4.4 to 5.2, does not hold it.
    EXPECT_LT(X(enemy), x - 0.3f);
}

TEST(EnemyMovement, TheResetTurnsAnEnemyToWalkLeftButNotADefender) {
    EnemyScene scene;
    SmartEnemyGrounded* turned = scene.Spawn(0, 5, 180);
    EXPECT_FALSE(turned->isFacingRight());
    EXPECT_EQ(turned->_direction, (engine::Vec2{-1, 0}));

    // The defender is not made with Spawn, which runs the reset before it returns; defenderType
    // has to be set before that reset so that it keeps the enemy facing right.
    engine::GameObject* go = engine::Instantiate(content::EnemyTemplate(1), {2, 0.02f, 0},
                                                 engine::Quat::Euler(0, 180, 0));
    auto* defender = go->GetComponent<SmartEnemyGrounded>();
    defender->defenderType = true;
    scene.runtime.RunFrames(2);
    EXPECT_TRUE(defender->isFacingRight());
    EXPECT_EQ(defender->_direction, (engine::Vec2{1, 0}));
    Shoot(defender, 100, Chest(defender));
    EXPECT_FLOAT_EQ(defender->currentHealth, 100) << "defenders take no damage";
}

TEST(EnemyMovement, ASensorWithoutLinesCastsOneAndSaysSoOnce) {
    EnemyScene scene;
    SmartEnemyGrounded* enemy = scene.Spawn(0, EnemyScene::kWallFace + 4);
    enemy->checkTarget->numberLineCheck = 0;
    LogCapture log(false);
    // From 4 units away the wall comes within 1.2 after about 1.25 s of walking. The sensor works
    // over many frames, yet the message may come only once.
    scene.RunSeconds(2);
    EXPECT_TRUE(enemy->isPlayerDetected);
    EXPECT_EQ(log.Count("numberLineCheck 0"), 1);
}

TEST(EnemyMovement, TheChaseOfAHeroThatIsReachedStandsStill) {
    EnemyScene scene;
    engine::GameObject* hero = engine::CreateObject("Hero");
    hero->SetTag("Player");
    hero->transform()->SetPosition({3, 0.02f, 0});
    engine::GameObject* go =
        engine::Instantiate(content::EnemyTemplate(0), {3, 0.02f, 0}, engine::Quat::Identity());
    auto* enemy = go->GetComponent<SmartEnemyGrounded>();
    enemy->findHero = true;
    scene.RunSeconds(0.5f);
    const engine::Vec3 at = enemy->transform()->position();
    // Hero and enemy stand on the same point. Dividing that zero offset by its length would give
    // NaN, which would then spread into the position.
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << "a zero offset is no direction";
    EXPECT_NEAR(at.x, 3, 1e-3f);
    // Moving the hero 2 units to the left shows that the chase was only waiting and takes up
    // again.
    hero->transform()->SetPosition({1, 0.02f, 0});
    scene.RunSeconds(0.5f);
    EXPECT_LT(enemy->transform()->position().x, 3);
}
