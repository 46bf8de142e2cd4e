/*
 * Spreads rays along a box and moves it by a given step, cut short where the rays meet an
 * obstacle. Each call to Move is one step, and its contacts stay in collisions until the next
 * call. Velocities are distances for that step, not speeds, since Move applies them without a time
 * factor.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/physics2d.h"
#include "engine/render/bounds.h"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

namespace lastwall {

// Casts rays from the corners of the object's box collider.
class RaycastController : public engine::Component {
public:
    struct RaycastOrigins {
        engine::Vec2 topLeft, topRight, bottomLeft, bottomRight;
    };

    int collisionMask = 0;  // what blocks the mover
    // Rays start this far inside the box, and the same length is taken off each hit distance, so a
    // clipped box ends flush with the obstacle.
    static constexpr float skinWidth = 0.015f;
    // Both counts are raised to at least 2 when the spacing is computed.
    int horizontalRayCount = 4;
    int verticalRayCount = 4;
    float horizontalRaySpacing = 0;
    float verticalRaySpacing = 0;
    engine::BoxCollider2D* boxcollider = nullptr;
    bool disableBoxColliderOnStart = false;
    RaycastOrigins raycastOrigins;

    void Awake() override;
    void Start() override;

protected:
    void CalculateRaySpacing(const engine::Bounds& bounds);
    void UpdateRaycastOrigins(const engine::Bounds& bounds);
};

// A box mover that clips its motion against `collisionMask` by rays, climbs and descends slopes
// and passes one-way platforms tagged "Through".
class Controller2D : public RaycastController {
public:
    struct CollisionInfo {
        bool above = false, below = false, left = false, right = false;
        // ClosestHit and the two hit objects are not cleared by Reset, so they may date from an
        // earlier step.
        engine::RaycastHit2D ClosestHit;
        engine::GameObject* hitBelowObj = nullptr;
        engine::GameObject* hitAboveObj = nullptr;
        bool isGrounedAhead = false, climbingSlope = false, descendingSlope = false;
        float slopeAngle = 0, slopeAngleOld = 0;
        engine::Vec3 velocityOld;
        int faceDir = 1;
        bool fallingThroughPlatform = false;

        void Reset();
    };

    float maxClimbAngle = 80;
    float maxDescendAngle = 80;
    // Measured from the ray origin inside the skin, so the probe reaches 0.335 below the box.
    float checkGroundAheadLength = 0.35f;
    CollisionInfo collisions;
    // A y of -1 drops the mover through a platform tagged "Through"; the overload with facingRight
    // passes 0.
    engine::Vec2 playerInput;
    // When false the step skips the horizontal and vertical clipping; the bend down a slope still
    // applies.
    bool HandlePhysic = true;
    bool inverseGravity = false;
    bool isFacingRight = false;
    bool ignoreCheckGroundAhead = true;
    bool isWall = false;

    void Start() override;
    void Move(engine::Vec3 velocity, bool standingOnPlatform, bool facingRight,
              bool ignoreGroundAhead);
    void Move(engine::Vec3 velocity, engine::Vec2 input, bool standingOnPlatform = false);

private:
    void HorizontalCollisions(engine::Vec3& velocity);
    void VerticalCollisions(engine::Vec3& velocity);
    void ClimbSlope(engine::Vec3& velocity, float slopeAngle);
    void DescendSlope(engine::Vec3& velocity);
    bool CheckGroundAhead(const engine::Vec3& velocity);
};

}  // namespace lastwall
