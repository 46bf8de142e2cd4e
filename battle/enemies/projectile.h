#pragma once

#include <optional>

#include "battle/enemies/i_can_take_damage.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/contact_handlers.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace lastwall {

// A flying object that sorts each trigger contact of its layers into a hook: its launcher, a
// damageable target, or anything else. Two projectiles of the same launcher ignore each other.
class Projectile : public engine::Component, public engine::ITriggerHandler2D {
public:
    float Speed = 3;  // world units per second of its own motion
    int LayerCollision = 0;
    engine::GameObject* Owner = nullptr;  // the enemy throw leaves it unset
    engine::Vec2 Direction;
    engine::Vec2 InitialVelocity;  // its x is added to the own motion
    bool CanGoBackOwner = false;
    float NewDamage = 0;  // damage of a hit; 0 means the kind's own default
    bool Explosion = false;
    engine::Vec2 force;
    std::optional<WeaponEffect> weaponEffect;

    virtual void OnInitialized() {}
    void OnTriggerEnter2D(engine::Collider2D* other) override { HandleContact(other); }
    // Each physics step while a contact lasts: exactly what its beginning did.
    void OnTriggerStay2D(engine::Collider2D* other) override { HandleContact(other); }

protected:
    virtual void OnNotCollideWith(engine::Collider2D* /*other*/) {}
    virtual void OnCollideOwner(engine::Collider2D* /*other*/) {}
    virtual void OnCollideTakeDamage(engine::Collider2D* /*other*/, ICanTakeDamage* /*receiver*/) {}
    virtual void OnCollideOther(engine::Collider2D* /*other*/) {}

private:
    void HandleContact(engine::Collider2D* other);
};

}  // namespace lastwall
