#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lastwall {

// Turns touches into TouchEvent calls on the touchable objects under them, every frame while the
// battle is played: the held mouse while no finger is down, else every finger that is down. A
// press that began on a UI raycast target (a panel, a button, a hint's darkening) is the UI's
// and never reaches the field; one in a hint's hole passes through to it.
class GetTouchListener : public engine::Component {
public:
    float radiusClick = 0.3f;

    void Update() override;

    void MouseSingleClick();
    void FingerAnyCountTouch();

private:
    void TouchAt(engine::Vec2 screen);
};

}  // namespace lastwall
