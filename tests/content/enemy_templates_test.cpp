// The seven enemy templates as a level uses them: each kind on the enemy layer, blocked by
// ground and wall, sensing the wall, walking in and dying with its animation; the miner
// burrows up first.
#include <gtest/gtest.h>

#include "battle/enemies/check_target_helper.h"
#include "battle/enemies/controller_2d.h"
#include "battle/enemies/enemy_scene.h"

using namespace lastwall;
using namespace lastwall::testing;

TEST(EnemyTemplates, EveryKindWalksInAndDies) {
    for (int kind = 0; kind < content::kEnemyKinds; ++kind) {
        SCOPED_TRACE(kind);
        EnemyScene scene;
        SmartEnemyGrounded* enemy = scene.Spawn(kind, 4);
        EXPECT_EQ(enemy->gameObject()->layer(), battle_layers::kEnemy);
        EXPECT_EQ(enemy->unitId, kind);
        EXPECT_EQ(enemy->controller->collisionMask, battle_layers::Mask(battle_layers::kGround) |
                                                        battle_layers::Mask(battle_layers::kWall));
        EXPECT_EQ(enemy->checkTarget->targetLayer, battle_layers::Mask(battle_layers::kWall));
        EXPECT_NE(enemy->helmetObj, nullptr);
        scene.RunSeconds(3);
        EXPECT_LT(enemy->transform()->position().x, 3) << "it walked towards the wall";
        EXPECT_NE(enemy->healthBar, nullptr);
        Shoot(enemy, 1000, Chest(enemy));
        scene.runtime.Step();
        EXPECT_EQ(EnemyScene::Death(enemy), "die_1.2 (new)");
    }
}

TEST(EnemyTemplates, TheMinerBurrowsUpBeforeItWalks) {
    EnemyScene scene;
    SmartEnemyGrounded* miner = scene.Spawn(PlayerProfile::minerId, 4);
    EXPECT_EQ(miner->startBehavior, STARTBEHAVIOR::BURROWUP);
    EXPECT_EQ(miner->enemyState, ENEMYSTATE::SPAWNING);
    EXPECT_FALSE(miner->box2d->enabled()) << "it cannot be shot underground";
    scene.RunSeconds(1.2f);
    EXPECT_TRUE(miner->box2d->enabled());
    EXPECT_EQ(miner->enemyState, ENEMYSTATE::SPAWNING);
    scene.RunSeconds(0.5f);
    EXPECT_EQ(miner->enemyState, ENEMYSTATE::WALK);
}
