#include "battle/enemies/battle_layers.h"
#include "battle/waves/level_enemy_manager.h"
#include "content/scenes/playing_scene.h"
#include "content/templates/enemies.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"

namespace lastwall::content {

namespace {
// Copies made when the scene starts; a busy level makes more, with a warning.
constexpr int kCopiesPerKind = 8;
constexpr int kHealthBars = 24;

// The lanes the enemies walk in lie between the spawn points' heights; the ground's top is just
// under the lowest, the wall's block covers every lane.
constexpr float kGroundTop = -4.22f;
constexpr engine::Vec2 kWallBlock{3.0f, 8.0f};

engine::Transform* Point(const char* name) {
    engine::GameObject* point = engine::GameObject::Find(name);
    if (!point) engine::Log::Error("Playing:: no ", name, " in the scene");
    return point ? point->transform() : nullptr;
}
}  // namespace

void AddLevelEnemies() {
    battle_layers::NameLayers();
    auto* waves = engine::CreateObject("LevelEnemyManager")->AddComponent<LevelEnemyManager>();
    waves->spawnPositionA = Point("SpawnPositionA");
    waves->spawnPositionB = Point("SpawnPositionB");

    SpawnSystemHelper* pool = engine::FindObjectOfType<SpawnSystemHelper>();
    if (!pool) pool = engine::CreateObject("Pool")->AddComponent<SpawnSystemHelper>();
    for (const engine::Template* kind : EnemyTemplates()) {
        pool->objectsToPreload.push_back(kind);
        pool->objectsToPreloadTimes.push_back(kCopiesPerKind);
    }
    pool->objectsToPreload.push_back(&EnemyHealthBarTemplate());
    pool->objectsToPreloadTimes.push_back(kHealthBars);

    MakeSolidBlock("GroundCollider", battle_layers::kGround, {0, kGroundTop - 0.5f}, {60, 1});
    if (engine::GameObject* wall = engine::GameObject::Find("TheFortrest")) {
        wall->SetLayer(battle_layers::kWall);
        wall->AddComponent<engine::BoxCollider2D>()->SetSize(kWallBlock);
    } else {
        engine::Log::Error("Playing:: no wall in the scene: enemies walk through");
    }
}

}  // namespace lastwall::content
