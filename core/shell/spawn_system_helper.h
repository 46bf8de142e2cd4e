#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"

namespace lastwall {

// The scene's object pool: ready-made inactive copies of templates (units, bullets, coins,
// effects, health bars, floating texts), handed out in turn so that nothing is created while a
// level runs. The newest pool of a scene serves the static operations.
class SpawnSystemHelper : public engine::Component {
public:
    // Prepared on the pool's first frame: objectsToPreloadTimes[i] copies of objectsToPreload[i].
    std::vector<const engine::Template*> objectsToPreload;
    std::vector<int> objectsToPreloadTimes;

    void Awake() override;
    void Start() override;

    // The next free copy of the template after the one handed out last; a new copy (with a
    // warning) when every copy is in use; null for a template that was never preloaded.
    static engine::GameObject* GetNextObject(const engine::Template* sourceObj,
                                             bool activateObject);
    static void PreloadObject(const engine::Template* sourceObj, int poolSize);
    static void UnloadObjects(const engine::Template* sourceObj);
    static bool AllObjectsLoaded();

    void addObjectToPool(const engine::Template* sourceObject, int number);
    void removeObjectsFromPool(const engine::Template* sourceObject);

private:
    static SpawnSystemHelper* Instance();
    engine::GameObject* GetNextPoolObject(const engine::Template& sourceObj, bool activateObject);

    inline static engine::Handle<SpawnSystemHelper> instance;

    bool allObjectsLoaded = false;
    // Keyed by the template's instance id. A copy destroyed by its user reads as none and is
    // never handed out again.
    std::unordered_map<int, std::vector<engine::Handle<engine::GameObject>>> instantiatedObjects;
    std::unordered_map<int, int> poolCursors;
};

}  // namespace lastwall
