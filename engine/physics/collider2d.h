#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/bounds.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class Transform;

// A shape in the physics world, following its object's position, z rotation, scale and the
// 180-degree turn about y that mirrors a unit (the offset mirrors with it). It belongs to the
// nearest body on its object or above; without one it is static. A trigger reports overlaps
// and never pushes.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The world axis-aligned box around the shape (z: the object's depth).
    Bounds bounds() const;
    Rigidbody2D* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider2D() = default;
    void ShapeChanged();
    static bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

private:
    friend class PhysicsWorld;

    Vec2 offset_;
    bool isTrigger_ = false;

    // Physics world state.
    std::shared_ptr<PhysicsWorld> world_;
    bool live_ = false;         // enabled on an active object
    Transform* own_ = nullptr;  // its transform, kept for the checks of every sync
    bool dirty_ = false;
    uint64_t order_ = 0;  // when it joined the world's list, which keeps that order
    b2Fixture* fixture_ = nullptr;
    int proxy_ = -1;  // in the query tree of `proxyLayer_`
    int proxyLayer_ = -1;
    b2Body* holder_ = nullptr;  // own static body when no rigid body carries it
    Rigidbody2D* body_ = nullptr;
    // Not on its body's own transform: checked for moves on its own.
    bool loose_ = true;
    uint64_t syncedStamp_ = 0;
    Vec2 shapeKey_[4];  // the shape in its body's frame when last built
    // Without a body the shape depends on the transform's rotation and scale alone: while they
    // stay those of the last check, a move needs no new look at the shape.
    bool keyed_ = false;
    Quat keyRotation_;
    Vec3 keyScale_;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    // A size of 0 or less in either axis gives no shape (a warning).
    void SetSize(Vec2 size);

private:
    Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    // A radius of 0 or less gives no shape (a warning).
    void SetRadius(float radius);

private:
    float radius_ = 0.5f;
};

}  // namespace engine
