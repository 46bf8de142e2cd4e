#pragma once

#include <memory>

#include "battle/enemies/projectile.h"
#include "battle/state/i_listener.h"
#include "core/audio/sound_manager.h"

namespace engine {
class Sprite;
class SpriteRenderer;
struct Template;
}  // namespace engine

namespace lastwall {

// A thrown object: it flies by its body, hurts a damageable target only once it has come down
// below its launch height, breaks on anything else of its layers, vanishes after its lifetime,
// and can itself be shot down.
class SimpleProjectile : public Projectile, public ICanTakeDamage, public IListener {
public:
    int Damage = 30;                                  // when NewDamage is 0
    const engine::Template* DestroyEffect = nullptr;  // pooled, placed where it breaks
    int pointToGivePlayer = 100;
    float timeToLive = 3;
    std::shared_ptr<engine::Sprite> newBulletImage;
    SoundManager::Clip soundHitEnemy;
    float soundHitEnemyVolume = 0.5f;
    SoundManager::Clip soundHitNothing;
    float soundHitNothingVolume = 0.5f;
    float yPosition = 0;                             // the launch height
    const engine::Template* ExplosionObj = nullptr;  // pooled, placed where it breaks
    engine::SpriteRenderer* rend = nullptr;
    engine::GameObject* NormalFX = nullptr;
    engine::GameObject* DartFX = nullptr;
    engine::GameObject* destroyParent = nullptr;  // its own object when unset
    float timeToLiveCounter = 0;
    bool comeBackToPlayer = false;
    bool isStop = false;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Shot down: it breaks with its "nothing" sound, whatever the hit.
    void TakeDamage(float damage, engine::Vec2 force, engine::Vec2 hitPoint,
                    engine::GameObject* instigator, BODYPART bodyPart,
                    const WeaponEffect* weaponEffect, WEAPON_EFFECT forceEffect) override;
    void IOnStopMovingOn() override { isStop = true; }
    void IOnStopMovingOff() override { isStop = false; }

    void DestroyProjectile();

protected:
    void OnCollideTakeDamage(engine::Collider2D* other, ICanTakeDamage* receiver) override;
    void OnCollideOther(engine::Collider2D* other) override;

private:
    // The launch height is taken on the first frame of every launch.
    bool launched_ = false;
};

}  // namespace lastwall
