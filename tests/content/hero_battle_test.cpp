// The hero in the real defence scene: a finger held on the enemies' lane makes the hero on the
// wall glide down, aim there and shoot the enemies the test places on the field.
#include <gtest/gtest.h>

#include "battle/enemies/battle_layers.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_scene.h"
#include "battle/hero/character_manager_by_slot.h"
#include "battle/hero/hero_scene.h"
#include "battle/hero/player_controller.h"
#include "battle/waves/game_level_setup.h"
#include "content/templates/enemies.h"
#include "core/shell/spawn_system_helper.h"
#include "support/battle_scene.h"

using namespace lastwall;
using lastwall::testing::PistolOnly;

namespace {
// The screen point of a world point for the battle camera (5 units half height, 1280 x 720).
engine::Vec2 ScreenOf(engine::Vec2 world) {
    const float halfHeight = 5, halfWidth = 5 * 1280.0f / 720.0f;
    return {(world.x / halfWidth + 1) * 640, (world.y / halfHeight + 1) * 360};
}
}  // namespace

TEST(HeroBattle, AFingerHeldOnTheLaneShootsTheEnemiesWalkingIn) {
    engine::InputTimeline input;
    input.Hold(10, ScreenOf({0, -3.5f}), 1200);
    lastwall::testing::BattleScene scene(PistolOnly, 1, std::move(input));
    ASSERT_NE(CharacterManagerBySlot::Instance.get(), nullptr);
    PlayerController* hero = scene.battle().Player;
    ASSERT_NE(hero, nullptr) << "the pistol model stands on the wall";
    EXPECT_EQ(hero->currentGunType, GunType::Pistol);

    content::MakeSolidBlock("GroundCollider", battle_layers::kGround, {0, -4.72f}, {60, 1});
    SpawnSystemHelper::PreloadObject(&content::EnemyHealthBarTemplate(), 4);
    auto* setup = engine::CreateObject("GameLevelSetup")->AddComponent<GameLevelSetup>();
    setup->unitsInfoList = {lastwall::testing::WalkerRow(0)};
    const int killedBefore = PlayerProfile::levelKilledZombie;
    // Placed as the wave manager would, so their deaths count towards the level.
    for (float x : {3.0f, 6.0f})
        engine::Instantiate(content::EnemyTemplate(0), {x, -4.2f, 0},
                            engine::Quat::Euler(0, 180, 0))
            ->GetComponent<Enemy>()
            ->countedInLevel = true;
    scene.RunSeconds(15);
    EXPECT_EQ(PlayerProfile::levelKilledZombie - killedBefore, 2);
    EXPECT_LT(hero->transform()->position().y, 0) << "the hero glided down towards the finger";
    EXPECT_EQ(PlayerProfile::gameData->playerWeapons[0].bulletsCount, -100)
        << "the starting pistol is unlimited";
}

// Enemies that reached the wall stand at its foot, on any lane; a finger on one brings the hero
// down to its height, and the shot, straight right so near the wall, hits it.
TEST(HeroBattle, AFingerOnAnEnemyAtTheWallsFootKillsItOnEveryLane) {
    constexpr float kAtTheWall = -4.86f;
    for (float lane : {-4.2f, -3.0f, -1.8f}) {
        SCOPED_TRACE(lane);
        engine::InputTimeline input;
        input.Hold(10, ScreenOf({kAtTheWall, lane + 0.95f}), 900);
        lastwall::testing::BattleScene scene(PistolOnly, 1, std::move(input));
        SpawnSystemHelper::PreloadObject(&content::EnemyHealthBarTemplate(), 2);
        auto* setup = engine::CreateObject("GameLevelSetup")->AddComponent<GameLevelSetup>();
        setup->unitsInfoList = {lastwall::testing::WalkerRow(0)};
        const int killedBefore = PlayerProfile::levelKilledZombie;
        engine::Instantiate(content::EnemyTemplate(0), {kAtTheWall, lane, 0},
                            engine::Quat::Euler(0, 180, 0))
            ->GetComponent<Enemy>()
            ->countedInLevel = true;
        scene.RunSeconds(10);
        EXPECT_EQ(PlayerProfile::levelKilledZombie - killedBefore, 1);
    }
}
