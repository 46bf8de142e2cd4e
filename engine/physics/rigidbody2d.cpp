/*
 * Holds a body's settings and motion, and passes changes on to the physics world and the Box2D
 * body. Numeric setters refuse bad input with a log entry, store the value, then forward it if
 * there is something to forward to. Without a Box2D body, velocities live in the fields and forces
 * add up in the pending ones. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/rigidbody2d.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"

namespace engine {

// OnDisable leaves world_ set, so a body that is disabled and then destroyed reaches Remove twice.
Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->Remove(this);
}

void Rigidbody2D::OnEnable() {
    if (!world_) world_ = PhysicsWorld::CurrentShared();
    world_->Add(this);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->Remove(this);
}

// True means the value is to be dropped: callers return at once with nothing changed. Scalars come
// in as x, with 0 for y.
bool Rigidbody2D::Refuse(Vec2 v, const char* what) const {
    if (std::isfinite(v.x) && std::isfinite(v.y)) return false;
    Log::Error("Rigidbody2D:: refused a non-finite ", what, " on '", name(), "'");
    return true;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (world_) world_->BodyTypeChanged(this);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == simulated_) return;
    simulated_ = simulated;
    if (world_) world_->SimulationChanged(this);
}

void Rigidbody2D::SetMass(float mass) {
    // AddForce divides by the mass, so zero must not get in.
    if (!std::isfinite(mass) || mass <= 0) {
        Log::Error("Rigidbody2D:: refused the mass ", mass, " on '", name(), "'");
        return;
    }
    mass_ = mass;
    if (world_) world_->UpdateMass(this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (Refuse({scale, 0}, "gravity scale")) return;
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (Refuse(velocity, "velocity")) return;
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (Refuse({degreesPerSecond, 0}, "angular velocity")) return;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (Refuse(force, "force")) return;
    // With no Box2D body, an impulse becomes velocity here: 6 on a mass of 2 adds 3. A force needs
    // a step to act over, so it is summed until then.
    if (!body_) {
        if (mode == ForceMode2D::Force)
            pendingForce_ += force;
        else
            velocity_ += force / mass_;
        return;
    }
    if (mode == ForceMode2D::Force)
        body_->ApplyForceToCenter({force.x, force.y}, true);
    else
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddRelativeForce(Vec2 force, ForceMode2D mode) {
    if (Refuse(force, "force")) return;
    // The transform's axes: the body takes its turn from them at the next step.
    Vec3 right = transform()->right(), up = transform()->up();
    // For an object turned 90 degrees, right is (0, 1) and up is (-1, 0), so (2, 0) becomes (0,
    // 2).
    AddForce({right.x * force.x + up.x * force.y, right.y * force.x + up.y * force.y}, mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (Refuse({torque, 0}, "torque")) return;
    if (!body_) {
        if (mode == ForceMode2D::Force) pendingTorque_ += torque;
        return;
    }
    if (mode == ForceMode2D::Force)
        body_->ApplyTorque(torque, true);
    else
        body_->ApplyAngularImpulse(torque, true);
}

}  // namespace engine
