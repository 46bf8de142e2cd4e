#pragma once

#include "engine/core/scene_manager.h"

namespace engine {
class Transform;
}

namespace lastwall {
class MenuManager;
}

// The defence scene "Playing" (build index 2), built piece by piece so each part of the battle
// adds its own objects.
namespace lastwall::content {

void BuildPlayingScene(engine::Scene& scene);

// The world: the camera, the sky and ground for the levels passed, the wall with its damage
// pictures, and the two points between which enemies appear.
void AddBattleCamera();
void AddBattleBackdrop();
void AddFortressWall();
void AddSpawnPoints();
// The level's data: the stores of the data tables and the loading of the level record.
void AddLevelData();
void AddBattleManager();
// The enemies' thrown objects and shot effects, in the battle's pool.
void AddCombatObjects();

// The menu canvas "CanvasMenuManager$$" with its safe area and every panel of the battle menu.
MenuManager* AddBattleMenuCanvas();
// Panels on the safe area, each wired into the menu.
void AddStartBanner(MenuManager& menu, engine::Transform* safe);
void AddPlayInterface(MenuManager& menu, engine::Transform* safe);
void AddPausePanel(MenuManager& menu, engine::Transform* safe);
void AddVictoryPanel(MenuManager& menu, engine::Transform* safe);
void AddDefeatPanel(MenuManager& menu, engine::Transform* safe);
void AddContinueWindow(MenuManager& menu, engine::Transform* safe);
void AddLoadingPanel(MenuManager& menu, engine::Transform* safe);

}  // namespace lastwall::content
