#pragma once

#include <string>

#include "battle/hero/unit_body_state.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace lastwall {

class UnitView;

// A unit's body state, facing and timing, with one operation per action. Game logic talks to
// the model only; the view on the same object turns it into animation.
class UnitModel : public engine::Component {
public:
    std::string setNum;
    UnitBodyState state = UnitBodyState::Idle;
    bool facingLeft = false;
    UnitView* unitView = nullptr;
    float currentDirection = 0;
    float shotPause = 0.12f;
    float rechargeTime = 2.0f;
    float walkAnimSpeedParam = 1.5f;
    float runAnimSpeedParam = 3.0f;
    float attackRunSpeed = 3.0f;
    float lastShootTime = -1000;

    engine::Event<> ShootEvent, ReloadEvent, AttackEvent, AttackStartEvent, AttackEndEvent,
        AttackThrowEvent, SpawnEndEvent, StartAimEvent, StopAimEvent;

    void Awake() override;

    void SetBodyState(UnitBodyState newState);
    void TryIdle() { SetBodyState(UnitBodyState::Idle); }
    void TryWalk() { SetBodyState(UnitBodyState::Walking); }
    void TryRun() { SetBodyState(UnitBodyState::Running); }
    void TryTired() { SetBodyState(UnitBodyState::HeroTired); }
    void TryMoveNow(float direction);
    void TryMove(float direction);
    void TryAttack();
    void TryShoot();
    void TryShootNow();
    void TryRoomAttack();
    void TryNoFireAttack();
    void TryThrow();
    void TryReload();
    void TryHit(float hitTime);
    void TryFreeze(float freezeTime);
    void TryBurning(float burnTime);
    void TryShoking(float freezeTime);
    void TryDie();
    void TryDieHeadshot();
    void TrySpawn();
    void TryJump();
    void StartAim() { StartAimEvent.Raise(); }
    void StopAim() { StopAimEvent.Raise(); }
    void SetAttackStartEvent() { AttackStartEvent.Raise(); }
    void SetAttackEndEvent() { AttackEndEvent.Raise(); }
    void SetThrowEvent() { AttackThrowEvent.Raise(); }
    void SetSpawnEndEvent() { SpawnEndEvent.Raise(); }
    void StartReload() { ReloadEvent.Raise(); }

private:
    // True (and the time taken) when `shotPause` has passed since the last such action.
    bool RateLimitPassed();
    engine::Routine JumpRoutine();
};

}  // namespace lastwall
