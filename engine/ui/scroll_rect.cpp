/*
 * Moves the content rectangle under the view in answer to drags, wheel turns and code. Measure
 * puts both boxes in the view's local space, callers work out a shift there, and MoveContent turns
 * it into an anchored position. Drags and wheel turns run Clamp before Notify, so listeners get
 * the corrected position. A position set by code waits for the next ArrangeLayout for both.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* ScrollRect::View() const {
    return viewport ? viewport : EnsureRectTransform(gameObject());
}

bool ScrollRect::Measure(Boxes& boxes) const {
    if (!content) return false;
    RectTransform* view = View();
    boxes.view = view->rect();
    // Taking the extremes of the corners gives an upright box even when the content is rotated
    // against the view.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (Vec3 corner : content->GetWorldCorners()) {
        Vec3 p = view->transform()->InverseTransformPoint(corner);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    boxes.content = {minX, minY, maxX - minX, maxY - minY};
    return true;
}

static float AxisPosition(float viewMin, float viewSize, float contentMin, float contentSize) {
    // Content no larger than the view has nothing to scroll, and the division below would be by
    // zero or a negative, so the answer is just 0 or 1.
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}

Vec2 ScrollRect::normalizedPosition() const {
    Boxes b;
    if (!Measure(b)) return {};
    return {AxisPosition(b.view.x, b.view.width, b.content.x, b.content.width),
            AxisPosition(b.view.y, b.view.height, b.content.y, b.content.height)};
}

// The inverse of AxisPosition. With a view from 0 to 100 and content 300 wide, 200 is hidden:
// position 0.5 puts the content's left edge at -100, which reads back as (0 + 100) / 200 = 0.5. An
// axis with nothing hidden stays put. The position is not limited to 0..1 here.
void ScrollRect::SetNormalizedPosition(Vec2 position) {
    Boxes b;
    if (!Measure(b)) return;
    Vec2 delta;
    float hidden = b.content.width - b.view.width;
    if (hidden > 0) delta.x = (b.view.x - position.x * hidden) - b.content.x;
    hidden = b.content.height - b.view.height;
    if (hidden > 0) delta.y = (b.view.y - position.y * hidden) - b.content.y;
    MoveContent(delta);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, normalizedPosition().y});
}
void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::MoveContent(Vec2 delta) {
    if (!content || (delta.x == 0 && delta.y == 0)) return;
    // delta is in the viewport's space; the content moves in its parent's.
    RectTransform* view = View();
    Transform* parent = content->transform()->parent();
    // Mapping two points and subtracting them cancels the translation and leaves the rotation and
    // scale between the two spaces.
    Vec3 a = view->transform()->TransformPoint({0, 0, 0});
    Vec3 b = view->transform()->TransformPoint({delta.x, delta.y, 0});
    if (parent) {
        a = parent->InverseTransformPoint(a);
        b = parent->InverseTransformPoint(b);
    }
    content->SetAnchoredPosition(content->anchoredPosition() + (b - a).xy());
}

void ScrollRect::Clamp() {
    Boxes b;
    if (!Measure(b)) return;
    Vec2 delta;
    // The shift that closes a gap at one edge: for a view from 0 to 100, content at 20..320 gives
    // -20 and content at -250..50 gives 50.
    auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
        if (contentSize <= viewSize) return 0.0f;
        if (contentMin > viewMin) return viewMin - contentMin;
        if (contentMin + contentSize < viewMin + viewSize)
            return viewMin + viewSize - (contentMin + contentSize);
        return 0.0f;
    };
    delta.x = axis(b.view.x, b.view.width, b.content.x, b.content.width);
    delta.y = axis(b.view.y, b.view.height, b.content.y, b.content.height);
    MoveContent(delta);
}

Vec2 ScrollRect::PointerInView(const PointerEventData& data) const {
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    if (!canvas) return data.position;
    Vec3 world = CanvasSpace::For(*canvas).ScreenToWorld(data.position);
    return View()->transform()->InverseTransformPoint(world).xy();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!content) return;
    dragging_ = true;
    dragStartPointer_ = PointerInView(data);
    Boxes b;
    Measure(b);
    dragStartContent_ = {b.content.x, b.content.y};
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !content) return;
    Vec2 moved = PointerInView(data) - dragStartPointer_;
    if (!horizontal) moved.x = 0;
    if (!vertical) moved.y = 0;
    Boxes b;
    Measure(b);
    // The target counts from the drag's start, so what Clamp cut off earlier does not add up. With
    // a start at -50 and the pointer moved by 30, content now at -40 moves by 20 to -20.
    MoveContent(dragStartContent_ + moved - Vec2{b.content.x, b.content.y});
    Clamp();
    Notify();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!content) return;
    // A turn away from the player brings what lies above (sideways: on the left) into view, so
    // the content moves down (right).
    Vec2 move{-data.scrollDelta.x, -data.scrollDelta.y};
    if (horizontal && !vertical && std::abs(data.scrollDelta.y) > std::abs(data.scrollDelta.x))
        move.x = data.scrollDelta.y;
    if (!horizontal) move.x = 0;
    if (!vertical) move.y = 0;
    const Vec2 before = normalizedPosition();
    MoveContent(move * scrollSensitivity);
    Clamp();
    if (const Vec2 now = normalizedPosition(); now != before)
        Log::Debug("ScrollRect:: the wheel moved ", gameObject()->name(), " to ", now.x, ",",
                   now.y);
    Notify();
}

void ScrollRect::ArrangeLayout() {
    Clamp();
    Notify();
}

void ScrollRect::Notify() {
    Vec2 now = normalizedPosition();
    if (notified_ && now == lastNotified_) return;
    // The first call only records the position. It is stored before the event runs, so a listener
    // that leads back here at the same position raises nothing more.
    bool first = !notified_;
    notified_ = true;
    lastNotified_ = now;
    if (!first) onValueChanged.Invoke(now);
}

}  // namespace engine
