#pragma once

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// A solid contact as one side sees it. The pointers are valid during the call; `collider` is
// none in the exit that follows the other side's destruction.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other side
    Collider2D* otherCollider = nullptr;  // this side
    Rigidbody2D* rigidbody = nullptr;     // the other side's body, if any
    Vec2 relativeVelocity;                // the other side's velocity minus this side's
    Vec2 point;                           // first contact point (world)
    Vec2 normal;                          // from this side towards the other
    int contactCount = 0;

    GameObject* gameObject() const;
};

// Components implement these to hear of contacts of the colliders on their object (and, for a
// body, of the colliders it carries). Calls come after each physics step, in a fixed order.
// `other` is none in the exit that follows the other side's destruction.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    // Every physics step while the overlap lasts, from the step after the enter.
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

// Presses of the primary pointer on the frontmost collider of the object: the press, then a
// drag every later frame while held (wherever the pointer is), then the release.
class IMouseHandler {
public:
    virtual ~IMouseHandler() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
};

}  // namespace engine
