/*
 * Static front for scene loading: each call goes to the SceneLoader of the current runtime, so a
 * runtime must exist. The load calls only queue a request and return before the scene changes.
 * Calls by build index are first turned into a name.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

void SceneManager::Register(const std::string& name, int buildIndex, Builder builder) {
    Runtime::Current().scenes().Register(name, buildIndex, std::move(builder));
}

void SceneManager::LoadScene(const std::string& name) {
    Runtime::Current().scenes().Load(name);
}

void SceneManager::LoadScene(int buildIndex) {
    std::string name = Runtime::Current().scenes().NameOf(buildIndex);
    // Checked here so that the message can give the index.
    if (name.empty()) {
        Log::Error("Scene with build index ", buildIndex, " couldn't be loaded: none registered");
        return;
    }
    LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return Runtime::Current().scenes().LoadAsync(name);
}

// An index without a scene goes on as an empty name and is left to the loader's own registration
// check.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return LoadSceneAsync(Runtime::Current().scenes().NameOf(buildIndex));
}

Scene SceneManager::GetActiveScene() {
    return Runtime::Current().scenes().activeScene();
}

int SceneManager::sceneCountInBuildSettings() {
    return Runtime::Current().scenes().count();
}

bool SceneManager::HasScene(const std::string& name) {
    return Runtime::Current().scenes().Has(name);
}

}  // namespace engine
