/*
 * Carries an enemy through one pooled life: reset from its unit row, walking in, taking damage and
 * effects, dying, and going back to the pool. StartReset prepares the life in a fixed order and
 * adds a spawn group's bonus after the row's values; TakeDamage passes hits through the helmet to
 * the health and calls Die once none is left. Die pays out the kill once and switches the object
 * off at once or through DisableEnemy. While paused, the state to return to waits in tmp_state, so
 * timed changes write there.
 */
#include "battle/enemies/enemy.h"

#include <cmath>
#include <cstdlib>

#include "battle/enemies/check_target_helper.h"
#include "battle/enemies/health_bar_enemy_new.h"
#include "battle/enemies/spawn_item_helper.h"
#include "battle/hero/unit_model.h"
#include "battle/hero/unit_view.h"
#include "battle/state/game_manager.h"
#include "battle/ui/menu_manager.h"
#include "battle/waves/game_level_setup.h"
#include "battle/weapons/give_coin_when_die.h"
#include "core/analytics/analytics_manager.h"
#include "core/analytics/gameplay_values.h"
#include "core/feedback/floating_text_manager.h"
#include "core/profile/player_profile.h"
#include "core/settings/plr_remote_settings.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"

namespace lastwall {

namespace {

// Damage is taken in whole numbers, cut toward zero, saturating.
int Whole(float value) {
    // NaN is the one value unequal to itself. The range tests come before the cast because casting
    // a float outside int's range is undefined.
    if (!(value == value)) return 0;
    if (value >= 2147483647.0f) return 2147483647;
    if (value <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(value);
}

engine::Vec2 Scatter(engine::Vec2 range) {
    return {engine::Random::Range(-range.x, range.x), engine::Random::Range(-range.y, range.y)};
}

// Gives null when there is no template or the pool hands out no copy, so callers must test the
// result before using it.
engine::GameObject* PlaceFX(const engine::Template* fx, engine::Vec2 at) {
    if (!fx) return nullptr;
    engine::GameObject* copy = SpawnSystemHelper::GetNextObject(fx, true);
    if (copy) copy->transform()->SetPosition({at.x, at.y, 0});
    return copy;
}

// IsHeadshot divides by this, so 0, a negative number or NaN is replaced.
float HeadShotDivisor() {
    const float divisor = PlrRemoteSettings::headShotMoreParam;
    if (divisor > 0) return divisor;
    engine::Log::Warning("Enemy:: headShotMoreParam ", divisor, " is not above 0: 1.12 is used");
    return 1.12f;
}

float HelmetHealth() {
    const int value = PlrRemoteSettings::healthHelmet;
    if (value >= 0) return static_cast<float>(value);
    engine::Log::Warning("Enemy:: healthHelmet ", value, " is below 0: 0 is used");
    return 0;
}

}  // namespace

GameState Enemy::GameStateGetSet() {
    return GameManager::Instance ? GameManager::Instance->State() : GameState::None;
}

void Enemy::OnEnable() {
    GameManager* battle = GameManager::Instance.get();
    if (battle) battle->AddListener(this);
    // This life missed the offer's IPause: its reset holds it until the offer's IUnPause.
    paused_ = battle && battle->IsContinueOfferOpen();
    isPlaying = true;
    catchErrorStr = "";
}

void Enemy::OnDisable() {
    // A bonus given to the next taker before its own reset is then held back instead of being
    // overwritten.
    resetThisLife_ = false;
    // A pool copy's next taker sets them anew.
    customAttackDmg = 0;
    countedInLevel = false;
}

void Enemy::ApplySpawnGroup(const EnemySpawn& group) {
    // CopyUnitRow overwrites health and speed during the reset, so a bonus that arrives earlier
    // waits in pendingGroup_ for StartReset to apply it.
    if (resetThisLife_)
        ApplyBonus(group);
    else
        pendingGroup_ = group;
}

void Enemy::ApplyBonus(const EnemySpawn& group) {
    if (group.customHealth > 0) {
        const int add = Whole(group.customHealth * static_cast<float>(health));
        health += add;
        currentHealth += static_cast<float>(add);
    }
    if (group.customSpeed > 0) {
        float add = group.customSpeed * walkSpeed;
        if (group.randomSpeed) add = engine::Random::Range(0.0f, add);
        walkSpeed += add;
        moveSpeed += add;
    }
}

void Enemy::Update() {
    if (enemyState == ENEMYSTATE::DEATH || !healthBar) return;
    engine::Transform* bar = healthBar->transform();
    const engine::Vec3 scale = bar->localScale();
    const float sign = transform()->localScale().x < 0 ? -1.0f : 1.0f;
    // The bar is a child of the enemy, so a mirrored parent would mirror it too; the same negative
    // sign on both cancels out.
    bar->SetLocalScale({std::abs(scale.x) * sign, scale.y, 0});
}

void Enemy::SetEnemyState(ENEMYSTATE state) {
    engine::Log::Debug("ZmDebug::", setNum, " SetEnemyState ", platform::EnumName(enemyState),
                       " -> ", platform::EnumName(state));
    enemyState = state;
    // Only IDLE touches the animation here; for other states the model is left to the caller.
    if (state == ENEMYSTATE::IDLE && model) model->SetBodyState(UnitBodyState::Idle);
}

void Enemy::AnimSetTrigger(const std::string& name) {
    if (!model) return;
    if (name == "spawn")
        model->TrySpawn();
    else if (name == "shoot")
        model->TryShootNow();
    else if (name == "hit")
        model->TryHit(0);
    else if (name == "throw")
        model->TryThrow();
    else if (name == "melee")
        model->TryAttack();
    else if (name == "meleeRoom")
        model->TryRoomAttack();
}

void Enemy::AnimSetBool(const std::string& name, bool value, float time) {
    // A false value is ignored, so this cannot end an effect.
    if (!value || !model) return;
    if (name == "isDead")
        model->TryDie();
    else if (name == "isDeadHeadshot")
        model->TryDieHeadshot();
    else if (name == "isFreezing")
        model->TryFreeze(time);
    else if (name == "isBurning")
        model->TryBurning(time);
    else if (name == "isShoking")
        model->TryShoking(time);
}

void Enemy::AnimSetFloat(const std::string& /*name*/, float value) {
    if (model) model->TryMoveNow(value);
}

bool Enemy::isFacingRight() const {
    // A yaw of 180 degrees is right, so an unturned enemy faces left; the tolerance absorbs
    // rounding.
    return std::abs(transform()->rotation().EulerY() - 180) < 0.01f;
}

void Enemy::ResetIdUnit() {
    if (!model) return;
    model->setNum = setNum;
    if (model->unitView) model->unitView->setNum = setNum;
}

// Defaults come first, then the row is read, checked, used for the set-up and copied into the live
// values. SetupFromRow relies on a checked row and on the start behaviour set here, and the values
// a bonus grows must be in place before resetThisLife_ is set.
void Enemy::StartReset() {
    canBeFreeze = canBePoison = canBeBurn = canBeShock = true;
    useGravity = false;
    gravity = 35;
    hitBehavior = HITBEHAVIOR::NONE;
    startBehavior = STARTBEHAVIOR::WALK_LEFT;
    dieBehavior = DIEBEHAVIOR::NORMAL;
    enemyEffect = ENEMYEFFECT::NONE;
    isStunning = false;
    multipleSpeed = 1;
    // Die switched these off. SetupFromRow may switch the main one off again, so this has to come
    // first.
    for (engine::BoxCollider2D* box : gameObject()->GetComponents<engine::BoxCollider2D>())
        box->SetEnabled(true);
    if (!model) model = GetComponent<UnitModel>();
    if (model) {
        if (model->unitView) model->unitView->Restart();
        model->TryWalk();
    }
    isDead = false;
    // Lets CountKill count this life too; a pool copy would otherwise stay counted from its last
    // death.
    killCounted_ = false;
    enemyState = ENEMYSTATE::WALK;
    tmp_state = ENEMYSTATE::NONE;
    ResetMovementBeforeRow();
    const GameLevelSetup* setup = GameLevelSetup::Instance.get();
    // The row is copied, so the corrections in CheckUnitRow stay with this enemy. Without a
    // matching row the previous contents of unitInfo are used, checked all the same.
    if (setup && unitId >= 0 && static_cast<size_t>(unitId) < setup->unitsInfoList.size())
        unitInfo = setup->unitsInfoList[static_cast<size_t>(unitId)];
    else
        engine::Log::Error("ZmDebug::", setNum, " StartReset:: no unit row for unit ", unitId);
    CheckUnitRow();
    SetupFromRow();
    ResetMovementAfterSetup();
    isPlaying = true;
    CopyUnitRow();
    resetThisLife_ = true;
    if (pendingGroup_) {
        ApplyBonus(*pendingGroup_);
        pendingGroup_.reset();
    }
    // IPause needs isPlaying to be true and the start state to be set, as it saves that state and
    // then idles the enemy.
    if (paused_) IPause();
}

void Enemy::CheckUnitRow() {
    UnitData& row = unitInfo;
    if (row.health <= 0) {
        engine::Log::Warning("Enemy:: unit ", row.idUnit, " health ", row.health,
                             " is not above 0: ", kHealth, " is used");
        row.health = kHealth;
    }
    // Written as not above 0 so that NaN fails as well; isfinite catches infinity.
    if (!(row.walkSpeed > 0) || !std::isfinite(row.walkSpeed)) {
        engine::Log::Warning("Enemy:: unit ", row.idUnit, " walkSpeed ", row.walkSpeed,
                             " is not a number above 0: ", kWalkSpeed, " is used");
        row.walkSpeed = kWalkSpeed;
    }
    if (row.radiusCheck < 0) {
        engine::Log::Error("Enemy:: unit ", row.idUnit, " radiusCheck ", row.radiusCheck,
                           " is below 0: 0");
        row.radiusCheck = 0;
    }
}

void Enemy::CopyUnitRow() {
    const UnitData& row = unitInfo;
    walkSpeed = row.walkSpeed;
    attackType = row.attackType;
    // A room unit keeps the health it held before the reset.
    if (!isRoomUnit) health = row.health;
    if (health <= 0)
        engine::Log::Error("Enemy:: unit ", row.idUnit, " maximum health ", health,
                           " is not above 0: ratios use 1");
    currentHealth = static_cast<float>(health);
    moveSpeed = walkSpeed;
    currentHealthHelmet = HelmetHealth();
    ResetAttacks();
}

void Enemy::SetupFromRow() {
    if (model) {
        model->shotPause = unitInfo.attackRate;
        model->walkAnimSpeedParam = unitInfo.walkSpeed;
        model->runAnimSpeedParam = unitInfo.walkSpeed * 1.5f;
    }
    box2d = GetComponent<engine::BoxCollider2D>();
    if (box2d && isRoomUnit) box2d->SetEnabled(false);
    if (unitId == PlayerProfile::minerId && !isRoomUnit)
        startBehavior = STARTBEHAVIOR::BURROWUP;
    else if (model)
        model->TryMoveNow(0);
    if (!useGravity) gravity = 0;
    checkTarget = GetComponent<CheckTargetHelper>();
    switch (startBehavior) {
        case STARTBEHAVIOR::BURROWUP:
            if (!soundSpawn.empty()) SoundManager::PlaySfx(soundSpawn, soundSpawnVol);
            SetEnemyState(ENEMYSTATE::SPAWNING);
            if (box2d) box2d->SetEnabled(false);
            AnimSetTrigger("spawn");
            if (unitId == PlayerProfile::minerId) {
                // The collider returns half a second before the miner starts walking: with a spawn
                // delay of 4, at 2.5 and 3 seconds.
                Invoke("FinishSpawning", PlayerProfile::miner_spawnDelay - 1,
                       [this] { FinishSpawning(); });
                Invoke("ActivateBoxCol2D", PlayerProfile::miner_spawnDelay - 1.5f,
                       [this] { ActivateBoxCol2D(); });
            } else {
                Invoke("FinishSpawning", PlayerProfile::spawnDelay, [this] { FinishSpawning(); });
            }
            break;
        case STARTBEHAVIOR::PARACHUTE:
            break;
        default:
            SetEnemyState(ENEMYSTATE::WALK);
            break;
    }
    // A bar from the previous life is given back before the pointer is replaced, or it would be
    // left behind.
    ReleaseHealthBar();
    StartCoroutine(AddHealthBar());
}

void Enemy::ReleaseHealthBar() {
    if (healthBar) healthBar->DestroyHealthBar();
    // Back in the pool the bar may go to another enemy.
    healthBar = nullptr;
}

engine::Routine Enemy::AddHealthBar() {
    // Until this wait is over there is no bar, so code that uses healthBar has to expect null.
    co_await engine::WaitForSeconds{0.05f};
    engine::GameObject* bar = healthBarObjSetInEditor
                                  ? SpawnSystemHelper::GetNextObject(healthBarObjSetInEditor, true)
                                  : nullptr;
    healthBar = bar ? bar->GetComponent<HealthBarEnemyNew>() : nullptr;
    if (!healthBar) co_return;
    healthBar->Init(transform(), {healthBarOffset.x, healthBarOffset.y, 0});
    bar->transform()->SetParent(transform(), false);
    bar->transform()->SetLocalPosition({healthBarOffset.x, healthBarOffset.y, 0});
    bar->transform()->SetLocalRotation(engine::Quat::Identity());
}

void Enemy::FinishSpawning() {
    // The timer does nothing if the enemy is no longer spawning. A pause does not block it: WALK
    // then goes to tmp_state and takes effect on unpausing.
    if (StateInPlay() == ENEMYSTATE::SPAWNING && (isPlaying || paused_))
        SetEnemyStateWhenPlaying(ENEMYSTATE::WALK);
}

void Enemy::SetEnemyStateWhenPlaying(ENEMYSTATE state) {
    if (paused_)
        tmp_state = state;
    else
        SetEnemyState(state);
}

void Enemy::ActivateBoxCol2D() {
    if (box2d) box2d->SetEnabled(true);
}

// A hit for a quarter of the maximum health gives a quarter of maxDist4Knock; KnockBackStart caps
// overkill at the full distance.
float Enemy::GetKnockBackDist(float damage) const {
    return maxDist4Knock * damage / MaxHealth();
}

bool Enemy::IsHeadshot(engine::Vec2 hitPoint) const {
    if (!box2d) return false;
    // Heights in world units from the collider's centre, so a scaled enemy keeps its zone.
    const engine::Bounds bounds = box2d->bounds();
    const float h = hitPoint.y - bounds.center.y;
    const float half = bounds.extents.y;
    // Both offsets count down from the collider's top. With a half height of 1, offsets 0.1 and
    // 0.56 and a divisor of 1.12, heights 0.5 to 0.9 are a headshot; a larger divisor narrows the
    // zone from below.
    const float upper = half - headshotColiderPos.x;
    const float lower = half - headshotColiderPos.y / HeadShotDivisor();
    return h <= upper && h >= lower;
}

void Enemy::BreakHelmet() {
    haveHelmet = false;
    // A copy does the falling, with its own lifetime, while helmetPointObj is hidden on the next
    // frame.
    engine::GameObject* fallen =
        helmetObj ? engine::Instantiate(helmetObj, helmetObj->transform()->position(),
                                        engine::Quat::Identity())
                  : nullptr;
    if (fallen) {
        engine::Transform* parent = helmetObj->transform()->parent();
        engine::Transform* grand = parent ? parent->parent() : nullptr;
        engine::Transform* great = grand ? grand->parent() : nullptr;
        if (great) fallen->transform()->SetParent(great, true);
        fallen->SetActive(true);
        float fall = 1;
        if (auto* animator = fallen->GetComponent<engine::Animator>()) {
            animator->SetTrigger("HelmetHide");
            if (animator->controller())
                if (const engine::AnimatorState* hide = animator->controller()->FindState("Hide"))
                    fall = hide->length;
        }
        engine::Destroy(fallen, fall);  // gone once its fall has played
    }
    StartCoroutine(DeactivateAfterDelay(0, helmetPointObj));
}

engine::Routine Enemy::DeactivateAfterDelay(float delay, engine::GameObject* object) {
    co_await engine::NextFrame{};
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    if (object) object->SetActive(false);
}

void Enemy::ShowDamage(int damage) {
    if (isRoomUnit || !FloatingTextManager::Instance) return;
    const engine::Vec2 at = transform()->position().xy();
    FloatingTextManager::Instance->ShowText(std::to_string(damage), at, healthBarOffset,
                                            {1, 0, 0, 1}, 0);
    // Depends on the body part the caller passed to TakeDamage, not on IsHeadshot, which picks the
    // death animation.
    if (_bodyPart == BODYPART::HEAD)
        FloatingTextManager::Instance->ShowText("HEAD SHOT", at, healthBarOffset, {0, 0, 0, 1}, 24);
}

// The hit goes through the helmet, then the health, then death or a weapon effect, then knock-back
// and the hit sound. A death ends the call, and so do the effects that return below. hitPos and
// _bodyPart are stored early because Die and ShowDamage read them.
void Enemy::TakeDamage(float damage, engine::Vec2 force, engine::Vec2 hitPoint,
                       engine::GameObject* instigator, BODYPART bodyPart,
                       const WeaponEffect* weaponEffect, WEAPON_EFFECT forceEffect) {
    if (defenderType || !isPlaying || enemyState == ENEMYSTATE::DEATH) return;
    bool headshot = false;
    _bodyPart = bodyPart;
    hitPos = hitPoint;
    float bodyDamage = damage;
    float knockDamage = 0;
    bool helmetHeld = false;
    if (haveHelmet) {
        currentHealthHelmet -= static_cast<float>(Whole(damage));
        // With 30 left on the helmet, a hit of 30 leaves 0 and it still holds; a hit of 50 leaves
        // -20, so it breaks and the body takes 20.
        if (currentHealthHelmet >= 0) {
            helmetHeld = true;
            // A holding helmet spares the health but still passes on half the push.
            knockDamage = damage * 0.5f;
        } else {
            BreakHelmet();
            bodyDamage = std::abs(currentHealthHelmet);
        }
    } else {
        // Tested only when no helmet was worn as the hit arrived, so the shot that breaks one is
        // not a headshot.
        headshot = IsHeadshot(hitPoint);
    }
    if (!helmetHeld && bodyDamage > 0) {
        // Health falls by whole points: 7.9 takes 7, while the splash and knock-back below use the
        // uncut 7.9.
        const int whole = Whole(bodyDamage);
        currentHealth -= static_cast<float>(whole);
        ShowDamage(whole);
        if (engine::GameObject* fx = PlaceFX(hitFX, hitPos + Scatter(randomHitPoint))) (void)fx;
        if (engine::GameObject* splash = PlaceFX(bloodSplashFX, hitPos)) {
            splash->transform()->Translate({bodyDamage * maxDist4Knock / MaxHealth(), 0, 0});
            splash->transform()->SetRotation(engine::Quat::Identity());
            if (bodyDamage < 50) {
                const float s = bodyDamage / 50 * 1.2f;
                splash->transform()->SetLocalScale({s, s, s});
            }
        }
        PlaceFX(bloodPuddleFX, transform()->position().xy() + Scatter(randomBloodPuddlePoint));
        if (healthBar) healthBar->UpdateValue(currentHealth / MaxHealth());
        knockDamage = bodyDamage;
    }
    if (currentHealth <= 0) {
        // Has to be set before Die, which reads enemyEffect to choose between the explosion and an
        // ordinary death.
        if (dieBehavior == DIEBEHAVIOR::BLOWUP) enemyEffect = ENEMYEFFECT::EXPLOSION;
        Die(false, headshot);
        if (headshot) PlaceFX(headshotBloodFX, hitPos + Scatter(randomHitPoint));
        KnockBackStart(force, knockDamage);
        return;
    }
    if (weaponEffect) {
        // A forced effect replaces only the type; chances, damage and times still come from
        // weaponEffect, and without one nothing is applied.
        const WEAPON_EFFECT effect =
            forceEffect != WEAPON_EFFECT::NONE ? forceEffect : weaponEffect->effectType;
        const float roll = engine::Random::Value();
        switch (effect) {
            case WEAPON_EFFECT::POISON:
                if (roll <= weaponEffect->poisonChance)
                    Poison(weaponEffect->poisonDamagePerSec, weaponEffect->poisonTime, instigator);
                // Returns whether or not the roll succeeded, so such a shot skips the knock-back
                // and Hit at the end. LIGHTING breaks out of the switch instead and goes on to
                // both.
                return;
            case WEAPON_EFFECT::FREEZE:
                if (roll <= weaponEffect->freezeChance)
                    DoFreeze(weaponEffect->freezeTime, instigator);
                return;
            case WEAPON_EFFECT::LIGHTING:
                Lighting(0.5f, instigator);
                break;
            case WEAPON_EFFECT::BURNING:
                if (roll <= weaponEffect->burningChance)
                    DoBurning(weaponEffect->burningDamagePerRate, weaponEffect->burningTime,
                              instigator, weaponEffect->rate4Damage);
                return;
            case WEAPON_EFFECT::SHOKING:
                if (roll <= weaponEffect->shokingChance)
                    DoShoking(weaponEffect->shokingDamagePerSec, weaponEffect->shokingTime,
                              instigator);
                return;
            default:
                break;
        }
    }
    // KnockBackStart must come first: it sets CANKNOCKBACK, which Hit looks for.
    if (isPlaying) KnockBackStart(force, knockDamage);
    Hit(force, false, false, false);
}

// 20 damage out of a maximum of 100 gives 0.1 s and a fifth of maxDist4Knock. Only values are
// stored here; the object is not moved.
void Enemy::KnockBackStart(engine::Vec2 force, float damage) {
    knockBackForce = force;
    knockBackTime = damage * 0.5f / MaxHealth();
    hitBehavior = HITBEHAVIOR::CANKNOCKBACK;
    const float distance = std::min(maxDist4Knock, GetKnockBackDist(damage));
    knockBackPos = transform()->position().xy() + engine::Vec2{distance, 0};
}

void Enemy::KnockBack2(engine::Vec2 /*force*/, float /*stunningTime*/) {
    StartCoroutine(ResetKnockBack2());
}

engine::Routine Enemy::ResetKnockBack2() {
    co_await engine::WaitForSeconds{knockBackTime};
    hitBehavior = HITBEHAVIOR::NONE;
}

bool Enemy::Hit(engine::Vec2 force, bool /*pushBack*/, bool /*knockDownRagdoll*/, bool /*shock*/) {
    // A stunned or stopped enemy gives no sound and starts no knock-back timer; the damage has
    // already been taken by then.
    if (!isPlaying || isStunning) {
        engine::Log::Debug("ZmDebug::", setNum, " Hit:: not playing or stunned");
        return false;
    }
    const auto& clips = haveHelmet ? soundHitHelmet : soundHit;
    if (!clips.empty()) SoundManager::PlaySfx(clips, haveHelmet ? soundHitHelmetVol : soundHitVol);
    if (hitBehavior == HITBEHAVIOR::CANKNOCKBACK) KnockBack2(knockBackForce, 0);
    (void)force;
    return true;
}

void Enemy::CountKill() {
    // Die can run again for the same body with manualReDie, and the rewards must not be paid
    // twice.
    if (killCounted_) return;
    killCounted_ = true;
    if (PlayerProfile::levelPlaying <= 5) {
        // Sent before levelKilledZombie grows, so the event carries the number of kills before
        // this one.
        AnalyticsManager::MyCustomEvent(
            A_C_E::qn3_KillFirstZombies,
            {{A_C_P::levelKilledZombie, PlayerProfile::levelKilledZombie},
             {A_C_P::qn_currentTypeGameplay,
              isRoomUnit ? TYPE_GAMEPLAY::room : TYPE_GAMEPLAY::defence},
             {A_C_P::userLevel_play,
              isRoomUnit ? PlayerProfile::levelRoomPlaying : PlayerProfile::levelPlaying},
             // Minutes, like the play time of every other level event.
             {A_C_P::qn_timeLevelPlay, engine::Time::time() / 60.0f}},
            {T_A_D::deviceProfile});
    }
    // Debug units and minions are not part of the level's kill target.
    if (isRoomUnit || countedInLevel) PlayerProfile::levelKilledZombie += 1;
    // Room units stop here: no coins, kill list, progress bar or drop.
    if (isRoomUnit) return;
    PlayerProfile::CountLevelCoinsVar += unitInfo.coinGiveMax;
    PlayerProfile::levelReward += unitInfo.coinGiveMax;
    if (PlayerProfile::gameData)
        PlayerProfile::killedZombieList_Add(unitId);
    else
        engine::Log::Warning("ZmDebug::", setNum, " no profile: the kill is not listed");
    if (countedInLevel)
        if (MenuManager* menu = MenuManager::Instance.get())
            menu->EnemySlider_UpdateKillBasedProgress(PlayerProfile::levelKilledZombie);
    RollDrop();
}

void Enemy::RollDrop() {
    auto* drop = GetComponent<GiveCoinWhenDie>();
    GameManager* battle = GameManager::Instance.get();
    if (!drop || !drop->enabled() || !battle) return;
    // At most one roll per pause, counted from the application's start: none in its first 40 s.
    if (battle->lastSpawnItemTime == 0) battle->lastSpawnItemTime = 20;
    const float now = engine::Time::realtimeSinceStartup();
    // With a pause of 20 the first roll needs a time above 40, as the last roll is taken to be at
    // 20.
    if (now - battle->lastSpawnItemTime <=
        static_cast<float>(PlayerProfile::pauseBeforeSpawnNewItem))
        return;
    // Stored before the drop, so the pause restarts whether or not GiveCoin yields anything.
    battle->lastSpawnItemTime = now;
    drop->GiveCoin();
}

// Ends the life in an order that matters: play stops and the listener goes before the kill is
// counted, the death effects run once, then timers, colliders and routines are shut down.
// manualReDie lets a dead body pass through again without the first-time effects and rewards.
void Enemy::Die(bool manualReDie, bool isHeadshot) {
    if (isDead && !manualReDie) return;
    // Read before CountKill, which sets killCounted_.
    const bool firstDeath = !killCounted_;
    ReleaseHealthBar();
    isPlaying = false;
    // A dead enemy that still heard IUnPause would be set playing again and moved out of DEATH.
    if (GameManager::Instance) GameManager::Instance->RemoveListener(this);
    isPlayerDetected = false;
    SetEnemyState(ENEMYSTATE::DEATH);
    CountKill();
    if (firstDeath) {
        const engine::Vec2 at = transform()->position().xy();
        PlaceFX(dieFX, at);
        if (enemyEffect == ENEMYEFFECT::FREEZE) PlaceFX(dieFrozenFX, hitPos);
        if (enemyEffect == ENEMYEFFECT::EXPLOSION) {
            if (bloodPuddleFX) {
                int placed = 0;
                // The limit is drawn anew on every pass. As Range leaves out its upper bound, this
                // places 2 to 4 puddles, and the explosion loop below 1 or 2 effects.
                do {
                    PlaceFX(bloodPuddleFX, at + Scatter(randomBloodPuddlePoint * 2));
                    ++placed;
                } while (placed < engine::Random::Range(2, 5));
            }
            if (!explosionFX.empty()) {
                int placed = 0;
                do {
                    const auto pick = static_cast<size_t>(
                        engine::Random::Range(0, static_cast<int>(explosionFX.size())));
                    PlaceFX(explosionFX[pick], at);
                    ++placed;
                } while (placed < engine::Random::Range(1, 3));
            }
            if (!soundHeadshot.empty()) SoundManager::PlaySfx(soundHeadshot, soundHeadshotVol);
        } else {
            if (enemyEffect == ENEMYEFFECT::SHOKING) enemyEffect = ENEMYEFFECT::NONE;
            const auto& clips = isHeadshot ? soundHeadshot : soundDie;
            if (!clips.empty())
                SoundManager::PlaySfx(clips, isHeadshot ? soundHeadshotVol : soundDieVol);
        }
    }
    isDead = true;
    // Stops pending spawn timers; ActivateBoxCol2D would otherwise switch the collider back on for
    // a corpse.
    for (const auto& component : gameObject()->components()) component->CancelInvoke();
    for (engine::BoxCollider2D* box : gameObject()->GetComponents<engine::BoxCollider2D>())
        box->SetEnabled(false);
    if (auto* items = GetComponent<SpawnItemHelper>(); items && items->spawnWhenDie) items->Spawn();
    AnimSetBool(isHeadshot ? "isDeadHeadshot" : "isDead", true);
    if (enemyEffect == ENEMYEFFECT::EXPLOSION || dieBehavior == DIEBEHAVIOR::DESTROY) {
        gameObject()->SetActive(false);
        return;
    }
    // Running effects end with the body: every routine of the object stops.
    for (const auto& component : gameObject()->components()) component->StopAllCoroutines();
    // Started after StopAllCoroutines, which would have stopped it too; the body lies for one
    // second beyond the death animation's length.
    StartCoroutine(DisableEnemy(PlayerProfile::lenghtDieAnim + 1));
}

engine::Routine Enemy::DisableEnemy(float delay) {
    co_await engine::WaitForSeconds{delay};
    PlaceFX(disableFX,
            (spawnDisableFX ? spawnDisableFX->position() : transform()->position()).xy());
    gameObject()->SetActive(false);
}

void Enemy::IPause() {
    paused_ = true;
    // Saved before IGameOver overwrites it with IDLE.
    tmp_state = enemyState;
    IGameOver();
}

void Enemy::IGameOver() {
    if (!isPlaying) return;
    isPlaying = false;
    SetEnemyState(ENEMYSTATE::IDLE);
}

void Enemy::IUnPause(float spendTime) {
    paused_ = false;
    isPlaying = true;
    // tmp_state may differ from the state saved at the pause, for instance WALK where the spawning
    // ended in the meantime.
    SetEnemyState(tmp_state);
    timePause = spendTime;
}

}  // namespace lastwall
