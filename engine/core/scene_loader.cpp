/*
 * Keeps the table of scene builders and turns load requests into one scene change at the end of a
 * frame. Load and a finished asynchronous load both only write pendingScene_, so the last writer
 * in a frame wins; ActivatePending then does the change through Activate, which LoadNow calls
 * directly.
 */
#include "engine/core/scene_loader.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object_registry.h"

namespace engine {

SceneLoader::SceneLoader(ObjectRegistry& objects, const TimeState& time, double loadSeconds)
    : objects_(objects), time_(time), loadSeconds_(loadSeconds) {}

void SceneLoader::Register(const std::string& name, int buildIndex, SceneManager::Builder builder) {
    scenes_[name] = Entry{buildIndex, std::move(builder)};
}

bool SceneLoader::Has(const std::string& name) const {
    return scenes_.count(name) > 0;
}

// If several scenes share an index, the first by name is returned, since the map is sorted by
// name.
std::string SceneLoader::NameOf(int buildIndex) const {
    for (auto& [name, entry] : scenes_)
        if (entry.buildIndex == buildIndex) return name;
    return {};
}

bool SceneLoader::CanLoad(const std::string& name) const {
    if (Has(name)) return true;
    Log::Error("Scene '", name, "' couldn't be loaded because it has not been registered");
    return false;
}

void SceneLoader::Load(const std::string& name) {
    if (CanLoad(name)) pendingScene_ = name;
}

void SceneLoader::LoadNow(const std::string& name) {
    if (!CanLoad(name)) return;
    Activate(name);
    objects_.DestroyPending();
}

// An unregistered name still yields an operation, but it is not queued: progress stays 0 and
// isDone false.
std::shared_ptr<AsyncOperation> SceneLoader::LoadAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (CanLoad(name)) asyncLoads_.push_back({name, operation, time_.realtime});
    return operation;
}

void SceneLoader::AdvanceLoads() {
    for (auto& load : asyncLoads_) {
        double elapsed = time_.realtime - load.started;
        double share = loadSeconds_ > 0 ? elapsed / loadSeconds_ : 1.0;
        // With a load time of 0.5, 0.25 seconds give 0.45 and 0.5 seconds give 0.9. The cap holds
        // it there until activation.
        load.operation->progress = static_cast<float>(std::min(0.9, 0.9 * share));
        if (load.operation->progress >= 0.9f && load.operation->allowSceneActivation)
            pendingScene_ = load.scene;
    }
}

void SceneLoader::ActivatePending() {
    if (pendingScene_.empty()) return;
    // Cleared before activating, so a load requested by the builder is kept for the next frame's
    // end.
    std::string name = std::exchange(pendingScene_, {});
    Activate(name);
    // A plain Load of the same scene also completes these operations, whatever their progress;
    // those holding back activation stay queued.
    for (auto& load : asyncLoads_)
        if (load.scene == name && load.operation->allowSceneActivation) {
            load.operation->progress = 1;
            load.operation->isDone = true;
        }
    std::erase_if(asyncLoads_, [](const AsyncLoad& l) { return l.operation->isDone; });
    // Objects that destroyed themselves while waking (late copies of persistent managers) go
    // before anything starts.
    objects_.DestroyPending();
}

void SceneLoader::Activate(const std::string& name) {
    objects_.DestroyAll(true);
    const Entry& entry = scenes_.at(name);
    activeScene_ = Scene{name, entry.buildIndex};
    Log::Debug("Runtime:: scene '", name, "' loaded");
    objects_.BeginBuild();
    // The builder gets a copy, so its edits leave activeScene_ alone.
    Scene scene = activeScene_;
    entry.builder(scene);
    objects_.EndBuild();
}

}  // namespace engine
