/*
 * Builds the battle scene in code: each helper creates objects by name and attaches components to
 * them, and BuildPlayingScene runs the helpers in a fixed order. No result is passed from one step
 * to the next, so a step that needs something made earlier depends on its place in that list. The
 * wall is the one part wired by pointers here, with its upgrade component and its picture handed
 * straight to the wall component.
 */
#include "content/scenes/playing_scene.h"

#include "battle/enemies/the_fortrest.h"
#include "battle/enemies/upgrade_wall.h"
#include "battle/state/game_manager.h"
#include "battle/ui/energy_display_hider.h"
#include "battle/waves/game_level_setup.h"
#include "content/scenes/playing_hero.h"
#include "content/scenes/playing_hud.h"
#include "content/scenes/scene_parts.h"
#include "content/templates/dialogue_layer.h"
#include "content/templates/toast.h"
#include "content/ui/ui_builder.h"
#include "core/profile/player_profile.h"
#include "core/tables/io_json_stores.h"
#include "core/tables/save_level_2_cvs.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"

namespace lastwall::content {

// The position is set after parenting and the scale is local. AddFortressWall therefore gives the
// picture the same coordinates as its parent, which leaves the two on one spot.
engine::SpriteRenderer* MakeSprite(const std::string& name, const std::string& sprite,
                                   engine::Vec3 position, float scale, int order,
                                   engine::Transform* parent) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale({scale, scale, 1});
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprites::LoadOrPlaceholder(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

void AddFortressWall() {
    engine::GameObject* go = engine::CreateObject("TheFortrest");
    go->transform()->SetPosition({-6.9f, -1.6f, 0});
    go->SetTag("Fortress");
    // The picture shakes at the blows on its own object; the wall's body stays put.
    engine::SpriteRenderer* picture =
        MakeSprite("Picture", "Sprites/fortress_wall0", {-6.9f, -1.6f, 0}, 1, -10, go->transform());
    auto* upgrade = go->AddComponent<UpgradeWall>();
    upgrade->UpgradeSteps = {{0, 1000}, {1000, 1500}, {2000, 2000}};
    auto* wall = go->AddComponent<TheFortrest>();
    wall->upgradeWallParameter = upgrade;
    wall->fortrestSprite = picture;
    // One level holds all three pictures, in the order wall0, wall1, wall2. The first is also the
    // one the picture starts with, so keep the two in step when changing the art.
    FortrestLevel level;
    for (const char* sprite :
         {"Sprites/fortress_wall0", "Sprites/fortress_wall1", "Sprites/fortress_wall2"})
        level.stateFortrestSprites.push_back(engine::Sprites::LoadOrPlaceholder(sprite));
    wall->fortrestLevels = {level};
}

void AddSpawnPoints() {
    engine::CreateObject("SpawnPositionA")->transform()->SetPosition({9.5f, -1.8f, 0});
    engine::CreateObject("SpawnPositionB")->transform()->SetPosition({10.5f, -4.2f, 0});
}

void AddLevelData() {
    // Stores of their own: a store whose kind already has a live one destroys its object.
    engine::CreateObject("LevelStore")->AddComponent<SaveLevel2CVS>();
    engine::CreateObject("UnitStore")->AddComponent<IOJsonUnit>();
}

void AddBattleManager() {
    engine::CreateObject("GameManager")->AddComponent<GameManager>();
    engine::CreateObject("EnergyDisplayHider")->AddComponent<EnergyDisplayHider>();
}

void BuildPlayingScene(engine::Scene&) {
    AddBattleView();
    MakeEventSystem();
    AddFortressWall();
    AddSpawnPoints();
    AddLevelData();
    AddBattleManager();
    AddCombatObjects();
    // The returned menu is dropped, so no later step receives it from here.
    AddBattleMenuCanvas();
    AddDialogueLayer(false);
    // Must stay ahead of AddLevelEnemies, which puts its enemies in the pool that comes with this
    // step.
    AddFloatingTexts();
    AddLevelEnemies();
    AddHero();
    AddBattleHud();
    // Must stay below both AddHero and AddBattleMenuCanvas, because the boosters attach to the
    // hero and to the play interface.
    AddBoosters();
    AddToast(50);
    AddFadeLayer();
}

}  // namespace lastwall::content
