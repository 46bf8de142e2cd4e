#pragma once

#include "engine/core/scene_manager.h"

namespace lastwall::content {

// A review scene (`--scene EnemyWalk`): every enemy kind walking in over the battle's ground up
// to a fortress wall, one of them with a helmet.
void BuildEnemyWalkScene(engine::Scene& scene);

}  // namespace lastwall::content
