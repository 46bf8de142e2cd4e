/*
 * Turns requests to a unit into a body state and a call on its view. Most actions play through
 * UnitView and then set the state, while shooting, throwing, reloading and burning leave the state
 * alone. Attacks share one rate limit, and a jump runs as a coroutine that moves the transform
 * itself. Without a view the animations are skipped but states still change.
 */
#include "battle/hero/unit_model.h"

#include "battle/hero/unit_view.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace lastwall {

namespace {
// Rise and fall of a jump, seconds each, and the speed factor of the arc.
constexpr float kJumpHalf = 0.6f;
constexpr float kJumpSpeed = 20.0f;
}  // namespace

void UnitModel::Awake() {
    if (!unitView) unitView = GetComponent<UnitView>();
}

void UnitModel::SetBodyState(UnitBodyState newState) {
    if (newState != state)
        engine::Log::Debug(name(), " ", setNum, " UnitModel:: state ",
                           platform::EnumName(newState));
    state = newState;
}

// Sets the state without looking at the current one, so it also ends a freeze or a jump; TryMove
// is the variant that respects them.
void UnitModel::TryMoveNow(float direction) {
    currentDirection = direction;
    if (direction == 0) {
        SetBodyState(UnitBodyState::Idle);
        return;
    }
    facingLeft = direction < 0;
    SetBodyState(UnitBodyState::Walking);
}

void UnitModel::TryMove(float direction) {
    if (state == UnitBodyState::Freezed || state == UnitBodyState::Dead) return;
    currentDirection = direction;
    if (direction != 0) facingLeft = direction < 0;
    // In the air only the direction and facing are taken over; the jump keeps its state until it
    // lands.
    if (state != UnitBodyState::Jumping)
        SetBodyState(direction != 0 ? UnitBodyState::Walking : UnitBodyState::Idle);
}

// A passed check also uses up the turn by storing the time, so call it once per action. TryAttack,
// TryShoot and TryRoomAttack share this timer: one of them delays the others.
bool UnitModel::RateLimitPassed() {
    const float now = engine::Time::time();
    if (now - lastShootTime <= shotPause) return false;
    lastShootTime = now;
    return true;
}

void UnitModel::TryAttack() {
    if (RateLimitPassed()) AttackEvent.Raise();
}

void UnitModel::TryShoot() {
    if (RateLimitPassed() && unitView) unitView->PlayShoot();
}

// Has no rate limit because PlayerController's own fire gate sets the pace, and the several
// pellets of one shot call this almost together.
void UnitModel::TryShootNow() {
    if (unitView) unitView->PlayShoot();
}

void UnitModel::TryRoomAttack() {
    if (RateLimitPassed() && unitView) unitView->PlayRoomAttack();
}

void UnitModel::TryNoFireAttack() {
    if (unitView) unitView->PlayNoFireAttack();
}

void UnitModel::TryThrow() {
    if (unitView) unitView->PlayThrow();
}

void UnitModel::TryReload() {
    if (unitView) unitView->PlayReload();
}

// The body state follows each action even when its animation is missing (the view logs that),
// so a unit that cannot play its death still counts as dead.
void UnitModel::TryHit(float /*hitTime*/) {
    if (unitView) unitView->PlayHit();
    SetBodyState(UnitBodyState::Hited);
}

void UnitModel::TryFreeze(float freezeTime) {
    if (unitView) unitView->PlayFreeze(freezeTime);
    SetBodyState(UnitBodyState::Freezed);
}

void UnitModel::TryBurning(float burnTime) {
    if (unitView) unitView->PlayBurn(burnTime);
}

void UnitModel::TryShoking(float freezeTime) {
    if (unitView) unitView->PlayShoking(freezeTime);
    SetBodyState(UnitBodyState::Shoking);
}

void UnitModel::TryDie() {
    if (unitView) unitView->PlayDie();
    SetBodyState(UnitBodyState::Dead);
}

void UnitModel::TryDieHeadshot() {
    if (unitView) unitView->PlayDieHeadshot();
    SetBodyState(UnitBodyState::Dead);
}

void UnitModel::TrySpawn() {
    if (unitView) unitView->PlaySpawn();
    SetBodyState(UnitBodyState::Spawn);
}

void UnitModel::TryJump() {
    StartCoroutine(JumpRoutine());
}

engine::Routine UnitModel::JumpRoutine() {
    // A second jump request in mid-air ends here, so two arcs never add up.
    if (state == UnitBodyState::Jumping) co_return;
    SetBodyState(UnitBodyState::Jumping);
    const engine::Vec3 start = transform()->localPosition();
    // The rising speed falls from 12 units per second to 0 over 0.6 s, about 3.6 units of height;
    // the second loop mirrors it downwards.
    for (float t = 0; t < kJumpHalf; t += engine::Time::deltaTime()) {
        transform()->Translate({0, (kJumpHalf - t) * kJumpSpeed * engine::Time::deltaTime(), 0});
        co_await engine::NextFrame{};
    }
    for (float t = 0; t < kJumpHalf; t += engine::Time::deltaTime()) {
        transform()->Translate({0, -t * kJumpSpeed * engine::Time::deltaTime(), 0});
        co_await engine::NextFrame{};
    }
    // Frame steps of uneven length leave the two halves slightly unequal, so the start position is
    // restored exactly. This also undoes any other movement made during the jump.
    transform()->SetLocalPosition(start);
    SetBodyState(UnitBodyState::Idle);
}

}  // namespace lastwall
