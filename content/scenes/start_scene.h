#pragma once

#include <string>

#include "engine/core/scene_manager.h"

namespace lastwall::content {

// The start scene (build index 0): the managers that live for the whole run and the splash,
// which loads the home scene.
void BuildStartScene(engine::Scene& scene);

// The scene the splash loads (the home scene unless a launch option names another).
void LoadAfterSplash(const std::string& sceneName);

}  // namespace lastwall::content
