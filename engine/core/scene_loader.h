#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/core/time_state.h"

namespace engine {

class ObjectRegistry;

// The registered scenes by name and build index, and their loading: a load replaces every object
// not kept through loads with the new scene's, at the end of a frame, or at once for the
// program's first scene; an asynchronous load first climbs to 0.9 over the load time.
class SceneLoader {
public:
    SceneLoader(ObjectRegistry& objects, const TimeState& time, double loadSeconds);
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    void Register(const std::string& name, int buildIndex, SceneManager::Builder builder);
    bool Has(const std::string& name) const;
    // The scene's name, or empty when no scene has the index.
    std::string NameOf(int buildIndex) const;
    int count() const { return static_cast<int>(scenes_.size()); }
    const Scene& activeScene() const { return activeScene_; }

    void Load(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name);
    // Builds a scene at once, outside any frame.
    void LoadNow(const std::string& name);

    // Steps of the frame: asynchronous loads advance at its start, a requested load happens at
    // its end.
    void AdvanceLoads();
    void ActivatePending();

private:
    struct Entry {
        int buildIndex;
        SceneManager::Builder builder;
    };
    struct AsyncLoad {
        std::string scene;
        std::shared_ptr<AsyncOperation> operation;
        double started;
    };

    // Logs the error when the scene is not registered.
    bool CanLoad(const std::string& name) const;
    void Activate(const std::string& name);

    ObjectRegistry& objects_;
    const TimeState& time_;
    double loadSeconds_;
    std::map<std::string, Entry> scenes_;
    Scene activeScene_;
    std::string pendingScene_;
    std::vector<AsyncLoad> asyncLoads_;
};

}  // namespace engine
