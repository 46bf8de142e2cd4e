#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

namespace detail {
// The next id of the one count shared by objects and templates.
int NextInstanceId();
}  // namespace detail

// Base of everything that lives in a scene: game objects and their components.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return id_; }
    // A flag that turns false the moment the object is destroyed; handles read it.
    const std::shared_ptr<bool>& LifeToken() const { return alive_; }
    bool IsAlive() const { return *alive_; }

protected:
    Object();

private:
    friend class ObjectRegistry;
    std::shared_ptr<bool> alive_;
    int id_;
};

// A reference to an object that reads as none once the object is destroyed. The game keeps its
// managers' static instances in handles, so nothing dangles across scene loads.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : ptr_(object), alive_(object ? object->LifeToken() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.get())) {}

    T* get() const { return alive_ && *alive_ ? ptr_ : nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "dereferencing a handle to a destroyed or missing object");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    void reset() {
        ptr_ = nullptr;
        alive_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
