#include "content/scenes/scene_registry.h"

#include "content/scenes/enemy_walk_scene.h"
#include "content/scenes/home_scene.h"
#include "content/scenes/start_scene.h"
#include "engine/core/scene_manager.h"

namespace lastwall::content {

void RegisterScenes() {
    engine::SceneManager::Register("Start", 0, BuildStartScene);
    engine::SceneManager::Register("Menu", 1, BuildHomeScene);
    // Review scenes, reached with --scene only.
    engine::SceneManager::Register("EnemyWalk", -1, BuildEnemyWalkScene);
}

}  // namespace lastwall::content
