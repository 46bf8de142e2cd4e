/*
 * Carries a thrown bomb from launch to burst. OnEnable starts the flight, FixedUpdate copies the
 * booster's current radius and damage into the fields the burst uses, and Update decides when to
 * burst. Blow then sends each overlapped target through HitOne, which deals damage by distance and
 * adds the status effect and its picture to enemies. The bomb is switched off rather than
 * destroyed, so whatever a throw needs fresh must be set in OnEnable.
 */
#include "battle/weapons/grenade.h"

#include <algorithm>
#include <cmath>

#include "battle/enemies/enemy.h"
#include "battle/enemies/i_can_take_damage.h"
#include "core/feedback/auto_destroy.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "platform/json/enum_names.h"

namespace lastwall {

namespace {
// Returns the first component that can take damage, so a target with several is hurt through one
// of them only.
ICanTakeDamage* DamageReceiver(engine::GameObject& target) {
    for (const auto& component : target.components())
        if (auto* receiver = engine::ComponentCast<ICanTakeDamage>(component.get()))
            return receiver;
    return nullptr;
}
}  // namespace

void Grenade::OnEnable() {
    beginY = transform()->position().y;
    thrownAt_ = engine::Time::time();
    if (!rig) rig = GetComponent<engine::Rigidbody2D>();
    if (!rig) return;
    // Setting the velocity, rather than adding to it, replaces any speed left from an earlier
    // flight.
    rig->SetVelocity(force);
    rig->AddTorque(-4 * torqueForce);
}

void Grenade::FixedUpdate() {
    radius = static_cast<float>(itemInfo.radius);
    if (radius <= 0) {
        engine::Log::Warning("Grenade:: booster ", idItem, " radius ", itemInfo.radius, " reads 1");
        // The corrected radius is written back to itemInfo, so the next physics step finds 1 and
        // does not warn again.
        itemInfo.radius = 1;
        radius = 1;
    }
    damage = static_cast<float>(CurrParamItem.damage);
}

void Grenade::Update() {
    // offsetBlowY is negative by default: thrown from height 2 with -1, the bomb bursts once below
    // 1.
    const bool fell = transform()->position().y < beginY + offsetBlowY;
    if (fell || engine::Time::time() - thrownAt_ >= maxFlightTime) Blow();
}

float Grenade::DamageAt(float distance) const {
    // With damage 100 and radius 3, a hit at 0 deals 100, at 1.5 deals 62.5 and at 3 deals 25. The
    // clamp matters because a large target can overlap the circle while its own position lies
    // outside it; it still takes a quarter.
    const float t = radius > 0 ? distance / radius : 1;
    return damage * (1 - 0.75f * std::clamp(t, 0.0f, 1.0f));
}

void Grenade::Blow() {
    engine::Log::Debug("Effect_type = ", platform::EnumName(_effectType), " radius = ", radius,
                       " damage = ", damage, " CurrParamItem.duration = ", CurrParamItem.duration);
    const engine::Vec2 at = transform()->position().xy();
    for (const engine::RaycastHit2D& hit :
         engine::Physics2D::OverlapCircleAll(at, radius, targetLayer))
        if (engine::GameObject* target = hit.gameObject()) HitOne(*target, hit.point);
    if (sfxSoundObj.clip) SoundManager::PlaySfxSetVolume(sfxSoundObj.clip, sfxSoundObj.volume);
    if (blowFX)
        if (engine::GameObject* blast = SpawnSystemHelper::GetNextObject(blowFX, true))
            blast->transform()->SetPosition(transform()->position());
    // Switching the object off also ends its updates, so one throw bursts once.
    gameObject()->SetActive(false);
    engine::Log::Debug("GGGGGGGGGG Granade radius = ", radius, "   damage = ", damage);
}

void Grenade::HitOne(engine::GameObject& target, engine::Vec2 hitPoint) {
    // Distance is measured to the target's position, not to the point where its collider was hit.
    const float d = DamageAt(
        engine::Vec2::Distance(target.transform()->position().xy(), transform()->position().xy()));
    // Any other effect type leaves the target untouched, without even the plain damage.
    if (_effectType != EffectType::EXPLODE && _effectType != EffectType::FLASH &&
        _effectType != EffectType::BURNING && _effectType != EffectType::FREEZE)
        return;
    if (_effectType == EffectType::BURNING) engine::Log::Debug("EffectType.BURNING");
    if (_effectType == EffectType::FREEZE) engine::Log::Debug("EffectType.FREEZE");
    if (ICanTakeDamage* receiver = DamageReceiver(target))
        receiver->TakeDamage(d, {0, 0}, hitPoint, gameObject(), BODYPART::NONE, nullptr,
                             WEAPON_EFFECT::NONE);
    if (_effectType == EffectType::EXPLODE) return;
    // Only an enemy carries the status effects; anything else has taken its damage.
    auto* enemy = target.GetComponent<Enemy>();
    if (!enemy) return;
    switch (_effectType) {
        case EffectType::FLASH:
            enemy->DoShoking(d, CurrParamItem.duration, gameObject());
            PutEffect(shokingFX, target);
            break;
        case EffectType::BURNING:
            enemy->DoBurning(CurrParamItem.damagePerTime, CurrParamItem.duration, gameObject(),
                             CurrParamItem.damageRate);
            PutEffect(burningFX, target);
            break;
        // The checks above leave only FREEZE for this branch.
        default:
            enemy->DoFreeze(CurrParamItem.duration, gameObject());
            PutEffect(frozenFX, target);
            break;
    }
    // Despite its name, this clip plays for shock and freeze as well, once for each enemy
    // affected.
    if (burningSound) SoundManager::PlaySfx(burningSound);
    if (_effectType == EffectType::FREEZE) PutEffect(shokingFX, target);
}

// The copy is placed on the enemy and then made its child, so it follows the enemy as it moves.
// AutoDestroy, where present, is given the same duration as the status effect.
void Grenade::PutEffect(const engine::Template* effect, engine::GameObject& enemy) const {
    if (!effect) return;
    engine::GameObject* copy = SpawnSystemHelper::GetNextObject(effect, true);
    if (!copy) return;
    if (auto* hide = copy->GetComponent<AutoDestroy>()) hide->Init(CurrParamItem.duration);
    copy->transform()->SetPosition(enemy.transform()->position());
    copy->transform()->SetParent(enemy.transform(), true);
}

}  // namespace lastwall
