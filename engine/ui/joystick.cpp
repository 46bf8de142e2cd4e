/*
 * Turns a pointer's offset from the ring's centre into a direction of length 1 at most. A press
 * runs the same path as a drag: the offset is measured in screen pixels, scaled by the ring's
 * screen radius, passed to HandleInput, and the resulting input_ places the handle.
 */
#include "engine/ui/joystick.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// The screen radius of a rectangle, from its corners.
Vec2 ScreenRadius(const RectTransform& rect) {
    const auto* canvas = rect.gameObject()->GetComponentInParent<Canvas>();
    if (!canvas) return rect.sizeDelta() * 0.5f;
    const auto corners = rect.GetWorldCorners();
    const CanvasSpace space = CanvasSpace::For(*canvas);
    const Vec2 low = space.ToScreen(corners[0]);
    // Corners 0 and 2 are opposite each other, so half their distance on each axis is the radius.
    const Vec2 high = space.ToScreen(corners[2]);
    return {std::fabs(high.x - low.x) * 0.5f, std::fabs(high.y - low.y) * 0.5f};
}
}  // namespace

void Joystick::OnPointerDown(PointerEventData& data) {
    OnDrag(data);
}

void Joystick::OnDrag(PointerEventData& data) {
    if (!background) return;
    const std::optional<Vec2> centre = ScreenCentreOf(*background->gameObject());
    if (!centre) return;
    const Vec2 radius = ScreenRadius(*background);
    if (radius.x <= 0 || radius.y <= 0) return;
    Vec2 offset = data.position - *centre;
    Vec2 scaled{offset.x / radius.x, offset.y / radius.y};
    // The unused axis is cleared before the length is taken, so it counts towards neither the dead
    // zone nor the cut.
    if (axisOptions == AxisOptions::Horizontal) scaled.y = 0;
    if (axisOptions == AxisOptions::Vertical) scaled.x = 0;
    HandleInput(scaled.Length(), scaled.Normalized(), radius);
    if (handle) {
        // The handle is placed in local units, so the screen radius would be wrong here on a
        // scaled canvas.
        const Vec2 ring = RingRadius();
        handle->SetAnchoredPosition(
            {input_.x * ring.x * handleRange, input_.y * ring.y * handleRange});
    }
}

void Joystick::OnPointerUp(PointerEventData&) {
    input_ = {};
    if (handle) handle->SetAnchoredPosition({});
}

void Joystick::HandleInput(float magnitude, Vec2 normalised, Vec2) {
    // A length equal to deadZone still reads 0. Beyond it the value is not rescaled: 0.3 with a
    // dead zone of 0.2 stays 0.3.
    if (magnitude <= deadZone)
        input_ = {};
    else
        input_ = magnitude > 1 ? normalised : normalised * magnitude;
}

Vec2 Joystick::RingRadius() const {
    return background ? background->sizeDelta() * 0.5f : Vec2{};
}

}  // namespace engine
