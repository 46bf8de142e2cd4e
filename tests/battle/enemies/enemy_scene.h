#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/enemies/battle_layers.h"
#include "battle/enemies/smart_enemy_grounded.h"
#include "battle/hero/unit_model.h"
#include "battle/state/game_manager.h"
#include "battle/waves/game_level_setup.h"
#include "content/templates/enemies.h"
#include "core/profile/player_profile.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/physics/collider2d.h"

namespace lastwall::testing {

// A unit row like the walker's: 100 health, 3 units per second, 8 coins.
inline UnitData WalkerRow(int id = 0) {
    UnitData row;
    row.idUnit = id;
    row.attackType = ATTACKTYPE::MELEE;
    row.walkSpeed = 3;
    row.health = 100;
    row.attackRate = 1.6f;
    row.radiusCheck = 1.2f;
    row.coinGiveMax = 8;
    return row;
}

// A level strip at 60 frames a second: ground along y = 0, the wall's face at x = -5, a live
// battle manager in Playing and the unit rows of kinds 0 to 6.
struct EnemyScene {
    static constexpr float kWallFace = -5;

    EnemyScene() {
        battle_layers::NameLayers();
        PlayerProfile::gameData = std::make_unique<PlrProfData>();
        PlayerProfile::gameData->killedZombieList.assign(11, 0);
        PlayerProfile::levelKilledZombie = 0;
        PlayerProfile::levelReward = 0;
        PlayerProfile::CountLevelCoinsVar = 0;
        PlayerProfile::levelPlaying = 3;

        manager = engine::CreateObject("GameManager")->AddComponent<GameManager>();
        manager->State(GameState::Playing);
        setup = engine::CreateObject("GameLevelSetup")->AddComponent<GameLevelSetup>();
        for (int id = 0; id < content::kEnemyKinds; ++id)
            setup->unitsInfoList.push_back(WalkerRow(id));
        auto* pool = engine::CreateObject("Pool")->AddComponent<SpawnSystemHelper>();
        pool->objectsToPreload = {&content::EnemyHealthBarTemplate()};
        pool->objectsToPreloadTimes = {4};

        ground = Block("Ground", battle_layers::kGround, {0, -0.5f}, {60, 1});
        wall = Block("Wall", battle_layers::kWall, {kWallFace - 0.5f, 3}, {1, 6});
        runtime.Step();
    }

    engine::GameObject* Block(const char* name, int layer, engine::Vec2 at, engine::Vec2 size) {
        return content::MakeSolidBlock(name, layer, at, size);
    }

    // An enemy of that kind standing on the ground at x, reset on its first frame; counted in
    // the level like a wave's enemy.
    SmartEnemyGrounded* Spawn(int unitId = 0, float x = 0, float turnY = 0) {
        engine::GameObject* go = engine::Instantiate(content::EnemyTemplate(unitId), {x, 0.02f, 0},
                                                     engine::Quat::Euler(0, turnY, 0));
        auto* enemy = go->GetComponent<SmartEnemyGrounded>();
        enemy->setNum = "test" + std::to_string(unitId);
        enemy->countedInLevel = true;
        runtime.RunFrames(4);  // the reset, then the health bar
        return enemy;
    }

    static std::string Death(SmartEnemyGrounded* enemy) {
        auto* skeleton = enemy->GetComponent<engine::SkeletonAnimation>();
        engine::TrackEntry* entry = skeleton->state.GetCurrent(5);
        return entry ? entry->animationName() : "";
    }

    void RunSeconds(float seconds) { runtime.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    engine::Runtime runtime;
    GameManager* manager = nullptr;
    GameLevelSetup* setup = nullptr;
    engine::GameObject* ground = nullptr;
    engine::GameObject* wall = nullptr;
};

// A hit of `damage` at a point of the enemy, as a shot would deal it.
inline void Shoot(Enemy* enemy, float damage, engine::Vec2 at) {
    enemy->TakeDamage(damage, {0, 0}, at, nullptr, BODYPART::BODY, nullptr, WEAPON_EFFECT::NONE);
}
inline engine::Vec2 Chest(Enemy* enemy) {
    return enemy->transform()->position().xy() + engine::Vec2{0, 1};
}

}  // namespace lastwall::testing
