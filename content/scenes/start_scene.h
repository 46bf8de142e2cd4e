#pragma once

#include <string>

#include "engine/core/scene_manager.h"

namespace lastwall {
class GameLevelSetup;
}

namespace lastwall::content {

// The battle skies by levels passed: day to 9, dusk to 29, night beyond.
void AddBattleBackdrops(GameLevelSetup& setup);

// The start scene (build index 0): the managers that live for the whole run and the splash,
// which loads `sceneAfterSplash` (the home scene in the game).
void BuildStartScene(engine::Scene& scene, const std::string& sceneAfterSplash);

}  // namespace lastwall::content
