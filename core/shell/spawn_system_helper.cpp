/*
 * Keeps lists of inactive template copies and lends them out in turn. The static calls forward to
 * the pool that Awake registered last, and only log an error when there is none. A template has to
 * be preloaded first, by Start or PreloadObject, because a request for an unknown one returns
 * null. Its list and its cursor share the template's instance id as key and are created and erased
 * together. A copy is not handed back by a call: it is free again once it is inactive.
 */
#include "core/shell/spawn_system_helper.h"

namespace lastwall {
namespace {

constexpr engine::Vec3 kPreloadPosition{0, 100, 0};

std::string TextForm(const engine::Template* source) {
    return source ? source->name + " (Template)" : std::string("null");
}

// GetNextPoolObject takes an inactive copy as free, so new copies pass through here before they
// are stored.
engine::GameObject* Deactivated(engine::GameObject* copy) {
    copy->SetActive(false);
    return copy;
}

}  // namespace

void SpawnSystemHelper::Awake() {
    if (instance)
        engine::Log::Warning(
            "Vantle_SpawnSystem: There should only be one instance of Vantle_SpawnSystem per "
            "Scene!");
    // The newest pool takes over even after the warning; copies held by the earlier pool stay
    // there.
    instance = this;
}

void SpawnSystemHelper::Start() {
    allObjectsLoaded = false;
    if (objectsToPreload.size() != objectsToPreloadTimes.size())
        engine::Log::Error("[Vantle_SpawnSystem.Start()] ", objectsToPreload.size(),
                           " templates to preload but ", objectsToPreloadTimes.size(),
                           " copy counts; the templates without a count are left out");
    // Lists of unequal length are cut to the shorter one: 5 templates with 3 counts load the first
    // 3.
    const size_t count = std::min(objectsToPreload.size(), objectsToPreloadTimes.size());
    for (size_t i = 0; i < count; ++i) PreloadObject(objectsToPreload[i], objectsToPreloadTimes[i]);
    allObjectsLoaded = true;
}

SpawnSystemHelper* SpawnSystemHelper::Instance() {
    if (!instance) engine::Log::Error("[Vantle_SpawnSystem] There is no pool in this scene");
    return instance.get();
}

engine::GameObject* SpawnSystemHelper::GetNextObject(const engine::Template* sourceObj,
                                                     bool activateObject) {
    engine::Log::Debug("sourceObj=", TextForm(sourceObj));
    if (!sourceObj) {
        engine::Log::Error("[Vantle_SpawnSystem.GetNextPoolObject()] NO SOURCE sourceObj=",
                           TextForm(sourceObj));
        return nullptr;
    }
    SpawnSystemHelper* pool = Instance();
    return pool ? pool->GetNextPoolObject(*sourceObj, activateObject) : nullptr;
}

void SpawnSystemHelper::PreloadObject(const engine::Template* sourceObj, int poolSize) {
    if (SpawnSystemHelper* pool = Instance()) pool->addObjectToPool(sourceObj, poolSize);
}

void SpawnSystemHelper::UnloadObjects(const engine::Template* sourceObj) {
    if (SpawnSystemHelper* pool = Instance()) pool->removeObjectsFromPool(sourceObj);
}

bool SpawnSystemHelper::AllObjectsLoaded() {
    SpawnSystemHelper* pool = Instance();
    return pool && pool->allObjectsLoaded;
}

void SpawnSystemHelper::addObjectToPool(const engine::Template* sourceObject, int number) {
    if (!sourceObject) {
        engine::Log::Error("[Vantle_SpawnSystem.addObjectToPool()] NO SOURCE sourceObj=null");
        return;
    }
    const int key = sourceObject->GetInstanceID();
    // Repeated calls extend the same list and try_emplace keeps the cursor, so topping up does not
    // restart the rotation. A number of 0 still creates the entry, which lets GetNextPoolObject
    // grow the pool from nothing.
    auto& copies = instantiatedObjects[key];
    poolCursors.try_emplace(key, 0);
    for (int i = 0; i < number; ++i)
        copies.emplace_back(
            Deactivated(engine::Instantiate(*sourceObject, kPreloadPosition, engine::Quat{})));
}

void SpawnSystemHelper::removeObjectsFromPool(const engine::Template* sourceObject) {
    if (!sourceObject) {
        engine::Log::Error("[Vantle_SpawnSystem.removeObjectsFromPool()] NO SOURCE sourceObj=null");
        return;
    }
    const int key = sourceObject->GetInstanceID();
    auto found = instantiatedObjects.find(key);
    if (found == instantiatedObjects.end()) {
        engine::Log::Warning(
            "[Vantle_SpawnSystem.removeObjectsFromPool()] There aren't any preloaded object for: ",
            sourceObject->name, " (ID:", key, ")");
        return;
    }
    auto& copies = found->second;
    while (!copies.empty()) {
        // Copies still in use are destroyed as well; a handle whose copy is already gone is just
        // dropped.
        if (engine::GameObject* copy = copies.back().get()) engine::Destroy(copy);
        copies.pop_back();
    }
    instantiatedObjects.erase(found);
    poolCursors.erase(key);
}

engine::GameObject* SpawnSystemHelper::GetNextPoolObject(const engine::Template& sourceObj,
                                                         bool activateObject) {
    const int key = sourceObj.GetInstanceID();
    auto found = instantiatedObjects.find(key);
    if (found == instantiatedObjects.end()) {
        engine::Log::Error(
            "[Vantle_SpawnSystem.GetNextPoolObject()] Object hasn't been preloaded: ",
            sourceObj.name, " (ID:", key, ")");
        return nullptr;
    }
    auto& copies = found->second;
    int& storedCursor = poolCursors[key];
    const int count = static_cast<int>(copies.size());
    engine::Log::Debug("[Vantle_SpawnSystem.GetNextPoolObject()] sourceObj=", TextForm(&sourceObj),
                       " uniqueId=", key, " cursor=", storedCursor, " pool.Count=", count);

    engine::GameObject* copy = nullptr;
    int cursor = storedCursor;
    // The search starts one past the stored cursor and tries each copy at most once. With 3 free
    // copies and cursor 0, calls that activate hand out index 1, then 2, then 0. An empty list
    // skips the loop, so the modulo never divides by zero.
    for (int tried = 0; tried < count; ++tried) {
        cursor = (cursor + 1) % count;
        engine::GameObject* candidate = copies[cursor].get();
        if (candidate && !candidate->activeInHierarchy()) {
            copy = candidate;
            storedCursor = cursor;
            break;
        }
    }
    if (!copy) {
        // Growing leaves the cursor alone: with 3 busy copies and cursor 0 the new one gets index
        // 3, and the next search still begins at 1.
        copy = Deactivated(engine::Instantiate(sourceObj));
        copies.emplace_back(copy);
        // The pool grows on demand; a busy battle needs more copies than were preloaded.
        engine::Log::Debug("[Vantle_SpawnSystem.GetNextPoolObject()] Created new object for: ",
                           sourceObj.name, " (ID:", key, ")");
    }
    // A copy left inactive still counts as free, so a later call can hand it out again until the
    // caller activates it.
    if (activateObject) copy->SetActive(true);
    return copy;
}

}  // namespace lastwall
