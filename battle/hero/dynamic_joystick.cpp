#include "battle/hero/dynamic_joystick.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace lastwall {

void DynamicJoystick::MoveThreshold(float value) {
    moveThreshold_ = std::fabs(value);
}

void DynamicJoystick::Start() {
    moveThreshold_ = std::fabs(moveThreshold_);
}

void DynamicJoystick::OnPointerDown(engine::PointerEventData& data) {
    if (background) {
        background->SetAnchoredPosition(ScreenToLocal(data.position));
        background->gameObject()->SetActive(true);
    }
    StopCoroutine(hideRoutine_);
    hideRoutine_ = StartCoroutine(HideRing());
    Joystick::OnPointerDown(data);
}

void DynamicJoystick::OnPointerUp(engine::PointerEventData& data) {
    if (background) background->gameObject()->SetActive(true);
    StopCoroutine(hideRoutine_);
    hideRoutine_ = {};
    Joystick::OnPointerUp(data);
}

void DynamicJoystick::HandleInput(float magnitude, engine::Vec2 normalised, engine::Vec2 radius) {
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
    if (background) background->gameObject()->SetActive(false);
}

}  // namespace lastwall
