#pragma once

namespace lastwall {

// Anything the player can touch on the battlefield: the touch listener calls TouchEvent every
// frame a finger (or the held mouse) rests on the object's collider while the battle is played.
class IGetTouchEvent {
public:
    virtual ~IGetTouchEvent() = default;
    virtual void TouchEvent() = 0;
};

}  // namespace lastwall
