#pragma once

#include "core/audio/sound_manager.h"
#include "core/tables/unit_data.h"
#include "engine/core/component.h"

namespace engine {
struct Template;
class Transform;
}  // namespace engine

namespace lastwall {

// A zombie that throws: when the wall is within `radiusDetectPlayer` it plays its throw, and at
// the throw event a pooled copy of `_Grenade` leaves `throwPosition` in a lob toward it.
class EnemyThrowAttack : public engine::Component {
public:
    float angleThrow = 60;  // degrees, facing right; a left-facing throw goes at 135
    float throwForceMin = 290;
    float throwForceMax = 320;
    float addTorque = 100;
    float throwRate = 0.5f;               // seconds between throws
    static constexpr float kDamage = 30;  // a throw's damage when the unit row has none
    float damage = kDamage;
    engine::Transform* throwPosition = nullptr;
    const engine::Template* _Grenade = nullptr;
    SoundManager::Clip soundAttack;
    float soundAttacksVol = 0.5f;
    float lastShoot = 0;
    int targetPlayer = 0;
    bool onlyAttackTheFortrest = true;
    engine::Transform* checkPoint = nullptr;  // the object's own when unset
    float radiusDetectPlayer = 5;
    bool isAttacking = false;

    void Start() override;

    bool CheckPlayer();
    void Action();
    void Throw(bool facingRight);
    bool AllowAction() const;
    // Whether the pooled copies of a thrown-object template can fly (a projectile and a body);
    // an error when they cannot.
    static bool CheckThrownObject(const engine::Template* thrown);

    // The unit row's values, taken at every reset; `bonus` (a spawn group's extra attack) then
    // raises the damage by damage x bonus.
    void LoadRow(const UnitData& row);
    void GrowDamage(float bonus);

private:
    void CheckForces();
    float rowDamage_ = 30;
};

}  // namespace lastwall
