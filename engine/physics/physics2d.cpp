/*
 * Screens query arguments, then hands them to the physics world of the current runtime.
 * Single-result forms take the front of the list that comes back, so they depend on its
 * nearest-first order. A refused query returns before the world is touched, as an empty list or a
 * default hit with a null collider. Layer and gravity calls pass straight through, since
 * PhysicsWorld checks those itself.
 */
#include "engine/physics/physics2d.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Non-finite input never reaches Box2D.
bool Refused(const char* query, bool finite) {
    if (!finite) Log::Error("Physics2D:: ", query, " refused a non-finite argument");
    return !finite;
}

// No hits become a default RaycastHit2D, which tests false and whose null collider is what the
// single overlaps return.
RaycastHit2D First(const std::vector<RaycastHit2D>& hits) {
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace

GameObject* RaycastHit2D::gameObject() const {
    return transform ? transform->gameObject() : nullptr;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    // Distance is tested for NaN alone, because infinity is the default length.
    if (Refused("Raycast", Finite(origin) && Finite(direction) && !std::isnan(distance))) return {};
    return First(PhysicsWorld::Current().Raycast(origin, direction, distance, layerMask, true));
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                int layerMask) {
    if (Refused("RaycastAll", Finite(origin) && Finite(direction) && !std::isnan(distance)))
        return {};
    return PhysicsWorld::Current().Raycast(origin, direction, distance, layerMask, false);
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, int layerMask) {
    if (Refused("Linecast", Finite(start) && Finite(end))) return {};
    Vec2 line = end - start;
    float length = line.Length();
    // Too short a line has no usable direction. From (0,0) to (3,4) the ray gets direction (3,4)
    // and length 5.
    if (length < 1e-6f) return {};
    return First(PhysicsWorld::Current().Raycast(start, line, length, layerMask, true));
}

std::vector<RaycastHit2D> Physics2D::OverlapCircleAll(Vec2 point, float radius, int layerMask) {
    // A negative radius finds nothing and logs nothing; zero goes through.
    if (Refused("OverlapCircle", Finite(point) && std::isfinite(radius)) || radius < 0) return {};
    b2CircleShape circle;
    circle.m_p = {point.x, point.y};
    circle.m_radius = radius;
    return PhysicsWorld::Current().OverlapShape(circle, point, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, int layerMask) {
    return First(OverlapCircleAll(point, radius, layerMask)).collider;
}

std::vector<RaycastHit2D> Physics2D::OverlapBoxAll(Vec2 point, Vec2 size, float angle,
                                                   int layerMask) {
    if (Refused("OverlapBox", Finite(point) && Finite(size) && std::isfinite(angle)) ||
        size.x <= 0 || size.y <= 0)
        return {};
    b2PolygonShape box;
    // SetAsBox takes half extents and radians, and the shape is already in world coordinates: size
    // (2,1) at 90 degrees becomes 1, 0.5 and about 1.571.
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f, {point.x, point.y}, angle * kDeg2Rad);
    return PhysicsWorld::Current().OverlapShape(box, point, layerMask);
}

Collider2D* Physics2D::OverlapBox(Vec2 point, Vec2 size, float angle, int layerMask) {
    return First(OverlapBoxAll(point, size, angle, layerMask)).collider;
}

std::vector<RaycastHit2D> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    if (Refused("OverlapPoint", Finite(point))) return {};
    return PhysicsWorld::Current().OverlapPoint(point, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    return First(OverlapPointAll(point, layerMask)).collider;
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Current().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Current().GetIgnoreLayerCollision(layer1, layer2);
}

Vec2 Physics2D::gravity() {
    return PhysicsWorld::Current().gravity();
}

void Physics2D::SetGravity(Vec2 gravity) {
    PhysicsWorld::Current().SetGravity(gravity);
}

}  // namespace engine
