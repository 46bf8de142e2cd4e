#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

struct Template;

class GameObject : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) {
        if (layer != layer_) ++layerClock_;
        layer_ = layer;
    }
    // Counts the layer changes of every object, so the physics world can follow them.
    static uint64_t layerClock() { return layerClock_; }

    Transform* transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // The template this object was cloned from, if any.
    const Template* sourceTemplate() const { return template_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        raw->exactTypeId_ = detail::ComponentTypeId<T>();
        Attach(std::move(component), detail::ExecutionOrderOf<T>(), detail::CallbacksOf<T>());
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyQueued_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyQueued_) out.push_back(t);
        return out;
    }
    // This object first, then its children depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return false;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // An active object by name, or by a path from a root object such as "/Canvas/SafeArea".
    static GameObject* Find(std::string_view nameOrPath);

private:
    friend class ObjectRegistry;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> component, int executionOrder, unsigned callbacks);
    // Visits this object and its descendants depth-first until `visit` returns true.
    bool VisitHierarchy(bool includeInactive,
                        const std::function<bool(const GameObject&)>& visit) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    static inline uint64_t layerClock_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool persistent_ = false;
    const Template* template_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// What an editor would keep as a prefab: a named function that builds an object's components
// and children. Cloning a template runs it on a fresh object.
struct Template {
    std::string name;
    std::function<void(GameObject&)> build;
    // Unique during a run, counted with the objects' ids; a copy keeps it, as it is the same
    // prefab. Pools key their copies by it.
    int instanceId = detail::NextInstanceId();

    int GetInstanceID() const { return instanceId; }
};

// Scene-level operations on the current runtime.
GameObject* CreateObject(std::string name, Transform* parent = nullptr);
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
GameObject* Instantiate(const Template& original, Vec3 position, Quat rotation,
                        Transform* parent = nullptr);
// Clones an object that was made from a template (others log an error and give none).
GameObject* Instantiate(const GameObject* original, Vec3 position, Quat rotation,
                        Transform* parent = nullptr);
// Destruction happens at the end of the frame (or after `delay` scaled seconds).
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
void DontDestroyOnLoad(GameObject* object);

std::vector<Component*> AllComponents(bool includeInactive);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Component* c : AllComponents(includeInactive))
        if (auto* t = ComponentCast<T>(c)) return t;
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Component* c : AllComponents(includeInactive))
        if (auto* t = ComponentCast<T>(c)) out.push_back(t);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine

#include "engine/core/transform.h"

namespace engine {
template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}
}  // namespace engine
