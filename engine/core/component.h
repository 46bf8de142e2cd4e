#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;

// A behaviour attached to a game object. Override the callbacks you need, as public members:
// the engine calls Update, FixedUpdate and LateUpdate only on types that override them.
//
// Lifecycle: Awake when created (for a scene's objects, after the whole scene is built; at once
// for an object cloned or added during play; for an inactive object, when it first becomes
// active), OnEnable/OnDisable with the enabled state, Start once before the first Update, then
// every frame Update and LateUpdate, FixedUpdate on each physics step, OnDestroy at destruction.
//
// A type may declare `static constexpr int kExecutionOrder = N;`: lower runs first (default 0).
class Component : public Object {
public:
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const { return ownerTransform_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Routines: run on this component until they end, are stopped, or the object is deactivated
    // or destroyed. Starting one on an inactive object logs an error and does nothing.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

    // Delayed calls by name, in scaled time.
    void Invoke(const std::string& name, float delay, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float delay, float rate,
                         std::function<void()> call);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

    int executionOrder() const { return executionOrder_; }
    // A small number for the component's exact type, given by AddComponent (-1 before).
    int exactTypeId() const { return exactTypeId_; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class ObjectRegistry;
    friend class RoutineScheduler;
    enum Callback : unsigned { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };

    GameObject* owner_ = nullptr;
    Transform* ownerTransform_ = nullptr;  // the owner's, read on every transform()
    unsigned callbacks_ = 0;
    int executionOrder_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnableCalled_ = false;
    bool started_ = false;
    bool destroyQueued_ = false;
    int routineCount_ = 0;
    int exactTypeId_ = -1;
};

namespace detail {
template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::kExecutionOrder; })
        return T::kExecutionOrder;
    else
        return 0;
}
template <class T>
constexpr unsigned CallbacksOf() {
    unsigned flags = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) flags |= 1;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) flags |= 2;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) flags |= 4;
    return flags;
}

// Each exact component type gets its number on its first AddComponent.
int NewComponentTypeId();
template <class T>
int ComponentTypeId() {
    static const int id = NewComponentTypeId();
    return id;
}
inline constexpr int kCastCacheTypes = 1024;
}  // namespace detail

// dynamic_cast<T*> of a component, with the answer for each exact type kept after its first
// cast: a cast walks the class tree and compares type names, and the frame's hot loops (layout,
// hit tests, GetComponent) ask the same question of the same few types many times a frame.
// The answer holds for every object of one exact type: not a T, or where its T part lies.
template <class T>
T* ComponentCast(Component* c) {
    // 0 is not known yet, 1 is not a T, anything else is (offset << 2) | 2.
    static std::atomic<int32_t> answers[detail::kCastCacheTypes];
    const int id = c->exactTypeId();
    if (id < 0 || id >= detail::kCastCacheTypes) return dynamic_cast<T*>(c);
    const int32_t answer = answers[id].load(std::memory_order_relaxed);
    if (answer == 0) {
        T* cast = dynamic_cast<T*>(c);
        const auto offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : 0;
        answers[id].store(cast ? static_cast<int32_t>(offset * 4 + 2) : 1,
                          std::memory_order_relaxed);
        return cast;
    }
    if (answer == 1) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + (answer - 2) / 4);
}
template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace engine
