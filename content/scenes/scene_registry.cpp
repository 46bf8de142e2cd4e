#include "content/scenes/scene_registry.h"

#include "content/scenes/ads_test_scene.h"
#include "content/scenes/home_scene.h"
#include "content/scenes/start_scene.h"
#include "engine/core/scene_manager.h"

namespace lastwall::content {

void RegisterScenes() {
    engine::SceneManager::Register("Start", 0, BuildStartScene);
    engine::SceneManager::Register("Menu", 1, BuildHomeScene);
    engine::SceneManager::Register("AdsTest", 5, BuildAdsTestScene);
}

}  // namespace lastwall::content
