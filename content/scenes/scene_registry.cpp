#include "content/scenes/scene_registry.h"

#include "content/scenes/home_scene.h"
#include "content/scenes/room_scene.h"
#include "content/scenes/start_scene.h"
#include "engine/core/scene_manager.h"

namespace lastwall::content {

void RegisterScenes() {
    engine::SceneManager::Register("Start", 0, BuildStartScene);
    engine::SceneManager::Register("Menu", 1, BuildHomeScene);
    engine::SceneManager::Register("RoomGame", 3, BuildRoomScene);
}

}  // namespace lastwall::content
