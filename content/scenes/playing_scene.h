#pragma once

#include "engine/core/scene_manager.h"

#include <string>

#include "engine/core/math.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace lastwall {
class MenuManager;
class MenuManagerGeneral;
}  // namespace lastwall

// The defence scene "Playing" (build index 2), built piece by piece so each part of the battle
// adds its own objects.
namespace lastwall::content {

void BuildPlayingScene(engine::Scene& scene);

// The world: the camera coming down onto the field, the sky and ground for the levels passed,
// the wall with its damage pictures, and the two points between which enemies appear.
void AddBattleView();
void AddFortressWall();
void AddSpawnPoints();
// The level's data: the stores of the data tables.
void AddLevelData();
// A world picture of `sprite` at `position`, scaled evenly, drawn in `order`.
engine::SpriteRenderer* MakeSprite(const std::string& name, const std::string& sprite,
                                   engine::Vec3 position, float scale, int order,
                                   engine::Transform* parent = nullptr);
// The wave manager between the spawn points, the enemies in the scene's pool, and the ground and
// wall bodies they walk on and stop at. After the pool (the floating texts).
void AddLevelEnemies();
void AddBattleManager();
// The enemies' thrown objects and shot effects, in the battle's pool.
void AddCombatObjects();
// The boosters: the hero's bombs and the drops in the pool, the air strikes' manager over the
// field, the effect-zone manager and the four booster slots of the play interface. After the
// hero and the battle menu.
void AddBoosters();

// The menu canvas "CanvasMenuManager$$" with its safe area and every panel of the battle menu.
MenuManager* AddBattleMenuCanvas();
// Panels on the safe area, each wired into the menu.
void AddStartBanner(MenuManager& menu, engine::Transform* safe);
void AddPlayInterface(MenuManager& menu, engine::Transform* safe);
void AddPausePanel(MenuManager& menu, engine::Transform* safe);
void AddVictoryPanel(MenuManager& menu, engine::Transform* safe);
void AddDefeatPanel(MenuManager& menu, engine::Transform* safe);
void AddContinueWindow(MenuManager& menu, engine::Transform* safe);
// The loading panel, shared with the room scene's menu.
void AddLoadingPanel(MenuManagerGeneral& menu, engine::Transform* safe);

}  // namespace lastwall::content
