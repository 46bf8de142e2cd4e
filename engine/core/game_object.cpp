/*
 * Turns calls on objects into work for the current runtime's registry, which creates them, runs
 * their callbacks and ends their lives. Creation, cloning, destruction and component listing are
 * passed on almost unchanged, so a current runtime has to exist first. Attach and SetActive write
 * the object's own fields and then notify the registry, which reads them. Find and VisitHierarchy
 * only read: one scans the registry's objects, the other walks down the transforms.
 */
#include "engine/core/game_object.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Stored before the call, since the registry works out activeInHierarchy_ from it. Under a
    // hidden parent only this flag changes and no callbacks run.
    activeSelf_ = active;
    Runtime::Current().registry().OnActiveChanged(this);
}

void GameObject::Attach(std::unique_ptr<Component> component, int executionOrder,
                        unsigned callbacks) {
    Component* raw = component.get();
    raw->owner_ = this;
    // Still null while the object's own Transform is being attached; CreateObject fills in that
    // one's link afterwards.
    raw->ownerTransform_ = transform_;
    raw->executionOrder_ = executionOrder;
    raw->callbacks_ = callbacks;
    components_.push_back(std::move(component));
    // Has to come last: outside a build this may run Awake and OnEnable at once, and they can look
    // the component up on its object.
    Runtime::Current().registry().OnComponentAttached(raw);
}

bool GameObject::VisitHierarchy(bool includeInactive,
                                const std::function<bool(const GameObject&)>& visit) const {
    // A hidden or queued object cuts off its whole branch, not just itself.
    if (!includeInactive && !activeInHierarchy_) return false;
    if (destroyQueued_) return false;
    if (visit(*this)) return true;
    for (Transform* child : transform_->children())
        if (child->gameObject()->VisitHierarchy(includeInactive, visit)) return true;
    return false;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    auto& registry = Runtime::Current().registry();
    if (!nameOrPath.empty() && nameOrPath.front() == '/') {
        std::string_view path = nameOrPath.substr(1);
        // For "/Canvas/SafeArea" rootName is "Canvas" and rest "SafeArea". For "/Canvas" no slash
        // is found, so rootName takes everything and rest stays empty.
        std::string_view rootName = path.substr(0, path.find('/'));
        std::string_view rest =
            path.size() > rootName.size() ? path.substr(rootName.size() + 1) : std::string_view{};
        for (auto& o : registry.objects()) {
            if (!o->IsAlive() || o->destroyQueued_ || o->transform_->parent() ||
                o->name_ != rootName)
                continue;
            if (rest.empty()) {
                if (o->activeInHierarchy_) return o.get();
                // Roots may share a name, so a hidden match does not end the search.
                continue;
            }
            Transform* found = o->transform_->Find(rest);
            if (found && found->gameObject()->activeInHierarchy_) return found->gameObject();
        }
        return nullptr;
    }
    if (nameOrPath.find('/') != std::string_view::npos) {
        for (auto& o : registry.objects()) {
            if (!o->IsAlive() || o->destroyQueued_ || o->transform_->parent()) continue;
            std::string_view rootName = nameOrPath.substr(0, nameOrPath.find('/'));
            if (o->name_ != rootName) continue;
            // The slash is known to be there, so the start index is at most the length and substr
            // cannot throw.
            Transform* found = o->transform_->Find(nameOrPath.substr(rootName.size() + 1));
            if (found && found->gameObject()->activeInHierarchy_) return found->gameObject();
        }
        return nullptr;
    }
    // A plain name matches at any depth; the first in the registry's order wins.
    for (auto& o : registry.objects())
        if (o->IsAlive() && !o->destroyQueued_ && o->activeInHierarchy_ && o->name_ == nameOrPath)
            return o.get();
    return nullptr;
}

GameObject* CreateObject(std::string name, Transform* parent) {
    return Runtime::Current().registry().CreateObject(std::move(name), parent);
}

GameObject* Instantiate(const Template& original, Transform* parent) {
    Vec3 position = parent ? parent->position() : Vec3{};
    Quat rotation = parent ? parent->rotation() : Quat{};
    return Runtime::Current().registry().Instantiate(original, position, rotation, parent);
}

GameObject* Instantiate(const Template& original, Vec3 position, Quat rotation, Transform* parent) {
    return Runtime::Current().registry().Instantiate(original, position, rotation, parent);
}

GameObject* Instantiate(const GameObject* original, Vec3 position, Quat rotation,
                        Transform* parent) {
    // Cloning runs the template's build again, so changes made to `original` since it was built
    // are not carried over.
    if (!original || !original->sourceTemplate()) {
        Log::Error("Instantiate: '", original ? original->name() : std::string("null"),
                   "' was not made from a template and cannot be cloned");
        return nullptr;
    }
    return Runtime::Current().registry().Instantiate(*original->sourceTemplate(), position,
                                                     rotation, parent);
}

void Destroy(GameObject* object, float delay) {
    Runtime::Current().registry().Destroy(object, delay);
}

void Destroy(Component* component, float delay) {
    Runtime::Current().registry().Destroy(component, delay);
}

void DontDestroyOnLoad(GameObject* object) {
    Runtime::Current().registry().MarkPersistent(object);
}

std::vector<Component*> AllComponents(bool includeInactive) {
    return Runtime::Current().registry().Components(includeInactive);
}

}  // namespace engine
