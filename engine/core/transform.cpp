/*
 * Places objects in a tree: each transform stores position, rotation and scale relative to its
 * parent, and world values are worked out on demand by walking up the parents. World setters
 * convert to local values first. Parent and child links are kept in step by SetParent and Detach,
 * and children_ holds the sibling order.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
// An axis scaled to 0 cannot be undone, so it gives 0 instead of infinity.
Vec3 SafeDivide(Vec3 a, Vec3 b) {
    auto div = [](float x, float y) { return y == 0 ? 0 : x / y; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}
}  // namespace

// Scales, rotates, then moves, at each level up to the root. With position x = 1, scale 2 and no
// rotation, local x = 3 becomes 7; the inverse takes 7 - 1 = 6 and halves it to 3.
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 inParent = localPosition_ + localRotation_.Rotate(Vec3::Scale(localScale_, local));
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return FromParentSpace(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Vec3 Transform::FromParentSpace(Vec3 inParent) const {
    return SafeDivide(localRotation_.Inverse().Rotate(inParent - localPosition_), localScale_);
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat world) {
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world);
}

// Multiplies axis by axis and ignores rotation, so it is only approximate when a rotated child
// sits under an unevenly scaled parent.
Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::ChangedSince(uint64_t stamp, std::vector<Transform*>& out) {
    out.clear();
    // Testing stamp > clock_ first keeps the unsigned subtraction from wrapping. False means the
    // ring no longer covers the span, not that nothing changed; a stamp equal to the clock can
    // return true with an empty list.
    if (stamp > clock_ || clock_ - stamp > recent_.size() || droppedAt_ > stamp) return false;
    for (uint64_t s = stamp + 1; s <= clock_; ++s) out.push_back(recent_[s % recent_.size()]);
    return true;
}

// A transform counts as its own child here, which also lets SetParent refuse itself as parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // Read before the links change, since afterwards these would be computed through the new
    // parent.
    Vec3 worldPosition = position();
    Quat worldRotation = rotation();
    Vec3 worldScale = lossyScale();
    Detach();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        if (collidersBelow_) parent_->CountColliders(collidersBelow_);
    }
    Changed();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale 2 under a parent of scale 4 becomes local 0.5.
        localScale_ = parent_ ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale;
    }
    Runtime::Current().registry().OnActiveChanged(gameObject());
}

void Transform::Detach() {
    if (!parent_) return;
    // Takes this subtree's colliders off the old parent's count; SetParent adds them to the new
    // one.
    if (collidersBelow_) parent_->CountColliders(-collidersBelow_);
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

// Takes one name per level and commits to the first child that matches: if two children are called
// A and only the second has a B, "A/B" finds nothing. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        std::string_view name = path.substr(0, path.find('/'));
        path = path.size() > name.size() ? path.substr(name.size() + 1) : std::string_view{};
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject()->name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

// Depth first: a child's whole subtree is searched before its next sibling. This transform itself
// is not tested.
Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->gameObject()->name() == name) return child;
        if (Transform* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Removed first, so the index is the final place: in A, B, C, moving A to 1 gives B, A, C, and
    // 9 is clamped to 2, the end.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

}  // namespace engine
