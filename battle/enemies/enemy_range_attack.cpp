/*
 * Detects targets around an enemy and shoots them with an instant ray rather than a flying bullet.
 * CheckPlayer stores the position of a target in _target, and FireCo later aims at that stored
 * point when the enemy is a defender, or fires straight ahead otherwise. Action marks the attack
 * as running and starts the wait for the next one, while the end of FireCo clears the mark.
 */
#include "battle/enemies/enemy_range_attack.h"

#include <cmath>

#include "battle/enemies/attack_values.h"
#include "battle/enemies/enemy.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics2d.h"

namespace lastwall {

namespace {
// Scales to length 1, so (3, 4) becomes (0.6, 0.8). A vector of almost no length gives zero, which
// avoids a division by zero.
engine::Vec2 UnitOrZero(engine::Vec2 v) {
    const float length = v.Length();
    return length < 0.00001f ? engine::Vec2{} : v * (1 / length);
}

// The copy's right vector along `direction`, about z.
void PointAlong(engine::GameObject* copy, engine::Vec2 direction) {
    // The angle is counted from the positive x axis: (1, 0) gives 0 degrees, (0, 1) gives 90 and
    // (-1, 0) gives 180.
    const float degrees = std::atan2(direction.y, direction.x) * 180.0f / 3.14159265f;
    copy->transform()->SetRotation(engine::Quat::Euler(0, 0, degrees));
}
}  // namespace

engine::Transform* EnemyRangeAttack::Fire() const {
    return firePoint ? firePoint : transform();
}

engine::Vec3 EnemyRangeAttack::firePosition() const {
    return Fire()->position();
}

bool EnemyRangeAttack::CheckPlayer(bool facingRight) {
    dir = facingRight ? engine::Vec3{1, 0, 0} : engine::Vec3{-1, 0, 0};
    if (!checkPoint) checkPoint = transform();
    const engine::Vec2 at = checkPoint->position().xy();
    bool found = false;
    // The loop does not stop at the first match, so with several damageable targets in range the
    // last one returned sets dirShoot and _target.
    for (const engine::RaycastHit2D& hit :
         engine::Physics2D::OverlapCircleAll(at, detectDistance, enemyLayer)) {
        engine::GameObject* object = hit.gameObject();
        if (!object || !object->GetComponent<ICanTakeDamage>()) continue;
        if (std::abs(hit.point.x - at.x) >= 99999) continue;
        const engine::Vec2 shoot = UnitOrZero(hit.point - at);
        dirShoot = {shoot.x, shoot.y, 0};
        _target = object->transform()->position();
        found = true;
    }
    return found;
}

engine::Routine EnemyRangeAttack::FireCo(bool facingRight) {
    const int shots = dualShot ? 2 : 1;
    for (int shot = 0; shot < shots; ++shot) {
        const Enemy* self = GetComponent<Enemy>();
        engine::Vec2 direction{facingRight ? 1.0f : -1.0f, 0};
        // Aims 0.4 above the stored target position. The direction is worked out anew for each
        // shot, so the second one allows for a fire point that has moved.
        if (self && self->defenderType)
            direction = UnitOrZero(_target.xy() + engine::Vec2{0, 0.4f} - firePosition().xy());
        FireOnce(direction);
        // The wait also follows the second shot, so with a delay of 0.1 isAttacking stays set for
        // about 0.2 seconds.
        if (dualShot) co_await engine::WaitForSeconds{fireSecondGunDelay};
    }
    isAttacking = false;
}

void EnemyRangeAttack::FireOnce(engine::Vec2 direction) {
    const engine::Vec3 from = firePosition();
    // The ray is 100 units long, whatever detectDistance is. The effects and sounds below play
    // even when it meets nothing.
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(from.xy(), direction, 100, enemyLayer);
    if (muzzleTracerFX)
        if (engine::GameObject* tracer = SpawnSystemHelper::GetNextObject(muzzleTracerFX, true)) {
            tracer->transform()->SetPosition(from);
            PointAlong(tracer, direction);
        }
    if (muzzleFX)
        if (engine::GameObject* muzzle = SpawnSystemHelper::GetNextObject(muzzleFX, true)) {
            muzzle->transform()->SetPosition(from);
            PointAlong(muzzle, direction);
            // The flash is attached to the fire point and moves with it, while the tracer stays
            // where it was placed.
            muzzle->transform()->SetParent(Fire(), true);
        }
    if (shellFX)
        if (engine::GameObject* shell = SpawnSystemHelper::GetNextObject(shellFX, true))
            shell->transform()->SetPosition((shellPoint ? shellPoint : Fire())->position());
    if (soundShoot) SoundManager::PlaySfx(soundShoot, soundShootVolume, false);
    if (shellSound) SoundManager::PlaySfx(shellSound, shellSoundVolume, false);
    engine::GameObject* object = hit ? hit.gameObject() : nullptr;
    if (auto* receiver = object ? object->GetComponent<ICanTakeDamage>() : nullptr) {
        // The push points from the enemy's own position to the target, not along the shot.
        const engine::Vec2 push =
            UnitOrZero(object->transform()->position().xy() - transform()->position().xy());
        // Damage varies downwards only: 30 gives a value from 27 to 30.
        receiver->TakeDamage(engine::Random::Range(damage * 0.9f, damage), push, hit.point,
                             gameObject(), BODYPART::NONE, nullptr, WEAPON_EFFECT::NONE);
    }
}

void EnemyRangeAttack::Action() {
    isAttacking = true;
    lastShoot = engine::Time::time();
}

bool EnemyRangeAttack::AllowAction() const {
    return engine::Time::time() - lastShoot > shootingRate;
}

void EnemyRangeAttack::GrowDamage(float bonus) {
    // The negative start value means not yet taken. The first call saves the unraised damage, and
    // later calls raise that value again instead of the already raised one.
    if (sceneDamage_ < 0) sceneDamage_ = damage;
    damage = GrownDamage(sceneDamage_, bonus);
}

}  // namespace lastwall
