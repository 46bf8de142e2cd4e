#pragma once

#include <vector>

#include "battle/enemies/i_can_take_damage.h"
#include "core/audio/sound_manager.h"
#include "core/tables/unit_data.h"
#include "engine/core/component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace lastwall {

// A zombie's blow: when something of `targetLayer` is within reach the enemy swings, and at the
// swing's hit event every target in reach (up to `maxTargetPerHit`) takes about `dealDamage`,
// sometimes doubled.
class EnemyMeleeAttack : public engine::Component {
public:
    int targetLayer = 0;
    engine::Transform* checkPoint = nullptr;  // the object's own when unset
    int maxTargetPerHit = 1;
    float radiusCheck = 1;
    static constexpr float kDealDamage = 20;  // a blow's damage when the unit row has none
    float dealDamage = kDealDamage;
    int criticalPercent = 10;
    int hitChance = 90;
    float meleeRate = 1;  // seconds between blows
    float lastShoot = -999;
    bool isAttacking = false;
    engine::GameObject* MeleeObj = nullptr;  // the weapon picture
    float soundAttacksVol = 0.5f;
    std::vector<SoundManager::Clip> soundAttacks;
    WeaponEffect hasWeaponEffect;
    bool isFacingRight = false;

    void Start() override;

    // Something of the target layer within `radiusCheck` of the check point.
    bool CheckPlayer(bool facingRight);
    void Check4Hit();
    void EndCheck4Hit();
    void EndAttack() { isAttacking = false; }
    void Action();
    bool AllowAction() const;

    // The unit row's values, taken at every reset; `bonus` (a spawn group's extra attack) then
    // raises the blow by dealDamage x bonus.
    void LoadRow(const UnitData& row);
    void GrowDamage(float bonus);

private:
    engine::Transform* Point();
    float rowDamage_ = 20;
};

}  // namespace lastwall
