/*
 * Finds targets around an enemy's check point and hurts them in close combat, in two separate
 * searches. CheckPlayer tests whether anything is in reach, and Check4Hit later searches again, so
 * a blow lands on whatever stands there at that moment. LoadRow has to run before GrowDamage,
 * which works from the damage that LoadRow stores.
 */
#include "battle/enemies/enemy_melee_attack.h"

#include <algorithm>

#include "battle/enemies/attack_values.h"
#include "battle/enemies/weapon_effect_check.h"
#include "core/feedback/floating_text_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics2d.h"

namespace lastwall {

void EnemyMeleeAttack::Start() {
    hasWeaponEffect = CheckedWeaponEffect(hasWeaponEffect, name());
}

engine::Transform* EnemyMeleeAttack::Point() {
    if (!checkPoint) checkPoint = transform();
    return checkPoint;
}

bool EnemyMeleeAttack::CheckPlayer(bool facingRight) {
    isFacingRight = facingRight;
    return engine::Physics2D::OverlapCircle(Point()->position().xy(), radiusCheck, targetLayer) !=
           nullptr;
}

void EnemyMeleeAttack::Check4Hit() {
    // The blow reaches 1.2 times as far as CheckPlayer looks: with radiusCheck 1, a target that
    // has drifted to 1.1 is still hit.
    const auto hits = engine::Physics2D::OverlapCircleAll(Point()->position().xy(),
                                                          radiusCheck * 1.2f, targetLayer);
    int hitTargets = 0;
    for (const engine::RaycastHit2D& hit : hits) {
        if (hitTargets >= maxTargetPerHit) break;
        engine::GameObject* target = hit.gameObject();
        if (auto* receiver = target ? target->GetComponent<ICanTakeDamage>() : nullptr) {
            // The spread is a tenth either way: for dealDamage 20 the offset lies between -2 and 2
            // before WholeDamage. A critical hit then doubles the sum.
            float damage =
                dealDamage +
                static_cast<float>(WholeDamage(engine::Random::Range(-0.1f, 0.1f) * dealDamage));
            if (engine::Random::Range(0, 100) < criticalPercent) {
                damage *= 2;
                if (FloatingTextManager::Instance)
                    FloatingTextManager::Instance->ShowText(
                        "CRIT!", target->transform()->position().xy(), {0, 1}, {1, 0, 0, 1}, 0);
            }
            receiver->TakeDamage(damage, {0, 0}, hit.point, gameObject(), BODYPART::NONE,
                                 &hasWeaponEffect, WEAPON_EFFECT::NONE);
            // Objects without a damage receiver do not use up maxTargetPerHit.
            ++hitTargets;
        }
        // A target that takes no damage still sounds the blow.
        if (!soundAttacks.empty()) SoundManager::PlaySfx(soundAttacks, soundAttacksVol);
    }
}

void EnemyMeleeAttack::EndCheck4Hit() {
    // Drops an EndAttack still pending, so isAttacking clears one second after the latest call.
    CancelInvoke();
    Invoke("EndAttack", 1, [this] { EndAttack(); });
}

void EnemyMeleeAttack::Action() {
    lastShoot = engine::Time::time();
}

bool EnemyMeleeAttack::AllowAction() const {
    return engine::Time::time() - lastShoot > meleeRate;
}

void EnemyMeleeAttack::LoadRow(const UnitData& row) {
    radiusCheck = row.radiusCheck;
    criticalPercent = CheckedPercent(row.criticalPercent, row.idUnit, "criticalPercent");
    hitChance = row.hitChance;
    meleeRate = row.attackRate;
    rowDamage_ = CheckedRowDamage(row.dealDamage, row.idUnit, kDealDamage);
    dealDamage = rowDamage_;
}

// Starts from rowDamage_, not dealDamage, so a repeated call replaces the earlier bonus instead of
// stacking on it.
void EnemyMeleeAttack::GrowDamage(float bonus) {
    dealDamage = GrownDamage(rowDamage_, bonus);
}

}  // namespace lastwall
