#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// A body of the physics world carrying the colliders of its object and its children. A dynamic
// body falls and is pushed; a kinematic one moves only by its velocity or by code. While
// simulated, the body writes its pose to the transform after each step; a transform moved by
// code moves the body before the next step or query. Mass is 1 unless set, whatever the shapes.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }
    // Off: the body and its colliders leave the world; their contacts end without an exit.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    float mass() const { return mass_; }
    void SetMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Forces act over the next step; impulses change the velocity at once.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // A force in the body's own axes.
    void AddRelativeForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    bool Refuse(Vec2 v, const char* what) const;

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1;
    float gravityScale_ = 1;
    // Held while the body is out of the world, given to it when it enters.
    Vec2 velocity_;
    float angularVelocity_ = 0;
    Vec2 pendingForce_;
    float pendingTorque_ = 0;

    std::shared_ptr<PhysicsWorld> world_;
    bool live_ = false;
    b2Body* body_ = nullptr;
    uint64_t syncedStamp_ = 0;
    Vec2 syncedPosition_;  // the pose last exchanged with the transform
    float syncedAngle_ = 0;
};

}  // namespace engine
