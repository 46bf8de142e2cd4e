#pragma once

#include <string>
#include <unordered_map>

#include "battle/hero/gun_handler_state.h"
#include "battle/hero/weapon_step.h"
#include "core/audio/sound_manager.h"
#include "core/tables/item_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace lastwall {

class DynamicJoystick;
class ICanTakeDamage;
class SortingOrder2D;
class UnitModel;

// One hero model on the wall: the weapon of one gun type (its values from the weapon's upgrade
// step, the fire gate, bursts and pellets with spread, the hit test along the shot with
// penetration and the tap-targeted sniper), its ammunition (clip, stored bullets, reloads and the
// weapon state) and its movement along the wall. Exactly one model is active; it registers itself
// as the battle's player. The room hero drives a model through ShootRoom and AnimSetTrigger.
class PlayerController : public engine::Component {
public:
    // Scene values.
    GunType currentGunType = GunType::Pistol;
    DynamicJoystick* _joystick = nullptr;
    engine::Transform* firePoint = nullptr;
    const engine::Template* bullet2 = nullptr;
    const engine::Template* shellFX = nullptr;
    engine::Transform* shellPoint = nullptr;
    int targetLayer = 0;
    const engine::Template* boosterGrenade = nullptr;
    const engine::Template* boosterFlash = nullptr;
    const engine::Template* boosterMolotov = nullptr;
    const engine::Template* boosterFreeze = nullptr;
    engine::Transform* throwPoint = nullptr;
    SoundManager::Clip throwGrenadeSound, soundFire, shellSound, reloadSound;
    float soundFireVolume = 0.5f, shellSoundVolume = 0.5f, reloadSoundVolume = 0.5f;
    bool reloadPerShoot = false;
    bool dualShot = false;
    float fireSecondGunDelay = 0.1f;
    bool autoShot2 = false;
    UnitModel* model = nullptr;

    // Set by the code.
    bool isRoomPlayer = false;
    GunHandlerState GunState = GunHandlerState::AVAILABLE;
    int itemId = 0;
    // The model's own copy of the weapon's step: room values and damage never reach the catalogue.
    UpgradeStep upStepWInfo;
    TYPE_ITEM typeItem = TYPE_ITEM::WEAPON;
    int minPercentAffect = 90;
    float shotPause = 0.2f;
    float rechargeTime = 2;
    float accuracy = 0.9f;
    float chance = 0;
    int penetration = 0;
    float bulletSet = 1;
    float shotSetPause = 0;
    float shotSetPauseSum = 0;
    float checkingDistance = 0;
    int maxBulletPerShoot = 1;
    int maxBulletPerSet = 1;
    int currentBulletInClip = 0;
    int maxBulletClip = 0;
    int currentBulletRemain = 0;
    bool nolimitedBullet = false;
    engine::Vec2 freezeFirePoint;
    engine::Vec2 aimPosTmp;
    engine::Vec2 directionShoot;
    float dist2 = 0;
    float lastTimeShooting = -999;
    int mainDirectionX = 1;
    engine::Vec2 offsetWithGun;
    int currentSlotWeaponId = 0;
    SortingOrder2D* sortingOrder2D = nullptr;

    // Movement along the wall.
    engine::Vec2 pointA, pointB;
    engine::Vec2 localPointB{-1, -3};
    bool initedPosition = false;
    float movePercent = 0;
    float targetPercent = 0;
    float moveSpeed = 10;
    float horizontalLimit = 5, verticalLimit = 5;

    // Ammunition events, for the HUD and the weapon slots.
    static inline engine::Event<int, TYPE_ITEM> OnSpendAmmo;
    static inline engine::Event<int> OnSpendBullet;
    static inline engine::Event<> OnReloadComplite;
    static inline engine::Event<int> OnEmptyAmmo;
    static inline engine::Event<int> OnGetAmmo;
    static inline engine::Event<int> OnReloadStart;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The world x a shot fired to the right reaches; nothing beyond it can be hit.
    static float ShotReachX();
    // One trigger pull at a world aim point.
    void Shoot(float anchoredPosX, float anchoredPosY);
    void ShootRoom(float anchoredPosX, float anchoredPosY);
    void AnimSetTrigger(GunTypeType kind);
    void AnimSetBool(const std::string& name, bool value);
    void AnimSetSpeed(float) {}
    void IsDead() { AnimSetBool("isDead", true); }
    void ThrowGrenade() { Throw(boosterGrenade); }
    void ThrowFlash() { Throw(boosterFlash); }
    void ThrowMolotov() { Throw(boosterMolotov); }
    void ThrowFreeze() { Throw(boosterFreeze); }
    void GetUpgradeInfoWeapon();
    void GetUpgradeInfoWeaponRoom();
    void NextCurrentSlotWeapon();
    void SetAvailabeAfterSwap();
    void SetGunState(GunHandlerState state);

    // Ammunition.
    void OnReloWeap(int itemIdTmp);
    void ReloadGunFunc();
    void ReloadComplete();
    void CheckBulletRemain();
    void InvokeOverload();
    // The stored count changed outside the hero (an ammunition pick-up): the bullets outside
    // the clip follow it, and an empty weapon that has bullets again loads a clip and can fire.
    void TakeStoredAmmo();
    void ResetGun();
    int PP_BulletsCount() const;
    // The clip as the player sees it: the second gun may take it to -1, which shows as 0.
    int BulletsInClipShown() const { return currentBulletInClip < 0 ? 0 : currentBulletInClip; }
    void PP_BulletsCount(int value);

    // Movement.
    void Move(engine::Vec2 screenPoint);
    void ForceMoveToNewPostion();
    void InitPositionLine();

    // The hit test of one pellet along `direction` (exposed for the room hero and tests).
    void CheckHitMoreBody(engine::Vec2 direction, int penetrationCount);

    // A short name for log lines.
    std::string Who() const;

private:
    engine::Routine ShotRoutine(int shot, bool room);
    engine::Routine PelletRoutine(int pellet);
    engine::Routine EmptyClick();
    void ArmSwitchAway();
    void OnGetBonusItem(int id, TYPE_ITEM type);
    engine::Routine PumpPause();
    engine::Routine ShellSound();
    void StartBurst(bool room);
    void StartBullet(engine::Vec2 direction);
    void ShootSecondGun();
    void Throw(const engine::Template* booster);
    void ApplyStep(const WeaponStepValues& values);
    void MoveEveryFrame();
    void MoveOnLine(engine::Vec2 direction);
    void MoveFree(engine::Vec2 direction);
    void PlaceOnLine();
    float PercentOfHeight(float y) const;
    ICanTakeDamage* DamageReceiver(engine::Collider2D* collider);
    bool UsesJoystick() const;

    struct CachedReceiver {
        engine::Handle<engine::Component> component;
        ICanTakeDamage* receiver = nullptr;
    };
    std::unordered_map<engine::Collider2D*, CachedReceiver> damageableCache_;
    std::unordered_map<engine::Collider2D*, engine::Handle<SortingOrder2D>> sortingOrderCache_;
    // The world point under the pointer when the trigger was pulled: the sniper's target.
    engine::Vec2 pointerAtPull_;
    bool started_ = false;
    // A requested reload runs (from its start to ReloadComplete); counts the reloads started.
    bool reloadRunning_ = false;
    int reloadsStarted_ = 0;
};

}  // namespace lastwall
