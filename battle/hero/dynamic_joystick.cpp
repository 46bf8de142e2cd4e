/*
 * Adds a moving, self-hiding ring to the base joystick. A press places the ring and starts the
 * hide timer, and a release stops that timer; each override does its ring work first and then
 * hands the event on to Joystick.
 */
#include "battle/hero/dynamic_joystick.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace lastwall {

void DynamicJoystick::MoveThreshold(float value) {
    // The sign is dropped because the threshold is compared with a magnitude; a negative one would
    // let the ring move at the slightest touch.
    moveThreshold_ = std::fabs(value);
}

void DynamicJoystick::Start() {
    moveThreshold_ = std::fabs(moveThreshold_);
}

void DynamicJoystick::OnPointerDown(engine::PointerEventData& data) {
    if (background) {
        background->gameObject()->SetActive(true);
        PlaceRingUnder(data.position);
        ShowRing(true);
    }
    // A timer left from an earlier press would otherwise hide the ring too early in this one.
    StopCoroutine(hideRoutine_);
    hideRoutine_ = StartCoroutine(HideRing());
    Joystick::OnPointerDown(data);
}

void DynamicJoystick::OnPointerUp(engine::PointerEventData& data) {
    ShowRing(true);
    StopCoroutine(hideRoutine_);
    hideRoutine_ = {};
    Joystick::OnPointerUp(data);
}

void DynamicJoystick::PlaceRingUnder(engine::Vec2 screen) {
    const auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    if (!canvas) return;
    const engine::Vec3 world = engine::CanvasSpace::For(*canvas).ScreenToWorld(screen);
    engine::Transform* ring = background->transform();
    // Only x and y follow the finger; the ring keeps its own depth.
    ring->SetPosition({world.x, world.y, ring->position().z});
}

void DynamicJoystick::ShowRing(bool shown) {
    if (!background) return;
    // The ring's own picture: the knob on it stays under the finger.
    if (auto* picture = background->gameObject()->GetComponent<engine::Image>())
        picture->SetEnabled(shown);
}

void DynamicJoystick::HandleInput(float magnitude, engine::Vec2 normalised, engine::Vec2 radius) {
    // The ring moves just by the excess. With threshold 1, magnitude 1.5, direction (1, 0) and a
    // ring radius of 100, it shifts 0.5 * 100 = 50 to the right.
    if (magnitude > moveThreshold_ && background) {
        const engine::Vec2 ring = RingRadius();
        const float beyond = magnitude - moveThreshold_;
        background->SetAnchoredPosition(
            background->anchoredPosition() +
            engine::Vec2{normalised.x * beyond * ring.x, normalised.y * beyond * ring.y});
    }
    Joystick::HandleInput(magnitude, normalised, radius);
}

engine::Routine DynamicJoystick::HideRing() {
    co_await engine::WaitForSeconds{kHideAfter};
    ShowRing(false);
}

}  // namespace lastwall
