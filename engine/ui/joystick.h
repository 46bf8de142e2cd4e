#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class RectTransform;

// An on-screen joystick: a press and drag on its object's rectangle moves the handle inside the
// ring (`background`) and gives horizontal and vertical values in [-1, 1]; a release resets them.
// Offsets within `deadZone` of the ring's radius read 0, longer ones are cut to the ring.
class Joystick : public Component,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler {
public:
    enum class AxisOptions { Both, Horizontal, Vertical };

    RectTransform* background = nullptr;
    RectTransform* handle = nullptr;
    // How far the handle travels, in ring radii.
    float handleRange = 1;
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;

    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    Vec2 Direction() const { return input_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    // Sets the values from the drag's offset over the ring's radius (both in screen pixels).
    virtual void HandleInput(float magnitude, Vec2 normalised, Vec2 radius);
    // The ring's radius in its own local units.
    Vec2 RingRadius() const;

    Vec2 input_;
};

}  // namespace engine
