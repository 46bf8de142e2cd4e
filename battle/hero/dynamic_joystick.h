#pragma once

#include "engine/ui/joystick.h"

namespace lastwall {

// The battle's joystick: the ring jumps under the finger at a press, follows a finger dragged
// beyond `moveThreshold` ring radii, and its picture hides during a press held longer than 3 s
// while the knob stays under the finger; a release shows it again where it was last used.
class DynamicJoystick : public engine::Joystick {
public:
    static constexpr float kHideAfter = 3;

    float MoveThreshold() const { return moveThreshold_; }
    void MoveThreshold(float value);

    void Start() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

protected:
    void HandleInput(float magnitude, engine::Vec2 normalised, engine::Vec2 radius) override;

private:
    engine::Routine HideRing();
    // Centres the ring on a screen point (origin bottom left).
    void PlaceRingUnder(engine::Vec2 screen);
    void ShowRing(bool shown);

    float moveThreshold_ = 1;
    engine::Coroutine hideRoutine_{};
};

}  // namespace lastwall
