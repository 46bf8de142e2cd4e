/*
 * Throws pooled objects that physics then carries in an arc. CheckPlayer looks for a target, and
 * Throw takes a copy from the pool, places and turns it, then pushes it along its own right
 * direction. The copy carries the damage set here and deals it on its own contact. LoadRow has to
 * run before GrowDamage, which raises the stored row damage.
 */
#include "battle/enemies/enemy_throw_attack.h"

#include <utility>

#include "battle/enemies/attack_values.h"
#include "battle/enemies/simple_projectile.h"
#include "battle/enemies/the_fortrest.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace lastwall {

void EnemyThrowAttack::Start() {
    CheckForces();
}

// Keeps throwForceMin at or below throwForceMax, the order in which Throw hands them to the random
// range.
void EnemyThrowAttack::CheckForces() {
    if (throwForceMin <= throwForceMax) return;
    engine::Log::Warning(name(), " EnemyThrowAttack:: throwForceMin ", throwForceMin,
                         " is above throwForceMax ", throwForceMax, ": swapped");
    std::swap(throwForceMin, throwForceMax);
}

bool EnemyThrowAttack::CheckPlayer() {
    if (!checkPoint) checkPoint = transform();
    const auto hits = engine::Physics2D::OverlapCircleAll(checkPoint->position().xy(),
                                                          radiusDetectPlayer, targetPlayer);
    // Without the restriction anything on the targetPlayer layers counts. With it, at least one
    // object found must carry TheFortrest.
    if (!onlyAttackTheFortrest) return !hits.empty();
    for (const engine::RaycastHit2D& hit : hits)
        if (hit.gameObject() && hit.gameObject()->GetComponent<TheFortrest>()) return true;
    return false;
}

void EnemyThrowAttack::Action() {
    if (_Grenade) lastShoot = engine::Time::time();
}

bool EnemyThrowAttack::AllowAction() const {
    return engine::Time::time() - lastShoot > throwRate;
}

namespace {
// Throw uses both components without a null check, so a copy must pass this test first.
bool CanFly(const engine::GameObject& copy) {
    return copy.GetComponent<SimpleProjectile>() && copy.GetComponent<engine::Rigidbody2D>();
}
}  // namespace

bool EnemyThrowAttack::CheckThrownObject(const engine::Template* thrown) {
    // The copy is only inspected here, so it is requested with false, where Throw passes true to
    // get one in play.
    engine::GameObject* copy = thrown ? SpawnSystemHelper::GetNextObject(thrown, false) : nullptr;
    if (copy && CanFly(*copy)) return true;
    engine::Log::Error(
        "EnemyThrowAttack:: ", thrown ? thrown->name : std::string("none"),
        copy ? " has no projectile or no body: throws will throw nothing" : " is not in the pool");
    return false;
}

void EnemyThrowAttack::Throw(bool facingRight) {
    if (soundAttack) SoundManager::PlaySfx(soundAttack, soundAttacksVol, false);
    if (!_Grenade || !throwPosition) {
        engine::Log::Error(name(), " EnemyThrowAttack:: no thrown object or throw position");
        return;
    }
    engine::GameObject* copy = SpawnSystemHelper::GetNextObject(_Grenade, true);
    if (!copy) return;
    if (!CanFly(*copy)) {
        engine::Log::Error(name(), " EnemyThrowAttack:: ", _Grenade->name,
                           " has no projectile or no body: nothing is thrown");
        // Throw took this copy in its active state, so it is switched off again for the pool.
        copy->SetActive(false);
        return;
    }
    auto* body = copy->GetComponent<engine::Rigidbody2D>();
    copy->transform()->SetPosition(throwPosition->position());
    // Set on every throw, because a reused copy still holds the damage of its last thrower.
    copy->GetComponent<SimpleProjectile>()->NewDamage = damage;
    // The rotation must come before the right direction is read, since it decides where the push
    // goes. At 60 degrees, right is about (0.5, 0.87); at 135 it is about (-0.71, 0.71).
    copy->transform()->SetRotation(engine::Quat::Euler(0, 0, facingRight ? angleThrow : 135.0f));
    // The copy's right direction is already in world axes: the push is applied as it stands.
    const engine::Vec2 right = copy->transform()->right().xy();
    // A reused copy may still have motion from its last flight, which would add to the new push.
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    body->AddForce(right * engine::Random::Range(throwForceMin, throwForceMax));
    // The sign of right.x makes the spin follow the side: with addTorque 100 it is about 50 to the
    // right and -71 to the left.
    body->AddTorque(right.x * addTorque);
}

void EnemyThrowAttack::LoadRow(const UnitData& row) {
    radiusDetectPlayer = row.radiusCheck;
    throwRate = row.attackRate;
    rowDamage_ = CheckedRowDamage(row.dealDamage, row.idUnit, kDamage);
    damage = rowDamage_;
}

// Works from rowDamage_, so repeated calls do not compound the bonus.
void EnemyThrowAttack::GrowDamage(float bonus) {
    damage = GrownDamage(rowDamage_, bonus);
}

}  // namespace lastwall
