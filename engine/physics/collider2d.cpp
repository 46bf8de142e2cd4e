/*
 * Holds the settings of box and circle colliders and keeps the physics world informed of them.
 * Enabling adds the collider to a world and disabling removes it, while each accepted change of
 * shape marks it dirty there instead of rebuilding it at once. Values that are not finite are
 * refused and leave the old setting in place.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

GameObject* Collision2D::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

Collider2D::~Collider2D() {
    if (world_) world_->Remove(this);
}

void Collider2D::OnEnable() {
    // The world is taken on the first enable and held from then on, so OnDisable and the
    // destructor address the same one.
    if (!world_) world_ = PhysicsWorld::CurrentShared();
    world_->Add(this);
}

void Collider2D::OnDisable() {
    if (world_) world_->Remove(this);
}

void Collider2D::ShapeChanged() {
    if (world_) world_->MarkDirty(this);
}

void Collider2D::SetOffset(Vec2 offset) {
    if (!Finite(offset)) {
        Log::Error("Collider2D:: refused a non-finite offset on '", name(), "'");
        return;
    }
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return body_;
}

Bounds Collider2D::bounds() const {
    const Transform& t = *transform();
    float z = t.position().z;
    if (auto* box = ComponentCast<BoxCollider2D>(this)) {
        Vec2 h = box->size() * 0.5f;
        // The box starts from a real corner, since starting from zero would stretch it to the
        // world origin. The other three corners are needed because rotation can make any of them
        // the outermost.
        const Vec3 first = t.TransformPoint(Vec3(offset_ - h));
        Bounds b = Bounds::FromMinMax(first, first);
        for (Vec2 corner : {Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
            b.Encapsulate(t.TransformPoint(Vec3(offset_ + corner)));
        b.center.z = z;
        b.extents.z = 0;
        return b;
    }
    auto* circle = static_cast<const CircleCollider2D*>(this);
    Vec3 scale = t.lossyScale();
    // A circle stays round under uneven scale by using the larger axis: radius 0.5 at scale (2,
    // -3) gives 1.5.
    float r = circle->radius() * std::max(std::abs(scale.x), std::abs(scale.y));
    Vec3 centre = t.TransformPoint(Vec3(offset_));
    return {{centre.x, centre.y, z}, {r, r, 0}};
}

void BoxCollider2D::SetSize(Vec2 size) {
    if (!Finite(size)) {
        Log::Error("BoxCollider2D:: refused a non-finite size on '", name(), "'");
        return;
    }
    if (size.x <= 0 || size.y <= 0)
        Log::Warning("BoxCollider2D:: '", name(), "' has a size of 0 or less and no shape");
    size_ = size;
    ShapeChanged();
}

void CircleCollider2D::SetRadius(float radius) {
    if (!std::isfinite(radius)) {
        Log::Error("CircleCollider2D:: refused a non-finite radius on '", name(), "'");
        return;
    }
    if (radius <= 0)
        Log::Warning("CircleCollider2D:: '", name(), "' has a radius of 0 or less and no shape");
    radius_ = radius;
    ShapeChanged();
}

}  // namespace engine
