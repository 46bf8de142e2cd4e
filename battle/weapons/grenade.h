#pragma once

#include "battle/ui/item_booster.h"
#include "core/audio/sound_manager.h"
#include "core/tables/item_types.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Rigidbody2D;
struct Template;
}  // namespace engine

namespace lastwall {

// A thrown bomb from the pool: it flies off the hero's hand and bursts once it has fallen below
// its launch height, hurting every enemy within its radius (the full damage at the centre, a
// quarter at the edge) and, by its effect type, shocking, burning or freezing them.
class Grenade : public ItemBooster {
public:
    float damage = 100;
    float radius = 3;
    EffectType _effectType = EffectType::EXPLODE;
    int targetLayer = 0;
    engine::Vec2 force{5, 10};
    float torqueForce = 100;
    float offsetBlowY = -1;
    const engine::Template* blowFX = nullptr;
    const engine::Template* burningFX = nullptr;
    const engine::Template* frozenFX = nullptr;
    const engine::Template* shokingFX = nullptr;
    SoundManager::Clip burningSound;
    engine::Rigidbody2D* rig = nullptr;
    float beginY = 0;
    // A bomb that comes to rest above its burst height bursts this long after its throw.
    float maxFlightTime = 5;

    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;

    // The damage of a hit at `distance` from the centre.
    float DamageAt(float distance) const;

private:
    void Blow();
    void HitOne(engine::GameObject& target, engine::Vec2 hitPoint);
    void PutEffect(const engine::Template* effect, engine::GameObject& enemy) const;

    float thrownAt_ = 0;
};

}  // namespace lastwall
