#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// The rectangle of a UI object, placed against its parent's rectangle. It works beside the
// object's Transform: it writes the Transform's local x and y from the anchors, and picks up a
// move made through the Transform (or a re-parenting) as a change of anchoredPosition.
// Rotation and scale stay the Transform's own.
class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Sets anchors, pivot, position and size in one go.
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);
    // Fills the parent with the given margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    enum class Axis { Horizontal, Vertical };
    // Changes sizeDelta so that the rectangle has this size under the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in the object's local space (x, y of its bottom left corner, measured from
    // the pivot).
    Rect rect() const;
    // World corners: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> GetWorldCorners() const;
    // The parent's RectTransform, if any.
    RectTransform* parentRect() const;
    // The rectangle for a given parent rectangle (none: an empty one): rect() is
    // RectIn(parentRect()->rect()), for walks down a tree that know the parent's already.
    Rect RectIn(const Rect& parentRect) const;

    // Writes the Transform's local position from the current anchors (and this object's
    // descendants', so a resized parent carries its children along).
    void Apply();
    void ApplyTree();
    // ApplyTree for the frame's layout: inactive objects are passed over and take their place
    // at the first layout after they are shown, which comes before they are drawn.
    void ApplyActiveTree();
    // A canvas drives the rectangle of its root object.
    void DriveAsRoot(Vec3 position, Vec3 scale, Vec2 size);

private:
    // The anchor point for a given parent rectangle (none: an empty one).
    Vec2 AnchorIn(const Rect& parentRect) const;
    Vec2 AnchorReference(const RectTransform* parent) const;
    void Sync(const RectTransform* parent) const;
    // Apply and ApplyTree with the parent's rectangle already known, so a walk down a tree
    // works each rectangle out once.
    void ApplyUnder(const RectTransform* parent, const Rect& parentRect);
    void ApplyTreeUnder(const RectTransform* parent, const Rect& parentRect, bool activeOnly);

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    mutable Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
    // What Apply last wrote, to tell a move made through the Transform from our own.
    mutable bool applied_ = false;
    mutable Vec2 appliedLocal_;
    mutable const RectTransform* appliedParent_ = nullptr;
    mutable const Transform* appliedParentTransform_ = nullptr;
};

// The RectTransform of an object, added when it has none.
RectTransform* EnsureRectTransform(GameObject* object);

}  // namespace engine
