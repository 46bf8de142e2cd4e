#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/enemies/enemy_enums.h"
#include "battle/enemies/i_can_take_damage.h"
#include "battle/state/i_listener.h"
#include "core/audio/sound_manager.h"
#include "core/profile/profile_enums.h"
#include "core/tables/level_wave_data.h"
#include "core/tables/unit_data.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Animator;
class BoxCollider2D;
class GameObject;
struct Template;
class Transform;
}  // namespace engine

namespace lastwall {

class CheckTargetHelper;
class HealthBarEnemyNew;
class UnitModel;

// A zombie of the defence battle: its set-up from the unit table, the damage it takes (helmet,
// head zone, numbers, knock-back), its hit reaction, its death and its answers to the battle's
// events. The grounded walker (SmartEnemyGrounded) adds the movement.
class Enemy : public engine::Component, public ICanTakeDamage, public IListener {
public:
    float maxDist4Knock = 0.7f;
    ENEMYTYPE enemyType = ENEMYTYPE::ONGROUND;
    std::string setNum;
    bool useGravity = false;
    float gravity = 35;
    int unitId = 0;
    UnitData unitInfo;
    engine::Animator* helmetAnim = nullptr;
    engine::GameObject* helmetPointObj = nullptr;
    engine::GameObject* helmetObj = nullptr;
    bool haveHelmet = false;
    bool isRoomUnit = false;
    engine::Vec2 headshotColiderPos;
    // The walking speed and maximum health a unit row without a usable one gets.
    static constexpr float kWalkSpeed = 3;
    static constexpr int kHealth = 100;
    float walkSpeed = kWalkSpeed;
    float timePause = 0;
    ATTACKTYPE attackType = ATTACKTYPE::RANGE;
    bool defenderType = false;
    engine::Vec2 knockBackPos;
    float knockBackTime = 0;
    STARTBEHAVIOR startBehavior = STARTBEHAVIOR::WALK_LEFT;
    DIEBEHAVIOR dieBehavior = DIEBEHAVIOR::NORMAL;
    HITBEHAVIOR hitBehavior = HITBEHAVIOR::NONE;
    float multipleSpeed = 1;
    int health = kHealth;
    const engine::Template* dieFX = nullptr;
    const engine::Template* hitFX = nullptr;
    const engine::Template* bloodSplashFX = nullptr;
    const engine::Template* spawnFx = nullptr;
    const engine::Template* headshotBloodFX = nullptr;
    const engine::Template* disableFX = nullptr;
    engine::Transform* spawnDisableFX = nullptr;
    const engine::Template* bloodPuddleFX = nullptr;
    std::vector<const engine::Template*> explosionFX;
    engine::Vec2 randomHitPoint{0.2f, 0.2f};
    engine::Vec2 randomBloodPuddlePoint{0.5f, 0.25f};
    engine::Vec2 healthBarOffset{0, 1.5f};
    engine::Vec2 healthBarRoomOffsetPixel;
    ENEMYSTATE enemyState = ENEMYSTATE::IDLE;
    ENEMYSTATE tmp_state = ENEMYSTATE::NONE;
    ENEMYEFFECT enemyEffect = ENEMYEFFECT::NONE;
    const engine::Template* dieFrozenFX = nullptr;
    bool canBeFreeze = true, canBePoison = true, canBeBurn = true;
    float damageBurningPerRate = 0, rate4damageBurningPerRate = 0;
    float resistPoisonPercent = 10;
    float poisonSlowSpeed = 0.3f;
    float damagePoisonPerSecond = 0;
    float resistBurningPercent = 10;
    float burningSpeed = 1.5f;
    bool canBeShock = true;
    float timeShocking = 2.1f;
    float soundHitVol = 0.5f;
    std::vector<SoundManager::Clip> soundHit;
    float soundHitHelmetVol = 0.5f;
    std::vector<SoundManager::Clip> soundHitHelmet;
    float soundDieVol = 0.5f;
    std::vector<SoundManager::Clip> soundDie;
    float soundHeadshotVol = 0.5f;
    std::vector<SoundManager::Clip> soundHeadshot;
    float soundSpawnVol = 0.5f;
    std::vector<SoundManager::Clip> soundSpawn;
    float currentHealth = 0;
    float currentHealthHelmet = 0;
    engine::Vec2 hitPos;
    engine::Vec2 knockBackForce;
    bool isPlaying = false;
    bool isStunning = false;
    HealthBarEnemyNew* healthBar = nullptr;
    const engine::Template* healthBarObjSetInEditor = nullptr;
    UnitModel* model = nullptr;
    float moveSpeed = 0;
    CheckTargetHelper* checkTarget = nullptr;
    bool isPlayerDetected = false;
    float delayChasePlayerWhenDetect = 1;
    engine::BoxCollider2D* box2d = nullptr;
    std::string catchErrorStr;
    BODYPART _bodyPart = BODYPART::NONE;
    // Set from the end of a death until the next reset.
    bool isDead = false;
    // A spawn group's extra attack, a share of each attack's damage: written by the wave manager
    // before the reset, taken by the attack components when they set up. 0 outside the waves.
    float customAttackDmg = 0;
    // The wave manager spawned and counted this life: its death brings the kill target nearer.
    bool countedInLevel = false;

    // The battle's state as enemies read it: the live battle manager's, else None.
    static GameState GameStateGetSet();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void TakeDamage(float damage, engine::Vec2 force, engine::Vec2 hitPoint,
                    engine::GameObject* instigator, BODYPART bodyPart,
                    const WeaponEffect* weaponEffect, WEAPON_EFFECT forceEffect) final;
    virtual bool Hit(engine::Vec2 force, bool pushBack, bool knockDownRagdoll, bool shock);
    void KnockBackStart(engine::Vec2 force, float damage);
    virtual void KnockBack2(engine::Vec2 force, float stunningTime);
    virtual void Die(bool manualReDie, bool isHeadshot);
    virtual void DetectPlayer(float /*delayChase*/) {}
    // Status effects over time (enemy_effects.cpp): a hit carrying one or a grenade starts
    // them; each replaces or yields to the effect the enemy carries.
    virtual void DoFreeze(float time, engine::GameObject* instigator);
    virtual void Lighting(float time, engine::GameObject* instigator);
    virtual void DoBurning(float damage, float time, engine::GameObject* instigator,
                           float burningRate4DamagePerTime);
    virtual void Burning_Old(float damage, engine::GameObject* instigator);
    virtual void Poison(float damage, float time, engine::GameObject* instigator);
    virtual void DoShoking(float damage, float shokingTime, engine::GameObject* instigator);
    // The ends of the effects; each does nothing while another effect is carried.
    void UnFreeze();
    void UnLighting();
    void BurnOut();
    void BurningEnd2();
    void PoisonEnd();
    void UnShock();
    void SetEnemyEffect(ENEMYEFFECT effect) { enemyEffect = effect; }
    void CheckDamagePerFrame(float damage);
    void CheckDamagePerRate(float damage, float rate);

    void SetEnemyState(ENEMYSTATE state);
    void AnimSetTrigger(const std::string& name);
    void AnimSetBool(const std::string& name, bool value, float time = 0);
    void AnimSetFloat(const std::string& name, float value);
    bool isFacingRight() const;
    void ResetIdUnit();
    void StartReset();
    float GetKnockBackDist(float damage) const;
    // A spawn group's extra health and speed, on the values in use: at once when this life's
    // reset has run, else right after it (a pool copy that was never active resets on its first
    // frame). Once per spawn.
    void ApplySpawnGroup(const EnemySpawn& group);
    void FinishSpawning();
    void ActivateBoxCol2D();

    void IPlay() override {}
    void ISuccess() override {}
    void IPause() override;
    void IUnPause(float spendTime) override;
    void IGameOver() override;

protected:
    // The movement halves of the reset (SmartEnemyGrounded).
    virtual void ResetMovementBeforeRow() {}
    virtual void ResetMovementAfterSetup() {}
    // The attack components take their unit row values (SmartEnemyGrounded).
    virtual void ResetAttacks() {}
    // The first-frame set-up, run from the reset.
    void SetupFromRow();
    // A delayed step's change of state: at once, or, while the offer's pause holds the enemy, the
    // state it takes back when the pause ends.
    void SetEnemyStateWhenPlaying(ENEMYSTATE state);
    // The state the enemy is in, or takes back when the offer's pause ends.
    ENEMYSTATE StateInPlay() const { return paused_ ? tmp_state : enemyState; }
    // The maximum health for ratios: 1 when the row gave none.
    float MaxHealth() const { return health > 0 ? static_cast<float>(health) : 1.0f; }

private:
    // Holds the unit row's values to ones the enemy can play with, each with a warning.
    void CheckUnitRow();
    void CopyUnitRow();
    void BreakHelmet();
    bool IsHeadshot(engine::Vec2 hitPoint) const;
    void ShowDamage(int damage);
    void CountKill();
    // The drop roll of a kill, at most once per PlayerProfile::pauseBeforeSpawnNewItem seconds.
    void RollDrop();
    engine::Routine AddHealthBar();
    // Gives the bar back to the pool; the enemy holds none until its next reset takes one.
    void ReleaseHealthBar();
    engine::Routine DeactivateAfterDelay(float delay, engine::GameObject* object);
    engine::Routine ResetKnockBack2();
    engine::Routine DisableEnemy(float delay);
    engine::Routine UnFreezeCo(float time);
    engine::Routine UnLightingCo(float time);
    engine::Routine BurningCo2(float time);
    engine::Routine UnBurningCo(float time);
    engine::Routine BurnOutCo(float time);
    engine::Routine PoisonCo(float time);
    engine::Routine UnShockCo2(float time);
    engine::Routine UnShockCo();
    engine::Routine DamagePerRate(float damage, float rate);
    // One tick of damage over time: health, bar, number; true when it killed.
    bool TickDamage(int damage);
    // A routine's last step: a body that died meanwhile ends its effect and goes.
    void Vanish(void (Enemy::*end)());
    void DeductOnce(float damage);
    // Kills, coins and their reports happen once per life, whatever repeats the death.
    bool killCounted_ = false;
    void ApplyBonus(const EnemySpawn& group);
    bool resetThisLife_ = false;
    std::optional<EnemySpawn> pendingGroup_;
    // Set by IPause until IUnPause; a life that starts during the offer starts held.
    bool paused_ = false;
};

}  // namespace lastwall
