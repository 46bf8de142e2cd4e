/*
 * Works out a UI rectangle from its parent's rectangle, the anchors, the pivot and sizeDelta, and
 * writes the result to the Transform as a local position. Sync runs before each such write and
 * compares the Transform with what was last written, so a move or re-parenting made there flows
 * back into anchoredPosition_. The setters sync, change their value and then walk down the tree,
 * because the children's places depend on this rectangle.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    // The size is the parent's span between the anchors plus sizeDelta: a parent 400 wide, anchors
    // 0.25 and 0.75 and a sizeDelta of -20 give 180.
    float w = parentRect.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = parentRect.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Rect RectTransform::rect() const {
    const RectTransform* p = parentRect();
    // Recurses up to the topmost rectangle, which is measured against an empty one, so its size is
    // its sizeDelta.
    return RectIn(p ? p->rect() : Rect{});
}

Vec2 RectTransform::AnchorIn(const Rect& pr) const {
    // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.5 give the
    // parent's middle.
    float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Vec2 RectTransform::AnchorReference(const RectTransform* parent) const {
    return parent ? AnchorIn(parent->rect()) : Vec2{};
}

void RectTransform::Sync(const RectTransform* parent) const {
    Vec2 local = transform()->localPosition().xy();
    const Transform* parentTransform = transform()->parent();
    // The first call only records a baseline; anchoredPosition_ keeps its value whatever the
    // Transform holds.
    if (!applied_) {
        applied_ = true;
        appliedParent_ = parent;
        appliedParentTransform_ = parentTransform;
        appliedLocal_ = local;
        return;
    }
    if (parent != appliedParent_) {
        // Moved from one rectangle to another, or from no parent into one: the Transform's
        // local position (kept or recomputed by SetParent, or set since) is the truth, and the
        // anchored position follows from the new parent's rectangle. An element whose parent
        // only now has a rectangle (a canvas gets its own on its first layout) keeps its
        // anchored position instead.
        if (appliedParent_ || parentTransform != appliedParentTransform_)
            anchoredPosition_ = local - AnchorReference(parent);
        appliedParent_ = parent;
        appliedParentTransform_ = parentTransform;
        appliedLocal_ = local;
    } else if (local != appliedLocal_) {
        // Same parent, but the Transform was moved: going from x 10 to 15 adds 5 to the anchored
        // position.
        anchoredPosition_ += local - appliedLocal_;
        appliedLocal_ = local;
    }
}

Vec2 RectTransform::anchoredPosition() const {
    Sync(parentRect());
    return anchoredPosition_;
}

void RectTransform::ApplyUnder(const RectTransform* parent, const Rect& parentRect) {
    // Must come before the write, or a move made through the Transform would be overwritten and
    // lost.
    Sync(parent);
    Transform* t = transform();
    Vec2 local = (parent ? AnchorIn(parentRect) : Vec2{}) + anchoredPosition_;
    Vec3 current = t->localPosition();
    // An unchanged position is not written again, and z is passed through untouched.
    if (current.x != local.x || current.y != local.y)
        t->SetLocalPosition({local.x, local.y, current.z});
    // Recorded so that the next Sync does not take this write for an outside move.
    appliedLocal_ = local;
}

void RectTransform::ApplyTreeUnder(const RectTransform* parent, const Rect& parentRect,
                                   bool activeOnly) {
    // The parent goes first; its own rectangle is then worked out once and handed to each child.
    ApplyUnder(parent, parentRect);
    const Rect own = RectIn(parentRect);
    for (Transform* child : transform()->children()) {
        const GameObject* object = child->gameObject();
        if (activeOnly && !object->activeSelf()) continue;
        if (auto* r = object->GetComponent<RectTransform>())
            r->ApplyTreeUnder(this, own, activeOnly);
    }
}

void RectTransform::Apply() {
    const RectTransform* parent = parentRect();
    ApplyUnder(parent, parent ? parent->rect() : Rect{});
}

void RectTransform::ApplyTree() {
    const RectTransform* parent = parentRect();
    ApplyTreeUnder(parent, parent ? parent->rect() : Rect{}, false);
}

void RectTransform::ApplyActiveTree() {
    const RectTransform* parent = parentRect();
    ApplyTreeUnder(parent, parent ? parent->rect() : Rect{}, true);
}

void RectTransform::SetAnchorMin(Vec2 v) {
    // Syncs with the old anchors, because a pending re-parenting is converted through them.
    Sync(parentRect());
    anchorMin_ = v;
    ApplyTree();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    Sync(parentRect());
    anchorMax_ = v;
    ApplyTree();
}
void RectTransform::SetPivot(Vec2 v) {
    Sync(parentRect());
    pivot_ = v;
    ApplyTree();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    // Takes in a pending Transform move first; otherwise the Sync inside ApplyTree would add that
    // move on top of v.
    Sync(parentRect());
    anchoredPosition_ = v;
    ApplyTree();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    Sync(parentRect());
    sizeDelta_ = v;
    ApplyTree();
}

void RectTransform::Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition,
                        Vec2 sizeDelta) {
    // One sync and one walk serve all five values, and no child is placed from a half-changed
    // rectangle.
    Sync(parentRect());
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    ApplyTree();
}

// Margins of 10 left and 30 right give a sizeDelta of -40 and a position of -10. In a parent 200
// wide that is a width of 160, from -90 to 70 around the parent's middle.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
    Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) * 0.5f, (bottom - top) * 0.5f},
        {-(left + right), -(bottom + top)});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* p = parentRect();
    const Rect pr = p ? p->rect() : Rect{};
    Vec2 d = sizeDelta_;
    // RectIn solved for sizeDelta: for a size of 300 under a parent of 400 with anchors 0 and 1,
    // it is -100.
    if (axis == Axis::Horizontal)
        d.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    const Transform* t = transform();
    return {t->TransformPoint({r.x, r.y, 0}), t->TransformPoint({r.x, r.y + r.height, 0}),
            t->TransformPoint({r.x + r.width, r.y + r.height, 0}),
            t->TransformPoint({r.x + r.width, r.y, 0})};
}

// Writes this object only; descendants take up the new size when a tree walk next reaches them.
void RectTransform::DriveAsRoot(Vec3 position, Vec3 scale, Vec2 size) {
    anchorMin_ = anchorMax_ = pivot_ = {0.5f, 0.5f};
    sizeDelta_ = size;
    Transform* t = transform();
    if (t->position() != position) t->SetPosition(position);
    if (t->localScale() != scale) t->SetLocalScale(scale);
    // The bookkeeping is brought level with the Transform by hand, so the next Sync sees no move
    // or change of parent.
    applied_ = true;
    appliedParent_ = parentRect();
    appliedParentTransform_ = t->parent();
    appliedLocal_ = t->localPosition().xy();
    // Without a parent rectangle the anchored position is the local position itself.
    anchoredPosition_ = appliedLocal_ - AnchorReference(appliedParent_);
}

// Calling it again returns the existing component and adds no second one.
RectTransform* EnsureRectTransform(GameObject* object) {
    auto* r = object->GetComponent<RectTransform>();
    return r ? r : object->AddComponent<RectTransform>();
}

}  // namespace engine
