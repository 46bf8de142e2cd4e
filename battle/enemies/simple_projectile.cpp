/*
 * Runs the life of a reusable projectile, from being enabled to being switched off by a hit, a
 * blow against it or the end of its time. OnEnable resets what belongs to one flight, and Update
 * counts down and applies the projectile's own motion. All endings go through DestroyProjectile,
 * which leaves the effects behind and deactivates the object.
 */
#include "battle/enemies/simple_projectile.h"

#include "battle/enemies/weapon_effect_check.h"
#include "battle/state/game_manager.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace lastwall {

namespace {
void PlayIfSet(const SoundManager::Clip& clip, float volume) {
    if (clip) SoundManager::PlaySfx(clip, volume, false);
}
}  // namespace

// Runs at each reuse, unlike Start, so the state of a single flight is reset here.
void SimpleProjectile::OnEnable() {
    timeToLiveCounter = timeToLive;
    launched_ = false;
}

void SimpleProjectile::Start() {
    if (weaponEffect) weaponEffect = CheckedWeaponEffect(*weaponEffect, name());
    if (Explosion) rend = GetComponent<engine::SpriteRenderer>();
    if (NormalFX) NormalFX->SetActive(!Explosion);
    if (DartFX) DartFX->SetActive(Explosion);
    if (GameManager::Instance) GameManager::Instance->listeners.push_back(this);
}

void SimpleProjectile::OnDestroy() {
    // Takes back the registration made in Start, so the manager does not keep a pointer to a
    // destroyed object.
    if (GameManager::Instance) GameManager::Instance->RemoveListener(this);
}

void SimpleProjectile::Update() {
    if (isStop) return;
    // The launch height is read at the first update, not in OnEnable, because the thrower
    // positions the copy after taking it from the pool.
    if (!launched_) {
        yPosition = transform()->position().y;
        launched_ = true;
    }
    if (!destroyParent) destroyParent = gameObject();
    timeToLiveCounter -= engine::Time::deltaTime();
    if (timeToLiveCounter <= 0) {
        DestroyProjectile();
        return;
    }
    // With Direction (1, 0), InitialVelocity.x 0.5, Speed 3 and a frame of 0.02 seconds, the step
    // is 0.09. When both vectors are zero, the physics body alone moves the object.
    const engine::Vec2 motion =
        (Direction + engine::Vec2{InitialVelocity.x, 0}) * (Speed * engine::Time::deltaTime());
    if (motion.x != 0 || motion.y != 0) transform()->Translate({motion.x, motion.y, 0});
}

void SimpleProjectile::OnCollideTakeDamage(engine::Collider2D* /*other*/,
                                           ICanTakeDamage* receiver) {
    // On its way up it passes through.
    if (!launched_ || !(yPosition > transform()->position().y)) return;
    const float damage = NewDamage != 0 ? NewDamage : static_cast<float>(Damage);
    receiver->TakeDamage(damage, {0, 0}, transform()->position().xy(), Owner, BODYPART::NONE,
                         weaponEffect ? &*weaponEffect : nullptr, WEAPON_EFFECT::NONE);
    PlayIfSet(soundHitEnemy, soundHitEnemyVolume);
    DestroyProjectile();
}

void SimpleProjectile::OnCollideOther(engine::Collider2D* /*other*/) {
    PlayIfSet(soundHitNothing, soundHitNothingVolume);
    DestroyProjectile();
}

// Any hit breaks the projectile, whatever its damage, so the arguments are ignored.
void SimpleProjectile::TakeDamage(float, engine::Vec2, engine::Vec2, engine::GameObject*, BODYPART,
                                  const WeaponEffect*, WEAPON_EFFECT) {
    PlayIfSet(soundHitNothing, soundHitNothingVolume);
    DestroyProjectile();
}

void SimpleProjectile::DestroyProjectile() {
    // An inactive projectile has already ended, so a second call spawns no further effect or
    // blast.
    if (!gameObject()->activeInHierarchy()) return;
    const engine::Vec3 at = transform()->position();
    if (DestroyEffect)
        if (engine::GameObject* fx = SpawnSystemHelper::GetNextObject(DestroyEffect, true))
            fx->transform()->SetPosition(at);
    if (Explosion && ExplosionObj)
        if (engine::GameObject* blast = SpawnSystemHelper::GetNextObject(ExplosionObj, true)) {
            blast->transform()->SetPosition(at);
            blast->transform()->SetRotation(engine::Quat::Identity());
        }
    (destroyParent ? destroyParent : gameObject())->SetActive(false);
}

}  // namespace lastwall
