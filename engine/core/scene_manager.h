#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct Scene {
    std::string name;
    int buildIndex = -1;
};

// A scene loading in the background: progress climbs to 0.9 and holds there until activation is
// allowed; the scene is then activated at the end of a frame and the operation is done.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(const std::string& name, int buildIndex, Builder builder);
    // Loads at the end of the current frame: objects that do not survive loads are destroyed,
    // then the builder makes the new scene's objects, which all wake before any of them starts.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene GetActiveScene();
    static int sceneCountInBuildSettings();
    static bool HasScene(const std::string& name);
};

}  // namespace engine
