#pragma once

#include "engine/core/math.h"

namespace engine {

class Camera;
class GameObject;

// One pointer (a finger, or the mouse with id -1) as the UI handlers see it. Positions are
// screen pixels, origin bottom left. The objects are valid during the call.
struct PointerEventData {
    int pointerId = -1;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    GameObject* pointerCurrentRaycast = nullptr;  // topmost object under the pointer now
    GameObject* pointerPress = nullptr;           // object that took the press
    GameObject* rawPointerPress = nullptr;        // topmost object under the press
    GameObject* pointerDrag = nullptr;            // object that is dragged
    bool dragging = false;
    bool eligibleForClick = false;
    // Unscaled seconds since the press.
    float holdTime = 0;
    // Wheel notches turned this frame (y positive: away from the player, x positive: right).
    Vec2 scrollDelta;
    // The camera of the canvas that was hit (none for an overlay canvas).
    Camera* pressEventCamera = nullptr;
};

// Interfaces a component implements to receive pointer events. The event system sends each
// to the first object, from the one under the pointer upwards, that has an enabled component
// implementing it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
// A press and release on the same object, without a drag taking the pointer away.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Every frame after the press frame while the pointer stays down.
class IPointerHoldHandler {
public:
    virtual ~IPointerHoldHandler() = default;
    virtual void OnPointerHold(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// The mouse wheel turned while the pointer is over the object.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace engine
