// The enemy's status effects: starting one against the effect it carries, the damage over time,
// the walking speed they set and their ends.
#include "battle/enemies/attack_values.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/health_bar_enemy_new.h"
#include "core/feedback/floating_text_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace lastwall {

namespace {
// The tick interval a burn takes when it is given none.
constexpr float kDefaultBurnInterval = 1.5f;

// A damage over time after resistance: 90 to 100 percent of it, less the resistance.
int Resisted(float damage, float resistPercent) {
    // The resistance lowers both ends of the random range: damage 50 with resistance 10 is scaled
    // by 80 to 90 percent, giving 40 to 45 before WholeDamage makes it an int.
    return WholeDamage(damage * engine::Random::Range(90 - resistPercent, 100 - resistPercent) *
                       0.01f);
}
}  // namespace

// A freeze already running is not extended. Burning or shock is cleared before the canBeFreeze
// test, so an enemy that cannot freeze still loses them, while poison is replaced only when the
// freeze takes hold.
void Enemy::DoFreeze(float time, engine::GameObject* /*instigator*/) {
    if (enemyEffect == ENEMYEFFECT::FREEZE) return;
    if (enemyEffect == ENEMYEFFECT::BURNING || enemyEffect == ENEMYEFFECT::SHOKING)
        enemyEffect = ENEMYEFFECT::NONE;
    if (!canBeFreeze) return;
    enemyEffect = ENEMYEFFECT::FREEZE;
    StartCoroutine(UnFreezeCo(time));
}

// Shares the FREEZE effect with DoFreeze, so each blocks the other, but it does not ask
// canBeFreeze and its routine sets no animator flag.
void Enemy::Lighting(float time, engine::GameObject* /*instigator*/) {
    if (enemyEffect == ENEMYEFFECT::FREEZE) return;
    if (enemyEffect == ENEMYEFFECT::BURNING || enemyEffect == ENEMYEFFECT::SHOKING)
        enemyEffect = ENEMYEFFECT::NONE;
    enemyEffect = ENEMYEFFECT::FREEZE;
    StartCoroutine(UnLightingCo(time));
}

void Enemy::DoBurning(float damage, float time, engine::GameObject* /*instigator*/,
                      float burningRate4DamagePerTime) {
    if (enemyEffect == ENEMYEFFECT::BURNING) return;
    if (enemyEffect == ENEMYEFFECT::FREEZE || enemyEffect == ENEMYEFFECT::SHOKING)
        enemyEffect = ENEMYEFFECT::NONE;
    if (!canBeBurn) return;
    // BurningCo2 divides the burn time by this interval, so zero must not get through; the negated
    // test also catches NaN.
    if (!(burningRate4DamagePerTime > 0)) {
        engine::Log::Error("ZmDebug::", setNum, " DoBurning:: interval ", burningRate4DamagePerTime,
                           " is not above 0: ", kDefaultBurnInterval);
        burningRate4DamagePerTime = kDefaultBurnInterval;
    }
    damageBurningPerRate = damage;
    rate4damageBurningPerRate = burningRate4DamagePerTime;
    // The effect and the two burn values are set before the routines start: both routines quit at
    // once unless the effect is BURNING, and BurningCo2 reads the values from the fields.
    enemyEffect = ENEMYEFFECT::BURNING;
    StartCoroutine(BurningCo2(time));
    StartCoroutine(UnBurningCo(time));
}

// The damage is ignored: this burn carries the effect for one second and takes no health.
void Enemy::Burning_Old(float /*damage*/, engine::GameObject* /*instigator*/) {
    if (enemyEffect == ENEMYEFFECT::BURNING) return;
    if (enemyEffect == ENEMYEFFECT::FREEZE || enemyEffect == ENEMYEFFECT::SHOKING)
        enemyEffect = ENEMYEFFECT::NONE;
    if (!canBeBurn) return;
    enemyEffect = ENEMYEFFECT::BURNING;
    StartCoroutine(BurnOutCo(1));
}

// Poison yields to burning, where the other effects replace it, and a second dose neither stacks
// nor extends the first.
void Enemy::Poison(float damage, float time, engine::GameObject* /*instigator*/) {
    if (enemyEffect == ENEMYEFFECT::BURNING || enemyEffect == ENEMYEFFECT::POISON) return;
    if (enemyEffect == ENEMYEFFECT::FREEZE || enemyEffect == ENEMYEFFECT::SHOKING)
        enemyEffect = ENEMYEFFECT::NONE;
    if (!canBePoison) return;
    damagePoisonPerSecond = damage;
    enemyEffect = ENEMYEFFECT::POISON;
    StartCoroutine(PoisonCo(time));
}

void Enemy::DoShoking(float /*damage*/, float shokingTime, engine::GameObject* /*instigator*/) {
    // Immunity is tested before anything changes, so an enemy that cannot be shocked keeps the
    // effect it has.
    if (enemyEffect == ENEMYEFFECT::SHOKING || !canBeShock) return;
    enemyEffect = ENEMYEFFECT::SHOKING;
    StartCoroutine(UnShockCo2(shokingTime));
}

void Enemy::UnFreeze() {
    if (enemyEffect == ENEMYEFFECT::FREEZE) enemyEffect = ENEMYEFFECT::NONE;
}

void Enemy::UnLighting() {
    UnFreeze();
}

void Enemy::BurnOut() {
    if (enemyEffect != ENEMYEFFECT::BURNING) return;
    enemyEffect = ENEMYEFFECT::NONE;
    multipleSpeed = 1;
}

void Enemy::BurningEnd2() {
    BurnOut();
}

void Enemy::PoisonEnd() {
    if (enemyEffect != ENEMYEFFECT::POISON) return;
    enemyEffect = ENEMYEFFECT::NONE;
    multipleSpeed = 1;
}

void Enemy::UnShock() {
    if (enemyEffect == ENEMYEFFECT::SHOKING) enemyEffect = ENEMYEFFECT::NONE;
}

// Does nothing to a living enemy, which is why callers run the same end again afterwards; the
// repeat is harmless because the effect is already NONE by then.
void Enemy::Vanish(void (Enemy::*end)()) {
    if (enemyState != ENEMYSTATE::DEATH) return;
    (this->*end)();
    gameObject()->SetActive(false);
}

// The caller must have taken the damage from currentHealth already; the argument only feeds the
// floating number.
bool Enemy::TickDamage(int damage) {
    if (healthBar) healthBar->UpdateValue(currentHealth / MaxHealth());
    if (FloatingTextManager::Instance)
        FloatingTextManager::Instance->ShowText(
            std::to_string(damage), transform()->position().xy(), healthBarOffset, {1, 0, 0, 1}, 0);
    return currentHealth <= 0;
}

engine::Routine Enemy::UnFreezeCo(float time) {
    AnimSetBool("isFreezing", true, time);
    if (enemyEffect != ENEMYEFFECT::FREEZE) co_return;
    co_await engine::WaitForSeconds{time};
    UnFreeze();
}

engine::Routine Enemy::UnLightingCo(float time) {
    if (enemyEffect != ENEMYEFFECT::FREEZE) co_return;
    co_await engine::WaitForSeconds{time};
    UnLighting();
}

engine::Routine Enemy::BurningCo2(float time) {
    multipleSpeed = burningSpeed;
    if (enemyEffect != ENEMYEFFECT::BURNING) co_return;
    // The interval is fixed for the whole burn, while the damage field is read again at each tick.
    const float interval = rate4damageBurningPerRate;
    float ticks = time / interval;
    float coefficient = 1;
    while (ticks > 0) {
        co_await engine::WaitForSeconds{interval};
        const int damage = Resisted(damageBurningPerRate, resistBurningPercent);
        // A burn time that is no multiple of the interval ends in a partial tick: 4 seconds at 1.5
        // gives 2.67 ticks, so two take full damage and the third takes 0.67 of it.
        if (ticks < 1) coefficient = ticks;
        currentHealth -= coefficient * static_cast<float>(damage);
        if (TickDamage(damage)) {
            // The effect ends before Die runs, and the return keeps this routine from going on to
            // Vanish, which would deactivate the body at once.
            BurningEnd2();
            Die(false, false);
            co_return;
        }
        ticks -= 1;
    }
    Vanish(&Enemy::BurningEnd2);
    BurningEnd2();
}

// Times the burn apart from its damage ticks. Whichever routine finishes first ends the effect,
// and the other's end then finds nothing to do.
engine::Routine Enemy::UnBurningCo(float time) {
    if (enemyEffect != ENEMYEFFECT::BURNING) co_return;
    co_await engine::WaitForSeconds{time};
    Vanish(&Enemy::BurnOut);
    BurnOut();
}

engine::Routine Enemy::BurnOutCo(float time) {
    if (enemyEffect != ENEMYEFFECT::BURNING) co_return;
    co_await engine::WaitForSeconds{time};
    Vanish(&Enemy::BurnOut);
    BurnOut();
}

engine::Routine Enemy::PoisonCo(float time) {
    multipleSpeed = poisonSlowSpeed;
    if (enemyEffect != ENEMYEFFECT::POISON) co_return;
    // Ticks come one second apart in a whole number, so unlike burning there is no partial last
    // tick.
    for (int ticks = WholeDamage(time); ticks > 0; --ticks) {
        co_await engine::WaitForSeconds{1};
        const int damage = Resisted(damagePoisonPerSecond, resistPoisonPercent);
        currentHealth -= static_cast<float>(damage);
        if (TickDamage(damage)) {
            PoisonEnd();
            Die(false, false);
            co_return;
        }
    }
    Vanish(&Enemy::PoisonEnd);
    PoisonEnd();
}

engine::Routine Enemy::UnShockCo2(float time) {
    AnimSetBool("isShoking", true, time);
    if (enemyEffect != ENEMYEFFECT::SHOKING) co_return;
    co_await engine::WaitForSeconds{time};
    Vanish(&Enemy::UnShock);
    UnShock();
}

// Waits for the enemy's own timeShocking, where UnShockCo2 takes its time from the hit, and leaves
// a dead body active.
engine::Routine Enemy::UnShockCo() {
    if (enemyEffect != ENEMYEFFECT::SHOKING) co_return;
    co_await engine::WaitForSeconds{timeShocking};
    UnShock();
}

void Enemy::DeductOnce(float damage) {
    // Keeps damage that arrives after death from calling Die a second time.
    if (enemyState == ENEMYSTATE::DEATH) return;
    currentHealth -= static_cast<float>(WholeDamage(damage));
    if (healthBar) healthBar->UpdateValue(currentHealth / MaxHealth());
    if (currentHealth <= 0) Die(false, false);
}

void Enemy::CheckDamagePerFrame(float damage) {
    DeductOnce(damage);
}

void Enemy::CheckDamagePerRate(float damage, float rate) {
    AnimSetBool("isBurning", true, 0);
    StartCoroutine(DamagePerRate(damage, rate));
}

engine::Routine Enemy::DamagePerRate(float damage, float rate) {
    if (enemyState == ENEMYSTATE::DEATH) co_return;
    // The enemy can die during this wait, so DeductOnce checks for death again before taking
    // health.
    co_await engine::WaitForSeconds{rate};
    DeductOnce(damage);
}

}  // namespace lastwall
