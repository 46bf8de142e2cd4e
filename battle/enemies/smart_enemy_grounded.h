#pragma once

#include "battle/enemies/enemy.h"
#include "engine/core/math.h"

namespace lastwall {

class Controller2D;
class EnemyCallMinion;
class EnemyMeleeAttack;
class EnemyRangeAttack;
class EnemyThrowAttack;
class SortingOrder2D;
class SpawnItemHelper;

// The walking zombie: each frame it senses what lies ahead, stands a moment when it senses the
// wall, and after all other per-frame work moves its body: a smoothed walk along its facing (or
// a chase of the hero), overridden by the knock-back glide.
class SmartEnemyGrounded : public Enemy {
public:
    // Speeds in world units per second.
    engine::Vec3 velocity;
    SortingOrder2D* sortingOrder = nullptr;
    engine::Vec2 _direction{-1, 0};
    Controller2D* controller = nullptr;
    float velocityXSmoothing = 0;
    bool findHero = false;
    bool findHeroStart = false;
    engine::Transform* targetHero = nullptr;
    bool allowCheckAttack = true;
    EnemyRangeAttack* rangeAttack = nullptr;
    EnemyMeleeAttack* meleeAttack = nullptr;
    EnemyThrowAttack* throwAttack = nullptr;
    EnemyCallMinion* callMinion = nullptr;
    SpawnItemHelper* spawnItem = nullptr;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    bool Hit(engine::Vec2 force, bool pushBack, bool knockDownRagdoll, bool shock) override;
    void DetectPlayer(float delayChase) override;
    void Flip();
    void OnChangeOrder();
    void OnChangeOrderManual(int setOrder);

    // The attack decision of the late frame, by the unit's attack type.
    void CheckAttack();
    // The model's attack events: the blow lands, the swing ends, the throw leaves the hand.
    void AnimMeleeAttackStart();
    void AnimMeleeAttackEnd();
    void AnimThrow();
    // Fires the ranged attack; the ranged check's "shoot" trigger calls it.
    void AnimShoot();
    void AllowCheckAttack() { allowCheckAttack = true; }
    // The summoner's call: stands in ATTACK without attack checks until the call's end.
    void CallMinion();
    void AnimCallMinion();

protected:
    void ResetMovementBeforeRow() override { GetHeroPosition(); }
    void ResetMovementAfterSetup() override;
    void ResetAttacks() override;

private:
    void GetHeroPosition();
    void HandleAnimation();
    void KnockBackMove();
    void ChaseHero();
    void Walk();
    engine::Routine DelayBeforeChasePlayer(float delay);
    void GrowAttackDamage();
    // The spawn group's attack bonus the attacks carry in this life.
    float grownBy_ = 0;
};

}  // namespace lastwall
