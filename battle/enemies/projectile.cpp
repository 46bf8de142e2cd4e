/*
 * Sorts a projectile's contacts into one hook at most, testing the layer first, then the owner,
 * then whether the object can take damage.
 */
#include "battle/enemies/projectile.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layer_mask.h"

namespace lastwall {

void Projectile::HandleContact(engine::Collider2D* other) {
    // A projectile broken earlier in the same step reacts no more.
    if (!other || !gameObject()->activeInHierarchy()) return;
    engine::GameObject* object = other->gameObject();
    // LayerCollision holds one bit per layer: layer 8 passes when the bit worth 256 is set.
    if (!(LayerCollision & (1 << object->layer()))) {
        OnNotCollideWith(other);
        return;
    }
    if (object == Owner) {
        OnCollideOwner(other);
        return;
    }
    if (auto* receiver = object->GetComponent<ICanTakeDamage>()) {
        if (auto* projectile = object->GetComponent<Projectile>()) {
            // Two unset owners compare equal, so projectiles without an Owner also ignore each
            // other.
            if (projectile->Owner != Owner) OnCollideOther(other);
            return;
        }
        OnCollideTakeDamage(other, receiver);
        return;
    }
    OnCollideOther(other);
}

}  // namespace lastwall
