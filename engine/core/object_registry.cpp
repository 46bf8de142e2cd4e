/*
 * Owns the game objects and takes their components through Awake, OnEnable, Start, the frame
 * callbacks, OnDisable and OnDestroy. A new component is woken at once, or with the others when a
 * build ends; it then waits for RunStarts, and only started ones enter the call lists. Destroy
 * just marks and queues, DestroyPending ends the lives, and Compact frees the memory. Callbacks
 * can re-enter nearly all of this, so loops around them work on copies or check the flags again.
 * Changes that affect who gets called must set callListsDirty_.
 */
#include "engine/core/object_registry.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/transform.h"

namespace engine {

namespace {
template <class T>
void EraseValue(std::vector<T*>& list, const T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}
void SortByExecutionOrder(std::vector<Component*>& list) {
    // Stable, so components of equal order keep the order they were queued in.
    std::stable_sort(list.begin(), list.end(), [](const Component* a, const Component* b) {
        return a->executionOrder() < b->executionOrder();
    });
}
}  // namespace

// A destruction with a delay. One of the two handles is set, and it reads as none if its target
// dies earlier by another way.
struct ObjectRegistry::PendingDestroy {
    Handle<GameObject> object;
    Handle<Component> component;
    double due;
};

ObjectRegistry::ObjectRegistry(const TimeState& time, RoutineScheduler& routines)
    : time_(time), routines_(routines) {}

ObjectRegistry::~ObjectRegistry() = default;

GameObject* ObjectRegistry::CreateObject(std::string name, Transform* parent) {
    // The constructor is private and open to this class as a friend, which make_unique is not.
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject()));
    GameObject* object = objects_.back().get();
    object->name_ = std::move(name);
    object->transform_ = object->AddComponent<Transform>();
    // Attach copied the owner's transform_ while it was still null, so the Transform's link to
    // itself is set here.
    object->transform_->ownerTransform_ = object->transform_;
    if (parent) {
        object->transform_->SetParent(parent, false);
        // Taken over before other components arrive, because OnComponentAttached reads it to
        // decide whether to wake them.
        object->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    }
    return object;
}

GameObject* ObjectRegistry::Instantiate(const Template& original, Vec3 position, Quat rotation,
                                        Transform* parent) {
    // Holds back each Awake until the build is done, so components find their siblings and
    // children whatever the order they were attached in.
    BeginBuild();
    GameObject* object = CreateObject(original.name + "(Clone)", parent);
    // Kept by address, so the template has to outlive its clones.
    object->template_ = &original;
    // Placed before the build, so the build function and the later Awakes see the requested pose.
    object->transform_->SetPosition(position);
    object->transform_->SetRotation(rotation);
    if (original.build) original.build(*object);
    EndBuild();
    return object;
}

void ObjectRegistry::OnComponentAttached(Component* component) {
    // Takes in each component as it comes, while framely_ below gets only those with a frame
    // callback. If framely_ holds orders 0, 0, 10, a new 0 goes in just before the 10.
    components_.push_back(component);
    // Kept in execution order, ties in the order they came, so the call lists need no sorting.
    if (component->callbacks_)
        framely_.insert(std::upper_bound(framely_.begin(), framely_.end(), component,
                                         [](const Component* a, const Component* b) {
                                             return a->executionOrder() < b->executionOrder();
                                         }),
                        component);
    callListsDirty_ = true;
    // Inside a build the component waits for EndBuild. Outside one, a component on a hidden object
    // is left asleep until ActivateComponents runs for it.
    if (buildDepth_ > 0)
        pendingWake_.push_back(component);
    else if (component->owner_->activeInHierarchy_)
        Wake(component);
}

void ObjectRegistry::EndBuild() {
    // When a build function instantiates other templates, nothing wakes until the outermost build
    // ends.
    if (--buildDepth_ > 0) return;
    std::vector<Component*> pending;
    // Emptied first, since an Awake below may instantiate and fill the list again through a build
    // of its own.
    pending.swap(pendingWake_);
    SortByExecutionOrder(pending);
    for (Component* c : pending)
        if (c->IsAlive() && !c->awoken_ && c->owner_->activeInHierarchy_) Wake(c);
}

void ObjectRegistry::Wake(Component* c) {
    if (c->awoken_) return;
    // Set before the call, so an Awake that hides and shows its own object is not run a second
    // time.
    c->awoken_ = true;
    c->Awake();
    // Awake may have disabled, hidden or destroyed the component, or already led to its OnEnable,
    // so all of it is checked afresh.
    if (c->IsAlive() && c->enabled_ && c->owner_->activeInHierarchy_ && !c->onEnableCalled_) {
        c->onEnableCalled_ = true;
        c->OnEnable();
        // Toggling before the first Start can queue a component twice; started_ makes RunStarts
        // skip the repeat.
        if (!c->started_) startQueue_.push_back(c);
    }
}

void ObjectRegistry::OnActiveChanged(GameObject* object) {
    RefreshActive(object);
}

void ObjectRegistry::RefreshActive(GameObject* object) {
    Transform* parent = object->transform_->parent();
    bool active = object->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    // Children depend on this object only through activeInHierarchy_, so no change here means none
    // below.
    if (active == object->activeInHierarchy_) return;
    object->activeInHierarchy_ = active;
    callListsDirty_ = true;
    if (active)
        ActivateComponents(object);
    else
        DeactivateComponents(object);
    // Each child follows what its parent is by now: a callback above may have shown or hidden an
    // object of this branch again, refreshing the branch then.
    auto children = object->transform_->children();
    // Works on a copy, as callbacks may change the children. A child whose own activeSelf_ is off
    // stays hidden, and the walk stops there.
    for (Transform* child : children) RefreshActive(child->gameObject());
}

void ObjectRegistry::ActivateComponents(GameObject* object) {
    // A copy, because a callback may add components and move the object's own vector.
    std::vector<Component*> list;
    for (auto& c : object->components_) list.push_back(c.get());
    for (Component* c : list) {
        // A callback has hidden the object again, and DeactivateComponents has already dealt with
        // those enabled so far.
        if (!object->activeInHierarchy_) return;
        if (!c->awoken_) {
            if (buildDepth_ == 0) Wake(c);
        } else if (c->enabled_ && !c->onEnableCalled_) {
            c->onEnableCalled_ = true;
            c->OnEnable();
            if (!c->started_) startQueue_.push_back(c);
        }
    }
}

void ObjectRegistry::DeactivateComponents(GameObject* object) {
    std::vector<Component*> list;
    for (auto& c : object->components_) list.push_back(c.get());
    for (Component* c : list) {
        // An OnDisable that showed the object again has enabled it anew.
        if (object->activeInHierarchy_) return;
        // Runs even for components that never had OnEnable. Disabling only the component, in
        // OnEnabledChanged, makes no such call.
        routines_.StopAll(c);
        if (c->onEnableCalled_) {
            c->onEnableCalled_ = false;
            c->OnDisable();
        }
    }
}

void ObjectRegistry::OnEnabledChanged(Component* c) {
    callListsDirty_ = true;
    // Before Awake or on a hidden object only the flag changes; Wake or ActivateComponents reads
    // it later.
    if (!c->awoken_ || !c->owner_->activeInHierarchy_) return;
    if (c->enabled_ && !c->onEnableCalled_) {
        c->onEnableCalled_ = true;
        c->OnEnable();
        if (!c->started_) startQueue_.push_back(c);
    } else if (!c->enabled_ && c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        c->OnDisable();
    }
}

void ObjectRegistry::RunStarts() {
    while (!startQueue_.empty()) {
        std::vector<Component*> batch;
        // A Start may create or enable others, which fill the queue again and get their turn in a
        // further round of this same call. Execution order therefore holds within a round, not
        // across rounds.
        batch.swap(startQueue_);
        SortByExecutionOrder(batch);
        for (Component* c : batch) {
            // Those skipped for being hidden or disabled are not lost: started_ is still false, so
            // their next OnEnable queues them again.
            if (c->started_ || !c->IsAlive() || c->destroyQueued_ || c->owner_->destroyQueued_ ||
                !c->isActiveAndEnabled())
                continue;
            c->started_ = true;
            callListsDirty_ = true;
            c->Start();
        }
    }
}

const std::vector<Component*>& ObjectRegistry::CallList(unsigned flag) {
    if (callListsDirty_) {
        for (auto& list : callLists_) list.clear();
        for (Component* c : framely_) {
            if (!c->started_ || !c->enabled_ || c->destroyQueued_ || !c->owner_->activeInHierarchy_)
                continue;
            // Bit i of callbacks_ selects list i, so bits 0 and 2 put a component in the first and
            // third lists. The flags must keep matching the indices in the return below.
            for (int i = 0; i < 3; ++i)
                if (c->callbacks_ & (1u << i)) callLists_[i].push_back(c);
        }
        callListsDirty_ = false;
    }
    return callLists_[flag == Component::kUpdate ? 0 : flag == Component::kFixedUpdate ? 1 : 2];
}

// The list matches the objects' states until something changes during the loop: until then
// each entry is called as it stands, and from then on each is checked, so disabled or destroyed
// ones are skipped. Components enabled during the loop join next frame. Only CallList changes
// the lists, so the entries stay where they are while the loop runs.
template <void (Component::*Callback)()>
void ObjectRegistry::CallEach(const std::vector<Component*>& list) {
    Component* const* entries = list.data();
    const size_t n = list.size();
    size_t i = 0;
    // The flag is tested before each call, so a callback that sets it is the last to run
    // unchecked.
    for (; i < n && !callListsDirty_; ++i) (entries[i]->*Callback)();
    for (; i < n; ++i) {
        Component* c = entries[i];
        // destroyQueued_ covers dead components too, since DestroyComponentNow sets it.
        if (c->enabled_ && c->owner_->activeInHierarchy_ && !c->destroyQueued_) (c->*Callback)();
    }
}

void ObjectRegistry::Call(unsigned flag) {
    const auto& list = CallList(flag);
    if (flag == Component::kUpdate)
        CallEach<&Component::Update>(list);
    else if (flag == Component::kFixedUpdate)
        CallEach<&Component::FixedUpdate>(list);
    else
        CallEach<&Component::LateUpdate>(list);
}

std::vector<Component*> ObjectRegistry::Components(bool includeInactive) const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (Component* c : components_) {
        if (!c->IsAlive() || c->destroyQueued_) continue;
        if (includeInactive || c->owner_->activeInHierarchy_) out.push_back(c);
    }
    return out;
}

void ObjectRegistry::Destroy(GameObject* object, float delay) {
    if (!object || !object->IsAlive()) return;
    if (delay > 0) {
        // Nothing is marked yet, so the object is found and called as usual until then. At time 10
        // a delay of 2 makes it due at 12.
        delayedDestroys_.push_back({object, nullptr, time_.time + delay});
        return;
    }
    // Marked at once, so lookups and call lists leave it out although it lives until
    // DestroyPending. Children are not marked here; DestroyNow reaches them through the transform.
    object->destroyQueued_ = true;
    for (auto& c : object->components_) c->destroyQueued_ = true;
    destroyQueue_.push_back(object);
    callListsDirty_ = true;
}

void ObjectRegistry::Destroy(Component* component, float delay) {
    if (!component || !component->IsAlive()) return;
    // Other code follows transform_ without a check, so a Transform goes only together with its
    // object.
    if (component == component->owner_->transform_) {
        Log::Error("Destroying the transform of '", component->name(), "' is not allowed");
        return;
    }
    if (delay > 0) {
        delayedDestroys_.push_back({nullptr, component, time_.time + delay});
        return;
    }
    component->destroyQueued_ = true;
    componentDestroyQueue_.push_back(component);
    callListsDirty_ = true;
}

void ObjectRegistry::MarkPersistent(GameObject* object) {
    if (!object) return;
    // DestroyAll tests the flag on roots alone, so marking the root keeps the whole tree.
    Transform* root = object->transform_->root();
    if (root != object->transform_)
        Log::Warning("DontDestroyOnLoad only works for root objects; keeping '",
                     root->gameObject()->name(), "'");
    root->gameObject()->persistent_ = true;
}

void ObjectRegistry::DestroyPending() {
    for (auto& pending : delayedDestroys_) {
        if (time_.time < pending.due) continue;
        // A delay of 0 only adds to the other queues, so delayedDestroys_ does not change under
        // this loop.
        if (GameObject* o = pending.object.get()) Destroy(o, 0);
        if (Component* c = pending.component.get()) Destroy(c, 0);
        pending.due = -1;
    }
    std::erase_if(delayedDestroys_, [](const PendingDestroy& p) { return p.due < 0; });

    // Destruction may queue more (OnDestroy destroying others); take rounds until none is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto objects = std::exchange(destroyQueue_, {});
        auto components = std::exchange(componentDestroyQueue_, {});
        // Objects go first; a queued component that belonged to one of them then reads as none and
        // is not destroyed twice.
        for (auto& object : objects)
            if (GameObject* o = object.get()) DestroyNow(o);
        for (auto& component : components)
            if (Component* c = component.get()) DestroyComponentNow(c);
    }
    Compact();
}

void ObjectRegistry::DestroyAll(bool keepPersistent) {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (o->IsAlive() && !o->transform_->parent() && !(keepPersistent && o->persistent_))
            roots.push_back(o.get());
    // Acts at once instead of queueing. A root that an earlier callback has already ended is still
    // in memory, and DestroyNow returns for it.
    for (GameObject* root : roots) DestroyNow(root);
    Compact();
}

void ObjectRegistry::DestroyNow(GameObject* object) {
    if (!object->IsAlive()) return;
    object->destroyQueued_ = true;
    auto children = object->transform_->children();
    // Children end first, while the parent's components are still there for their callbacks.
    for (Transform* child : children) DestroyNow(child->gameObject());
    std::vector<Component*> list;
    for (auto& c : object->components_) list.push_back(c.get());
    // This pass gives the whole object its OnDisable calls before the first OnDestroy.
    for (Component* c : list)
        if (c->onEnableCalled_) {
            c->onEnableCalled_ = false;
            c->OnDisable();
        }
    for (Component* c : list) DestroyComponentNow(c);
    // Comes after the callbacks, so OnDestroy can still reach the parent.
    object->transform_->Detach();
    *object->alive_ = false;
    needsCompact_ = true;
}

void ObjectRegistry::DestroyComponentNow(Component* c) {
    if (!c->IsAlive()) return;
    c->destroyQueued_ = true;
    // Matters for a component destroyed on its own; for a whole object DestroyNow has been here
    // before.
    if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        c->OnDisable();
    }
    // Paired with Awake: a component that never woke gets no OnDestroy.
    if (c->awoken_) c->OnDestroy();
    // Follows OnDestroy, so routines begun in it are stopped as well.
    routines_.StopAll(c);
    routines_.CancelInvokes(c, nullptr);
    *c->alive_ = false;
    EraseValue(startQueue_, c);
    EraseValue(pendingWake_, c);
    needsCompact_ = true;
}

void ObjectRegistry::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    // The lists of raw pointers are cleared first, while dead components can still be asked
    // IsAlive. The erasures from the owning vectors further down free them.
    std::erase_if(components_, [](Component* c) { return !c->IsAlive(); });
    std::erase_if(framely_, [](Component* c) { return !c->IsAlive(); });
    std::erase_if(startQueue_, [](Component* c) { return !c->IsAlive(); });
    for (auto& o : objects_)
        if (o->IsAlive())
            std::erase_if(o->components_, [](const auto& c) { return !c->IsAlive(); });
    std::erase_if(objects_, [](const auto& o) { return !o->IsAlive(); });
    // The call lists may still hold pointers to freed components and must be rebuilt before the
    // next use.
    callListsDirty_ = true;
}

}  // namespace engine
