#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// Position (z is depth), rotation and scale of an object, relative to its parent.
class Transform : public Component {
public:
    ~Transform() override { droppedAt_ = clock_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Changed();
    }
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) {
        localRotation_ = q;
        Changed();
    }
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Changed();
    }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    // World scale as a product of the local scales (exact without skewing rotations).
    Vec3 lossyScale() const;

    Vec3 right() const { return rotation().Rotate({1, 0, 0}); }
    Vec3 up() const { return rotation().Rotate({0, 1, 0}); }
    Vec3 forward() const { return rotation().Rotate({0, 0, 1}); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // A point of the parent's space (the world for a root) in this transform's space: the last
    // step of InverseTransformPoint, for walks down a tree that carry the point along.
    Vec3 FromParentSpace(Vec3 inParent) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation().Rotate(local); }
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(Vec3 eulerDegrees) { SetLocalRotation(localRotation_ * Quat::Euler(eulerDegrees)); }

    // When this transform or one of its parents last moved, turned, scaled or changed parent:
    // a count that only grows, so a reader that kept the value knows whether to look again.
    uint64_t changeStamp() const {
        uint64_t stamp = stamp_;
        for (const Transform* t = parent_; t; t = t->parent_)
            stamp = stamp > t->stamp_ ? stamp : t->stamp_;
        return stamp;
    }
    // The count every change takes its stamp from (nothing moved anywhere while it stays).
    static uint64_t changeClock() { return clock_; }
    // Fills `out` with the transforms changed after the clock read `stamp`, oldest first (one
    // may come more than once); false when that is too far back to tell: too many changes
    // since, or a transform destroyed since.
    static bool ChangedSince(uint64_t stamp, std::vector<Transform*>& out);

    Transform* parent() const { return parent_; }
    Transform* root() const;
    // Keeps the world position, rotation and scale when `worldPositionStays`, else the local ones.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names such as "Panel/Button".
    Transform* Find(std::string_view path) const;
    // The first descendant with the name, depth-first.
    Transform* FindDeep(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

private:
    friend class ObjectRegistry;
    friend class PhysicsWorld;
    void Detach();
    void CountColliders(int delta) {
        for (Transform* t = this; t; t = t->parent_) t->collidersBelow_ += delta;
    }
    void Changed() {
        stamp_ = ++clock_;
        recent_[clock_ % recent_.size()] = this;
    }

    static inline uint64_t clock_ = 0;
    static inline uint64_t droppedAt_ = 0;  // the clock when a transform was last destroyed
    static inline std::array<Transform*, 1024> recent_{};  // by stamp
    uint64_t stamp_ = 0;
    int colliders_ = 0;  // the physics world's colliders on this transform, so moves skip the rest
    int collidersBelow_ = 0;  // those on this transform and its descendants: subtrees without skip

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
