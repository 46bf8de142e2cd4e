#pragma once

#include "battle/enemies/i_can_take_damage.h"
#include "core/audio/sound_manager.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
struct Template;
class Transform;
}  // namespace engine

namespace lastwall {

// A zombie that shoots: when a damageable target of `enemyLayer` is within `detectDistance` it
// fires a ray from `firePoint` along its facing (one shot, or two with `dualShot`), with muzzle,
// tracer and shell effects, hurting what the ray meets.
class EnemyRangeAttack : public engine::Component {
public:
    int enemyLayer = 0;
    engine::Transform* checkPoint = nullptr;  // the object's own when unset
    engine::Transform* firePoint = nullptr;   // the object's own when unset
    SoundManager::Clip soundShoot;
    float soundShootVolume = 0.5f;
    engine::Transform* shootingPoint = nullptr;
    float damage = 30;
    float detectDistance = 5;
    float shootingRate = 1;  // seconds between shots
    int multiShoot = 1;
    float multiShootRate = 0.2f;
    float lastShoot = 0;
    engine::GameObject* GunObj = nullptr;  // the gun picture
    engine::Vec3 dir{1, 0, 0};
    engine::Vec3 dirShoot;
    bool isAttacking = false;
    WeaponEffect hasWeaponEffect;
    engine::Vec3 _target;
    const engine::Template* shellFX = nullptr;
    engine::Transform* shellPoint = nullptr;
    SoundManager::Clip shellSound;
    float shellSoundVolume = 0.5f;
    const engine::Template* muzzleTracerFX = nullptr;
    const engine::Template* muzzleFX = nullptr;
    bool dualShot = false;
    float fireSecondGunDelay = 0.1f;

    bool CheckPlayer(bool facingRight);
    engine::Routine FireCo(bool facingRight);
    void Shoot(bool facingRight) { StartCoroutine(FireCo(facingRight)); }
    engine::Vec3 firePosition() const;
    void Action();
    void EndAttack() { isAttacking = false; }
    bool AllowAction() const;

    // The scene's damage raised by damage x bonus (a spawn group's extra attack), from the value
    // it had before the first spawn.
    void GrowDamage(float bonus);

private:
    void FireOnce(engine::Vec2 direction);
    engine::Transform* Fire() const;
    float sceneDamage_ = -1;  // taken at the first spawn
};

}  // namespace lastwall
