#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time_state.h"

namespace engine {

class RoutineScheduler;

// Every game object and component of a runtime, and their lifecycle: creation and cloning,
// waking, activation and enabling, Start, the per-frame call lists, and destruction.
class ObjectRegistry {
public:
    ObjectRegistry(const TimeState& time, RoutineScheduler& routines);
    ~ObjectRegistry();
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    GameObject* CreateObject(std::string name, Transform* parent);
    GameObject* Instantiate(const Template& original, Vec3 position, Quat rotation,
                            Transform* parent);
    // At the end of the frame, or after `delay` scaled seconds.
    void Destroy(GameObject* object, float delay);
    void Destroy(Component* component, float delay);
    // Keeps the object's root through scene loads.
    void MarkPersistent(GameObject* object);

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Live components not queued for destruction; on inactive objects too if asked.
    std::vector<Component*> Components(bool includeInactive) const;

    // Builds and wakes objects: while a build is open, new components wait and all wake at the
    // end, in creation order, so a scene's objects all exist before any of them wakes.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    // Lifecycle hooks used by GameObject, Component and Transform.
    void OnComponentAttached(Component* component);
    void OnActiveChanged(GameObject* object);
    void OnEnabledChanged(Component* component);

    // Steps of the frame. Start runs in rounds, so components enabled by a Start start too.
    void RunStarts();
    void CallUpdates() { Call(Component::kUpdate); }
    void CallFixedUpdates() { Call(Component::kFixedUpdate); }
    void CallLateUpdates() { Call(Component::kLateUpdate); }
    // Queues the delayed destructions that are due, then destroys the queue, round after round.
    void DestroyPending();
    // Destroys every root object at once, but those kept through loads if `keepPersistent`.
    void DestroyAll(bool keepPersistent);

private:
    struct PendingDestroy;

    void Call(unsigned flag);
    template <void (Component::*Callback)()>
    void CallEach(const std::vector<Component*>& list);
    const std::vector<Component*>& CallList(unsigned flag);
    void Wake(Component* component);
    void ActivateComponents(GameObject* object);
    void DeactivateComponents(GameObject* object);
    // Brings the object and its branch in line with their parents and their own active flags.
    void RefreshActive(GameObject* object);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void Compact();

    const TimeState& time_;
    RoutineScheduler& routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // Those with a per-frame call, by execution order: the call lists are built from them.
    std::vector<Component*> framely_;
    std::vector<Component*> callLists_[3];
    bool callListsDirty_ = true;
    std::vector<Component*> startQueue_;
    std::vector<Component*> pendingWake_;
    int buildDepth_ = 0;
    bool needsCompact_ = false;
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    std::vector<PendingDestroy> delayedDestroys_;
};

}  // namespace engine
