#pragma once

#include "engine/core/scene_manager.h"

namespace lastwall::content {

// The start scene (build index 0): the managers that live for the whole run and the splash,
// which loads the home scene.
void BuildStartScene(engine::Scene& scene);

}  // namespace lastwall::content
