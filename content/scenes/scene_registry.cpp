/*
 * Registers the scenes with the engine by name and build index, each with the function that builds
 * it. The name of the scene to follow the splash is checked against the table first, then bound
 * into the start scene's builder.
 */
#include "content/scenes/scene_registry.h"

#include "content/scenes/ads_test_scene.h"
#include "content/scenes/dev/services_test_scene.h"
#include "content/scenes/home_scene.h"
#include "content/scenes/playing_scene.h"
#include "content/scenes/start_scene.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"

namespace lastwall::content {
namespace {

struct SceneEntry {
    const char* name;
    int buildIndex;
    void (*build)(engine::Scene&);
};
// The scenes after the start scene. Build indices 3 and 4 are the room and tutorial scenes.
constexpr SceneEntry kScenes[] = {
    {kHomeSceneName, 1, BuildHomeScene},
    {"Playing", 2, BuildPlayingScene},
    {"AdsTest", 5, BuildAdsTestScene},
    {"ServicesTest", 6, BuildServicesTestScene},
};

// The result is sure to be in kScenes. "Start" isn't in that table, so it counts as unknown too,
// which keeps the splash from loading itself.
std::string CheckedSceneName(const std::string& name) {
    for (const SceneEntry& scene : kScenes)
        if (name == scene.name) return name;
    std::string names;
    for (const SceneEntry& scene : kScenes)
        names += std::string(names.empty() ? "" : ", ") + scene.name;
    engine::Log::Error("Unknown scene \"", name, "\"; the scenes are: ", names, ". Loading ",
                       kHomeSceneName, ".");
    return kHomeSceneName;
}

}  // namespace

void RegisterScenes(const std::string& sceneAfterSplash) {
    const std::string next = CheckedSceneName(sceneAfterSplash);
    // The lambda holds its own copy of the name, so it stays valid after this function returns.
    engine::SceneManager::Register("Start", 0,
                                   [next](engine::Scene& scene) { BuildStartScene(scene, next); });
    for (const SceneEntry& scene : kScenes)
        engine::SceneManager::Register(scene.name, scene.buildIndex, scene.build);
}

}  // namespace lastwall::content
