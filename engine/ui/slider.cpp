/*
 * Turns pointer positions into a clamped value and shows that value by moving anchors. Presses and
 * drags go through SetFromPointer to SetValue, which raises the event only on a change.
 * ArrangeLayout later reads the value back into the fill and the handle, so the setters leave both
 * alone.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Slider::Clamp(float value) const {
    // The limits may be given in reverse, while std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp(value);
}

void Slider::SetValue(float value) {
    float clamped = Clamp(value);
    if (clamped == value_) return;
    value_ = clamped;
    onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Reversed limits work too: from 10 to 0, a value of 8 gives -2 / -10 = 0.2.
    return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetFromPointer(const PointerEventData& data) {
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    if (!canvas) return;
    Vec3 world = CanvasSpace::For(*canvas).ScreenToWorld(data.position);
    Vec3 local = transform()->InverseTransformPoint(world);
    Rect r = EnsureRectTransform(gameObject())->rect();
    if (r.width <= 0) return;
    // r.x is the left edge in local space: with r.x at -50 and a width of 200, a pointer at local
    // 0 gives 0.25.
    SetNormalizedValue(std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data);
}

void Slider::ArrangeLayout() {
    Selectable::ArrangeLayout();
    // The limits are public and can change without value_ being clamped again, so the share is
    // held to 0..1 here.
    float n = std::clamp(normalizedValue(), 0.0f, 1.0f);
    if (fillRect && (fillRect->anchorMax().x != n || fillRect->anchorMin() != Vec2{0, 0})) {
        fillRect->SetAnchorMin({0, 0});
        fillRect->SetAnchorMax({n, 1});
    }
    if (handleRect &&
        (handleRect->anchorMin() != Vec2{n, 0} || handleRect->anchorMax() != Vec2{n, 1})) {
        handleRect->SetAnchorMin({n, 0});
        handleRect->SetAnchorMax({n, 1});
    }
}

}  // namespace engine
