#include "engine/core/scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

void SceneManager::Register(const std::string& name, int buildIndex, Builder builder) {
    Runtime::Current().RegisterScene(name, buildIndex, std::move(builder));
}

void SceneManager::LoadScene(const std::string& name) {
    Runtime::Current().LoadScene(name);
}

void SceneManager::LoadScene(int buildIndex) {
    std::string name = Runtime::Current().SceneNameOf(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index ", buildIndex, " couldn't be loaded: none registered");
        return;
    }
    LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return Runtime::Current().LoadSceneAsync(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return LoadSceneAsync(Runtime::Current().SceneNameOf(buildIndex));
}

Scene SceneManager::GetActiveScene() {
    return Runtime::Current().activeScene();
}

int SceneManager::sceneCountInBuildSettings() {
    return Runtime::Current().sceneCount();
}

bool SceneManager::HasScene(const std::string& name) {
    return Runtime::Current().HasScene(name);
}

}  // namespace engine
