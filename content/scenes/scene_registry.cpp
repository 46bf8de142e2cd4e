#include "content/scenes/scene_registry.h"

#include "engine/engine.h"

namespace lastwall::content {

void RegisterScenes() {
    engine::SceneManager::Register("Start", 0,
                                   [](engine::Scene&) { engine::CreateObject("Start"); });
}

}  // namespace lastwall::content
