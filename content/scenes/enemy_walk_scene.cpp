/*
 * Builds a small battlefield in which one enemy of each kind is set down to the right of a wall.
 * The build function lays out pictures, colliders, the object pool and the wall's components; the
 * director component then does the spawning in its Start. Pictures and colliders are separate
 * objects that share the ground and wall constants, so what is seen and what is hit stay lined up.
 * The level setup is not made here, and without it the field stays empty.
 */
#include "content/scenes/enemy_walk_scene.h"

#include "battle/enemies/battle_layers.h"
#include "battle/enemies/smart_enemy_grounded.h"
#include "battle/enemies/the_fortrest.h"
#include "battle/enemies/upgrade_wall.h"
#include "battle/state/game_manager.h"
#include "battle/waves/game_level_setup.h"
#include "content/templates/combat.h"
#include "content/templates/enemies.h"
#include "content/ui/ui_builder.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"

namespace lastwall::content {

namespace {

// World coordinates of the ground's upper edge and of the wall's right side. Pictures, colliders
// and spawn points are all derived from these two, so move the scene's edges here and not in the
// single offsets.
constexpr float kGroundTop = -3;
constexpr float kWallFace = -5.6f;

engine::SpriteRenderer* Picture(const char* name, const char* sprite, engine::Vec3 at, float scale,
                                int order) {
    engine::GameObject* go = engine::CreateObject(name);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale({scale, scale, 1});
    auto* picture = go->AddComponent<engine::SpriteRenderer>();
    picture->sprite = engine::Sprites::LoadOrPlaceholder(sprite);
    picture->sortingOrder = order;
    return picture;
}

// Starts the walk once the scene has woken: the enemies reset on their first frame, from the
// unit rows the run's level setup holds.
class EnemyWalkDirector : public engine::Component {
public:
    void Start() override {
        // The battle manager wakes in Menu; the walk is play.
        if (GameManager::Instance) GameManager::Instance->State(GameState::Playing);
        // Checked after the state change, so a scene with no level setup still goes into Playing
        // but spawns no enemy.
        if (!GameLevelSetup::Instance) {
            engine::Log::Warning("EnemyWalk:: no level setup with the unit rows; nothing walks");
            return;
        }
        // The ids run from 0 and set the spacing: id 0 stands at x = -2.2, id 1 at -0.65 and id 2
        // at 0.9, all to the right of the wall face at -5.6. Each starts 0.02 above the ground's
        // edge, at y = -2.98, and so not inside the collider.
        for (int id = 0; id < kEnemyKinds; ++id) {
            engine::GameObject* go = engine::Instantiate(
                EnemyTemplate(id), {-2.2f + 1.55f * static_cast<float>(id), kGroundTop + 0.02f, 0},
                engine::Quat::Identity());
            auto* enemy = go->GetComponent<SmartEnemyGrounded>();
            enemy->setNum = "review" + std::to_string(id);
            // Only the first enemy wears a helmet. The flag and the helmet object are set together
            // so that state and picture agree.
            if (id == 0) {
                enemy->haveHelmet = true;
                enemy->helmetPointObj->SetActive(true);
            }
        }
    }
};

}  // namespace

void BuildEnemyWalkScene(engine::Scene&) {
    battle_layers::NameLayers();
    engine::Camera* camera = MakeMainCamera();
    camera->orthographicSize = 5;
    Picture("Sky", "Sprites/battle_sky0", {0, 0, 10}, 1.4f, -100);
    Picture("Ground", "Sprites/battle_ground0", {0, kGroundTop - 0.9f, 9}, 1.4f, -90);
    engine::SpriteRenderer* wallPicture = Picture("TheFortrest", "Sprites/fortress_wall0",
                                                  {kWallFace - 1.4f, kGroundTop + 2.3f, 5}, 1, -10);

    // The data-table stores and the level setup are the start scene's, kept for the run.
    engine::GameObject* data = engine::CreateObject("Data");
    data->AddComponent<GameManager>();
    auto* pool = data->AddComponent<SpawnSystemHelper>();
    // The two lists are filled in step: the entry at one index in the second is the number of
    // copies for the object at that index in the first. Add to both or the counts shift. The
    // health bar gets one copy per enemy kind, as one enemy of each is spawned.
    pool->objectsToPreload = {&EnemyHealthBarTemplate()};
    pool->objectsToPreloadTimes = {kEnemyKinds};
    for (const auto& [object, copies] : CombatPoolObjects()) {
        pool->objectsToPreload.push_back(object);
        pool->objectsToPreloadTimes.push_back(copies);
    }

    // The position is the block's centre, so a block 1 high centred 0.5 below kGroundTop has its
    // upper edge exactly at -3.
    MakeSolidBlock("GroundCollider", battle_layers::kGround, {0, kGroundTop - 0.5f}, {40, 1});
    // The wall takes the blows, spit and rocks: it shakes and shows its damage.
    engine::GameObject* wall =
        MakeSolidBlock("WallCollider", battle_layers::kWall, {kWallFace - 1.4f, 0}, {2.8f, 8});
    auto* upgrade = wall->AddComponent<UpgradeWall>();
    upgrade->UpgradeSteps = {{0, 1000}};
    auto* fortress = wall->AddComponent<TheFortrest>();
    fortress->upgradeWallParameter = upgrade;
    // The sprite renderer sits on the separate picture object and not on this collider object, so
    // the fortress has to be handed it.
    fortress->fortrestSprite = wallPicture;
    FortrestLevel level;
    for (const char* sprite :
         {"Sprites/fortress_wall0", "Sprites/fortress_wall1", "Sprites/fortress_wall2"})
        level.stateFortrestSprites.push_back(engine::Sprites::LoadOrPlaceholder(sprite));
    fortress->fortrestLevels = {level};
    fortress->shakeX = false;
    data->AddComponent<EnemyWalkDirector>();
}

}  // namespace lastwall::content
