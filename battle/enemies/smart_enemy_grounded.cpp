/*
 * Moves and animates one enemy and decides its attacks. Update senses ahead and may start the
 * detection coroutine; LateUpdate then moves the body and, once isPlayerDetected is set, runs
 * CheckAttack. The two halves share enemyState: an attack check sets ATTACK, which makes the walk
 * stand still, and a check that finds nobody puts WALK back. The melee blow and the throw land
 * later, when the model's events call the Anim methods. Reset code must load the attack rows
 * before the spawn bonus is applied.
 */
#include "battle/enemies/smart_enemy_grounded.h"

#include <cmath>

#include "battle/enemies/check_target_helper.h"
#include "battle/enemies/controller_2d.h"
#include "battle/enemies/enemy_call_minion.h"
#include "battle/enemies/enemy_melee_attack.h"
#include "battle/enemies/enemy_range_attack.h"
#include "battle/enemies/enemy_throw_attack.h"
#include "battle/enemies/spawn_item_helper.h"
#include "battle/hero/unit_model.h"
#include "core/profile/player_profile.h"
#include "core/shell/sorting_order_2d.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace lastwall {

namespace {
// The knock-back glide covers at most this much per frame, world units.
constexpr float kKnockBackStep = 0.1f;
}  // namespace

// The handlers are registered before StartReset, so the model's attack events are already
// connected when the unit's life begins.
void SmartEnemyGrounded::Start() {
    sortingOrder = GetComponent<SortingOrder2D>();
    if (!model) model = GetComponent<UnitModel>();
    if (model) {
        model->AttackStartEvent.Add([this] { AnimMeleeAttackStart(); }, this);
        model->AttackEndEvent.Add([this] { AnimMeleeAttackEnd(); }, this);
        model->AttackThrowEvent.Add([this] { AnimThrow(); }, this);
    }
    StartReset();
}

// Looks the attack components up anew and loads row values only into the one that matches
// attackType. A melee or throw unit without its component is logged and then simply never attacks.
void SmartEnemyGrounded::ResetAttacks() {
    rangeAttack = GetComponent<EnemyRangeAttack>();
    meleeAttack = GetComponent<EnemyMeleeAttack>();
    throwAttack = GetComponent<EnemyThrowAttack>();
    callMinion = GetComponent<EnemyCallMinion>();
    spawnItem = GetComponent<SpawnItemHelper>();
    if (meleeAttack && attackType == ATTACKTYPE::MELEE) meleeAttack->LoadRow(unitInfo);
    if (throwAttack && attackType == ATTACKTYPE::THROW) throwAttack->LoadRow(unitInfo);
    // Only the weapon that belongs to the attack type is shown, so a unit carrying both components
    // does not display both.
    if (rangeAttack && rangeAttack->GunObj)
        rangeAttack->GunObj->SetActive(attackType == ATTACKTYPE::RANGE);
    if (meleeAttack && meleeAttack->MeleeObj)
        meleeAttack->MeleeObj->SetActive(attackType == ATTACKTYPE::MELEE);
    if ((attackType == ATTACKTYPE::MELEE && !meleeAttack) ||
        (attackType == ATTACKTYPE::THROW && !throwAttack))
        engine::Log::Error("ZmDebug::", setNum, " StartReset:: no attack for ",
                           platform::EnumName(attackType));
    // Must follow the LoadRow calls, because the bonus is meant to sit on the values of the row.
    GrowAttackDamage();
}

// grownBy_ remembers the bonus last handed out; Update compares it with customAttackDmg to notice
// a later change.
void SmartEnemyGrounded::GrowAttackDamage() {
    grownBy_ = customAttackDmg;
    if (meleeAttack) meleeAttack->GrowDamage(grownBy_);
    if (throwAttack) throwAttack->GrowDamage(grownBy_);
    if (rangeAttack) rangeAttack->GrowDamage(grownBy_);
}

// Searches once: findHeroStart is set even when no active "Player" object exists, and ChaseHero
// then stays idle on the null targetHero.
void SmartEnemyGrounded::GetHeroPosition() {
    if (!findHero || findHeroStart) return;
    for (const auto& object : engine::Runtime::Current().objects())
        if (object->activeInHierarchy() && object->CompareTag("Player")) {
            targetHero = object->transform();
            break;
        }
    findHeroStart = true;
}

// Takes the walking direction from the current facing, then turns the unit if its start behaviour
// disagrees. Facing right with WALK_LEFT, _direction goes from 1 to -1. A defender keeps the
// facing it has.
void SmartEnemyGrounded::ResetMovementAfterSetup() {
    controller = GetComponent<Controller2D>();
    _direction = isFacingRight() ? engine::Vec2{1, 0} : engine::Vec2{-1, 0};
    if (!defenderType) {
        if ((_direction.x > 0 && startBehavior == STARTBEHAVIOR::WALK_LEFT) ||
            (_direction.x < 0 && startBehavior == STARTBEHAVIOR::WALK_RIGHT))
            Flip();
    }
    if (controller) controller->collisions.faceDir = 1;
}

// The facing is read first, then direction and yaw change together so that body and walk agree.
// Yaw 0 looks left and 180 looks right.
void SmartEnemyGrounded::Flip() {
    const bool wasRight = isFacingRight();
    _direction = _direction * -1.0f;
    const engine::Quat q = transform()->rotation();
    transform()->SetRotation(engine::Quat::Euler(q.x, wasRight ? 0.0f : 180.0f, q.z));
}

// Start finds sortingOrder, so a call before it only logs.
void SmartEnemyGrounded::OnChangeOrder() {
    if (sortingOrder)
        sortingOrder->SetupSkeleton();
    else
        engine::Log::Debug("StartReset:: sortingOrder is null");
}

void SmartEnemyGrounded::OnChangeOrderManual(int setOrder) {
    if (sortingOrder)
        sortingOrder->SetupSkeletonManual(setOrder);
    else
        engine::Log::Debug("StartReset:: sortingOrder is null");
}

void SmartEnemyGrounded::Update() {
    Enemy::Update();
    // A bonus written after this life's reset (a reused copy is reset first) reaches the attacks
    // here, from the row values, so it counts once.
    if (customAttackDmg != grownBy_ && enemyState != ENEMYSTATE::DEATH) GrowAttackDamage();
    // Catches a unit that has no health left or is in DEATH while its model still walks, and
    // forces the death through Die.
    if ((currentHealth <= 0 || enemyState == ENEMYSTATE::DEATH) && model &&
        model->state == UnitBodyState::Walking) {
        const std::string line = "ZmDebug::" + catchErrorStr + setNum +
                                 "CATCH_ERROR_DIE_UNIT CATCH_ERROR_DIE_UNIT CATCH_ERROR_DIE_UNIT "
                                 "CATCH_ERROR_DIE_UNIT ";
        engine::Log::Error(line);
        engine::Log::Debug(line);
        catchErrorStr = "ERROR_DIE::";
        Die(true, false);
    }
    if (enemyState == ENEMYSTATE::WALK && GameStateGetSet() == GameState::Playing) {
        HandleAnimation();
        if (checkTarget && checkTarget->CheckTarget(isFacingRight() ? 1 : -1))
            DetectPlayer(delayChasePlayerWhenDetect);
    } else {
        // Only the sideways speed is dropped. The vertical speed stays, so Walk can go on with a
        // fall.
        velocity.x = 0;
    }
}

// Room units only idle. For the others the sign is removed, so walking left and right give the
// animator the same speed.
void SmartEnemyGrounded::HandleAnimation() {
    if (isRoomUnit) {
        if (model) model->TryIdle();
        return;
    }
    AnimSetFloat("speed", std::abs(velocity.x));
}

void SmartEnemyGrounded::DetectPlayer(float delayChase) {
    if (!isPlayerDetected) StartCoroutine(DelayBeforeChasePlayer(delayChase));
}

// Waits one frame and then for any stun to end before it raises isPlayerDetected, which opens the
// attack checks. A positive delay is spent in IDLE; the ranged attack passes 0 and skips that
// pause. An attack begun meanwhile is kept, since WALK is set only outside ATTACK.
engine::Routine SmartEnemyGrounded::DelayBeforeChasePlayer(float delay) {
    co_await engine::NextFrame{};
    while (isStunning) co_await engine::NextFrame{};
    isPlayerDetected = true;
    if (delay > 0) {
        SetEnemyStateWhenPlaying(ENEMYSTATE::IDLE);
        co_await engine::WaitForSeconds{delay};
    }
    if (StateInPlay() != ENEMYSTATE::ATTACK) SetEnemyStateWhenPlaying(ENEMYSTATE::WALK);
}

// Reacts only to a hit that the base class accepts and the unit survives. Freeze, shock or a
// helmet suppresses the "hit" animation but not the item drop.
bool SmartEnemyGrounded::Hit(engine::Vec2 force, bool pushBack, bool knockDownRagdoll, bool shock) {
    if (!Enemy::Hit(force, pushBack, knockDownRagdoll, shock)) return false;
    if (isDead) return false;
    if (enemyEffect != ENEMYEFFECT::FREEZE && enemyEffect != ENEMYEFFECT::SHOKING && !haveHelmet)
        AnimSetTrigger("hit");
    if (spawnItem && spawnItem->spawnWhenHit) spawnItem->Spawn();
    return true;
}

// Glides toward knockBackPos by at most 0.1 per frame and lands on it exactly: from 0.25 away the
// steps are 0.1, 0.1 and 0.05. A distance of 0 takes the first branch, so nothing is divided by
// zero.
void SmartEnemyGrounded::KnockBackMove() {
    const engine::Vec3 at = transform()->position();
    const engine::Vec2 to = knockBackPos;
    const engine::Vec2 step = to - at.xy();
    const float length = step.Length();
    const engine::Vec2 next =
        length <= kKnockBackStep ? to : at.xy() + step * (kKnockBackStep / length);
    transform()->SetPosition({next.x, next.y, at.z});
}

// The checks run from strongest to weakest: a paused game, a stopped or shocked unit, a knock-back
// or death, and only then normal movement and attacks.
void SmartEnemyGrounded::LateUpdate() {
    if (GameStateGetSet() != GameState::Playing) return;
    if (!isPlaying || enemyEffect == ENEMYEFFECT::SHOKING) {
        velocity = {};
        if (hitBehavior == HITBEHAVIOR::CANKNOCKBACK) KnockBackMove();
        return;
    }
    if (hitBehavior == HITBEHAVIOR::CANKNOCKBACK || enemyState == ENEMYSTATE::DEATH) {
        // Clears the fall speed, so a walk resumed after the glide does not start with an old
        // drop.
        velocity.y = 0;
        KnockBackMove();
        return;
    }
    // ChaseHero and Walk use controller without testing it, so this check must stay ahead of them.
    if (isRoomUnit || !controller) return;
    if (findHero)
        ChaseHero();
    else
        Walk();
    if (isPlaying && isPlayerDetected && allowCheckAttack && enemyEffect != ENEMYEFFECT::FREEZE)
        CheckAttack();
}

void SmartEnemyGrounded::CheckAttack() {
    const float now = engine::Time::time();
    // The continue's paused seconds do not count toward the cooldown.
    const auto cooled = [&](float& lastShoot, float rate) {
        // Shifts the last attack forward by the pause and clears the pause, so it counts once.
        // With lastShoot 10, a pause of 5 and a rate of 2, the next attack comes after 17 instead
        // of 12.
        lastShoot += timePause;
        timePause = 0;
        return now - lastShoot > rate;
    };
    // Returns to WALK only when no attack is in progress; a running one keeps its state.
    const auto walkAgain = [this](bool attacking) {
        if (!attacking && enemyState == ENEMYSTATE::ATTACK) SetEnemyState(ENEMYSTATE::WALK);
    };
    if (attackType == ATTACKTYPE::RANGE && rangeAttack) {
        EnemyRangeAttack& attack = *rangeAttack;
        if (!cooled(attack.lastShoot, attack.shootingRate)) return;
        // ATTACK is set before the look for a target, and walkAgain undoes it in the same call
        // when nobody is found.
        SetEnemyState(ENEMYSTATE::ATTACK);
        if (!attack.CheckPlayer(isFacingRight())) return walkAgain(attack.isAttacking);
        attack.isAttacking = true;
        attack.lastShoot = now;
        AnimSetTrigger("shoot");
        // The shot leaves in this frame, without waiting for a model event as the melee blow does.
        AnimShoot();
        DetectPlayer(0);
    } else if (attackType == ATTACKTYPE::MELEE && meleeAttack) {
        EnemyMeleeAttack& attack = *meleeAttack;
        if (!cooled(attack.lastShoot, attack.meleeRate)) return;
        // Melee looks first and changes state afterwards, so a failed check does not interrupt the
        // walk.
        if (!attack.CheckPlayer(isFacingRight())) return walkAgain(attack.isAttacking);
        SetEnemyState(ENEMYSTATE::ATTACK);
        attack.lastShoot = now;
        AnimSetTrigger("melee");
    } else if (attackType == ATTACKTYPE::THROW && throwAttack) {
        EnemyThrowAttack& attack = *throwAttack;
        if (!cooled(attack.lastShoot, attack.throwRate)) return;
        SetEnemyState(ENEMYSTATE::ATTACK);
        if (!attack.CheckPlayer()) return walkAgain(attack.isAttacking);
        attack.Action();
        AnimSetTrigger("throw");
    }
}

// Opens the hit check that AnimMeleeAttackEnd closes; both are driven by the model's events.
void SmartEnemyGrounded::AnimMeleeAttackStart() {
    if (meleeAttack) meleeAttack->Check4Hit();
    if (isRoomUnit) SoundManager::PlaySourceSetByName(SOURCE_SET_LIST::ZombieHandAttackSource);
}

void SmartEnemyGrounded::AnimMeleeAttackEnd() {
    if (meleeAttack) meleeAttack->EndCheck4Hit();
}

void SmartEnemyGrounded::AnimThrow() {
    if (throwAttack) throwAttack->Throw(isFacingRight());
}

// With allowCheckAttack off, LateUpdate skips CheckAttack, which could otherwise put the unit back
// to WALK during the call.
void SmartEnemyGrounded::CallMinion() {
    AnimSetTrigger("callMinion");
    SetEnemyState(ENEMYSTATE::ATTACK);
    allowCheckAttack = false;
}

// Attack checks return 2 seconds after the minions are called, and a check that finds nobody can
// then restore WALK.
void SmartEnemyGrounded::AnimCallMinion() {
    if (!callMinion) return;
    callMinion->CallMinion(isFacingRight());
    Invoke("AllowCheckAttack", 2, [this] { AllowCheckAttack(); });
}

void SmartEnemyGrounded::AnimShoot() {
    if (rangeAttack) rangeAttack->Shoot(isFacingRight());
}

// velocity first holds the offset to the hero and is then reduced to a direction, so the pace is
// moveSpeed at any distance: an offset of (3, 4) gives (0.6, 0.8).
void SmartEnemyGrounded::ChaseHero() {
    GetHeroPosition();
    if (!targetHero) return;
    velocity = targetHero->position() - transform()->position();
    if (enemyEffect == ENEMYEFFECT::SHOKING || enemyState != ENEMYSTATE::WALK ||
        enemyEffect == ENEMYEFFECT::FREEZE || isStunning)
        velocity.x = velocity.y = 0;
    // Blocked axes are cleared before normalising, so the free axis gets the full speed: (3, 4)
    // blocked on the right becomes (0, 1).
    if (controller->collisions.right || controller->collisions.left) velocity.x = 0;
    if (controller->collisions.above || controller->collisions.below) velocity.y = 0;
    const float length = velocity.Length();
    // A zero vector stays zero: no direction, no turn, no motion.
    const engine::Vec3 direction = length > 1e-6f ? velocity / length : engine::Vec3{};
    if ((direction.x > 0 && !isFacingRight()) || (direction.x < 0 && isFacingRight())) Flip();
    controller->Move(direction * (engine::Time::deltaTime() * moveSpeed), false, isFacingRight(),
                     true);
}

// Standing only sets the target speed to 0; gravity and Move still run, so a frozen or stunned
// unit keeps falling.
void SmartEnemyGrounded::Walk() {
    const bool stands =
        enemyState != ENEMYSTATE::WALK || enemyEffect == ENEMYEFFECT::FREEZE || isStunning;
    const float targetSpeed = stands ? 0 : _direction.x * moveSpeed;
    const float dt = engine::Time::deltaTime();
    // Eases toward the target speed, quicker on the ground (0.1) than in the air (0.2).
    // velocityXSmoothing carries the smoothing rate from frame to frame.
    velocity.x = engine::SmoothDamp(velocity.x, targetSpeed, velocityXSmoothing,
                                    controller->collisions.below ? 0.1f : 0.2f, dt);
    velocity.y -= gravity * dt;
    if ((_direction.x > 0 && controller->collisions.right) ||
        (_direction.x < 0 && controller->collisions.left))
        velocity.x = 0;
    controller->Move(velocity * (dt * multipleSpeed * PlayerProfile::correctSpeedUnits), false,
                     isFacingRight(), true);
    // Read after Move, on its fresh contacts. Without this reset gravity would pile up while the
    // unit stands on the ground.
    if (controller->collisions.above || controller->collisions.below) velocity.y = 0;
}

}  // namespace lastwall
