/*
 * Clips a requested step against colliders with rays and then moves the object by what is left.
 * Move refreshes the ray origins, clears the last step's contacts, bends the step down a slope,
 * and resolves the horizontal part before the vertical one, since the vertical rays start from the
 * already clipped x. The helpers change the velocity in place and leave their findings in
 * collisions, part of which the next step reads back.
 */
#include "battle/enemies/controller_2d.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"

namespace lastwall {

namespace {
float Sign(float v) {
    return v < 0 ? -1.0f : 1.0f;
}
float Angle(engine::Vec2 normal, engine::Vec3 up) {
    return engine::Vec2::Angle(normal, up.xy());
}
}  // namespace

void RaycastController::Awake() {
    if (!boxcollider) boxcollider = GetComponent<engine::BoxCollider2D>();
    if (disableBoxColliderOnStart && boxcollider) boxcollider->SetEnabled(false);
}

void RaycastController::Start() {
    if (boxcollider) CalculateRaySpacing(boxcollider->bounds());
}

void RaycastController::CalculateRaySpacing(const engine::Bounds& bounds) {
    // The skin is taken off both sides: a box 1 unit high with 4 rays gives (1 - 0.03) / 3, about
    // 0.323 between rays.
    const engine::Vec3 size = bounds.size() - engine::Vec3{2 * skinWidth, 2 * skinWidth, 0};
    // At least two rays, one per corner; a count of 1 would divide by zero below.
    horizontalRayCount = std::max(horizontalRayCount, 2);
    verticalRayCount = std::max(verticalRayCount, 2);
    horizontalRaySpacing = size.y / static_cast<float>(horizontalRayCount - 1);
    verticalRaySpacing = size.x / static_cast<float>(verticalRayCount - 1);
}

// Origins sit one skin width inside the box, so a ray still starts outside a surface the box is
// touching.
void RaycastController::UpdateRaycastOrigins(const engine::Bounds& bounds) {
    const engine::Vec3 lo = bounds.min() + engine::Vec3{skinWidth, skinWidth, 0};
    const engine::Vec3 hi = bounds.max() - engine::Vec3{skinWidth, skinWidth, 0};
    raycastOrigins = {{lo.x, hi.y}, {hi.x, hi.y}, {lo.x, lo.y}, {hi.x, lo.y}};
}

// Hands the slope angle on as slopeAngleOld, by which HorizontalCollisions tells a new slope from
// the one already being climbed. faceDir and fallingThroughPlatform are left alone and carry over
// from step to step.
void Controller2D::CollisionInfo::Reset() {
    above = below = left = right = false;
    isGrounedAhead = climbingSlope = descendingSlope = false;
    slopeAngleOld = slopeAngle;
    slopeAngle = 0;
}

void Controller2D::Start() {
    RaycastController::Start();
    collisions.faceDir = 1;
}

void Controller2D::Move(engine::Vec3 velocity, bool standingOnPlatform, bool facingRight,
                        bool ignoreGroundAhead) {
    isFacingRight = facingRight;
    ignoreCheckGroundAhead = ignoreGroundAhead;
    Move(velocity, {0, 0}, standingOnPlatform);
}

void Controller2D::Move(engine::Vec3 velocity, engine::Vec2 input, bool standingOnPlatform) {
    if (boxcollider) {
        const engine::Bounds bounds = boxcollider->bounds();
        CalculateRaySpacing(bounds);
        UpdateRaycastOrigins(bounds);
    }
    collisions.Reset();
    // The untouched request, which HorizontalCollisions restores when a descent turns into a
    // climb.
    collisions.velocityOld = velocity;
    playerInput = input;
    if (velocity.x != 0) collisions.faceDir = velocity.x < 0 ? -1 : 1;
    if (velocity.y < 0) DescendSlope(velocity);
    if (HandlePhysic && boxcollider) {
        HorizontalCollisions(velocity);
        if (velocity.y != 0) VerticalCollisions(velocity);
    }
    CheckGroundAhead(velocity);
    transform()->Translate(velocity);
    if (standingOnPlatform) collisions.below = true;
}

void Controller2D::HorizontalCollisions(engine::Vec3& velocity) {
    isWall = false;
    const float dirX = static_cast<float>(collisions.faceDir);
    float rayLength = std::abs(velocity.x) + skinWidth;
    // A slow or still mover would otherwise cast rays that reach hardly past the box's edge and
    // miss a wall right beside it.
    if (std::abs(velocity.x) < skinWidth) rayLength = 0.075f;
    const engine::Vec3 up = transform()->up();
    for (int i = 0; i < horizontalRayCount; ++i) {
        engine::Vec2 origin = dirX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
        origin += up.xy() * (horizontalRaySpacing * static_cast<float>(i));
        const engine::RaycastHit2D hit =
            engine::Physics2D::Raycast(origin, {dirX, 0}, rayLength, collisionMask);
        if (!hit || hit.distance == 0) continue;  // overlapping an obstacle does not block
        const float slopeAngle = Angle(hit.normal, up);
        // Normals are measured from up, so an upright wall reads 90 degrees; there are 5 degrees
        // of slack either way.
        if (slopeAngle > 85 && slopeAngle < 95) isWall = true;
        // Only the lowest ray can start a climb; higher rays that meet a climbable surface are
        // skipped by the test further down while climbing.
        if (i == 0 && slopeAngle <= maxClimbAngle) {
            if (collisions.descendingSlope) {
                collisions.descendingSlope = false;
                velocity = collisions.velocityOld;
            }
            float distanceToSlopeStart = 0;
            // On a new slope the gap up to its foot is walked flat: with x 0.2 and a gap of 0.05,
            // 0.15 is climbed and 0.05 added back.
            if (slopeAngle != collisions.slopeAngleOld) {
                distanceToSlopeStart = hit.distance - skinWidth;
                velocity.x -= distanceToSlopeStart * dirX;
            }
            ClimbSlope(velocity, slopeAngle);
            velocity.x += distanceToSlopeStart * dirX;
        }
        if (!collisions.climbingSlope || slopeAngle > maxClimbAngle) {
            velocity.x = (hit.distance - skinWidth) * dirX;
            // Later rays reach only as far as this hit, so a farther obstacle cannot loosen the
            // clip.
            rayLength = hit.distance;
            // The shortened x needs a matching y, or the mover would leave the line of the slope.
            if (collisions.climbingSlope)
                velocity.y =
                    std::tan(collisions.slopeAngle * engine::kDeg2Rad) * std::abs(velocity.x);
            collisions.left = dirX == -1;
            collisions.right = dirX == 1;
            collisions.ClosestHit = hit;
        }
    }
}

void Controller2D::VerticalCollisions(engine::Vec3& velocity) {
    const float incomingY = velocity.y;
    const float dirY = velocity.y < 0 ? -1.0f : 1.0f;
    float rayLength = std::abs(velocity.y) + skinWidth;
    for (int i = 0; i < verticalRayCount; ++i) {
        engine::Vec2 origin = dirY == -1 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
        origin += engine::Vec2{verticalRaySpacing * static_cast<float>(i) + velocity.x, 0};
        const engine::RaycastHit2D hit =
            engine::Physics2D::Raycast(origin, {0, dirY}, rayLength, collisionMask);
        if (!hit) continue;
        if (hit.gameObject() && hit.gameObject()->CompareTag("Through")) {
            const float passUp = inverseGravity ? -1.0f : 1.0f;
            // A one-way platform lets the mover through in its passing direction, when already
            // inside it, or during a drop.
            if (dirY == passUp || hit.distance == 0 || collisions.fallingThroughPlatform) continue;
            if (playerInput.y == -1) {
                // The flag stays set for 0.2 s across steps, so the rays ignore the platform while
                // the box falls through it.
                collisions.fallingThroughPlatform = true;
                Invoke("ResetFallingThroughPlatform", 0.2f,
                       [this] { collisions.fallingThroughPlatform = false; });
                continue;
            }
        }
        velocity.y = (hit.distance - skinWidth) * dirY;
        rayLength = hit.distance;
        if (collisions.climbingSlope)
            velocity.x =
                velocity.y / std::tan(collisions.slopeAngle * engine::kDeg2Rad) * Sign(velocity.x);
        collisions.below = dirY == -1;
        collisions.above = dirY == 1;
        // Under inverse gravity below means the ceiling that is stood on; hitBelowObj and
        // hitAboveObj keep to world directions.
        if (inverseGravity) std::swap(collisions.below, collisions.above);
        collisions.ClosestHit = hit;
        collisions.hitBelowObj = nullptr;
        collisions.hitAboveObj = nullptr;
        if (incomingY < 0) collisions.hitBelowObj = hit.gameObject();
        if (dirY == 1) collisions.hitAboveObj = hit.gameObject();
    }
    // Looks from the raised height for a change of slope and stops at it, so the step does not run
    // into the next surface.
    if (collisions.climbingSlope) {
        const float dirX = Sign(velocity.x);
        const engine::Vec3 up = transform()->up();
        const engine::Vec2 origin =
            (dirX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight) +
            up.xy() * velocity.y;
        const engine::RaycastHit2D hit =
            engine::Physics2D::Raycast(origin, transform()->right().xy() * dirX,
                                       std::abs(velocity.x) + skinWidth, collisionMask);
        if (hit) {
            const float slopeAngle = Angle(hit.normal, up);
            if (slopeAngle != collisions.slopeAngle) {
                velocity.x = (hit.distance - skinWidth) * dirX;
                collisions.slopeAngle = slopeAngle;
            }
        }
    }
}

void Controller2D::ClimbSlope(engine::Vec3& velocity, float slopeAngle) {
    // The step's length is kept along the slope: 0.1 at 30 degrees becomes x 0.087 and y 0.05.
    const float moveDistance = std::abs(velocity.x);
    const float climbY = std::sin(slopeAngle * engine::kDeg2Rad) * moveDistance;
    // A faster rise means the mover is already leaving the ground, as in a jump, so the step stays
    // as it is.
    if (velocity.y > climbY) return;
    velocity.y = climbY;
    velocity.x = std::cos(slopeAngle * engine::kDeg2Rad) * moveDistance * Sign(velocity.x);
    collisions.below = true;
    collisions.climbingSlope = true;
    collisions.slopeAngle = slopeAngle;
}

void Controller2D::DescendSlope(engine::Vec3& velocity) {
    const float dirX = velocity.x < 0 ? -1.0f : 1.0f;
    // Casts from the trailing corner, the one nearest the slope when going downhill.
    const engine::Vec2 origin = dirX == -1 ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(origin, {0, -1}, engine::Physics2D::kInfinity, collisionMask);
    if (!hit) return;
    const float slopeAngle = engine::Vec2::Angle(hit.normal, {0, 1});
    if (slopeAngle == 0 || slopeAngle > maxDescendAngle || Sign(hit.normal.x) != dirX) return;
    // The slope must be within reach of this step: at 45 degrees and x 0.1, no more than about 0.1
    // below the box.
    if (hit.distance - skinWidth > std::tan(slopeAngle * engine::kDeg2Rad) * std::abs(velocity.x))
        return;
    const float moveDistance = std::abs(velocity.x);
    velocity.x = std::cos(slopeAngle * engine::kDeg2Rad) * moveDistance * Sign(velocity.x);
    velocity.y -= std::sin(slopeAngle * engine::kDeg2Rad) * moveDistance;
    collisions.slopeAngle = slopeAngle;
    collisions.descendingSlope = true;
    collisions.below = true;
}

bool Controller2D::CheckGroundAhead(const engine::Vec3& velocity) {
    // A standing mover has no motion to read, so the facing given to Move decides which corner
    // looks down.
    const int dir = velocity.x != 0 ? collisions.faceDir : (isFacingRight ? 1 : -1);
    const engine::Vec2 origin = dir == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    const bool hit = static_cast<bool>(
        engine::Physics2D::Raycast(origin, {0, -1}, checkGroundAheadLength, collisionMask));
    if (hit) collisions.isGrounedAhead = true;
    return hit;
}

}  // namespace lastwall
