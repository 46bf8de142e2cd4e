/*
 * Sets up one hero model with its weapon's values and keeps it registered as the battle's Player
 * while enabled. Start loads the values for battle or room, fills the clip and only then sets
 * started_, which lets later enables take over stored ammunition. Both loading paths end in
 * ApplyStep and pass the two timings on to the model. Weapon states are written through
 * SetGunState, and animation requests go to the UnitModel.
 */
#include "battle/hero/player_controller.h"

#include "battle/hero/unit_model.h"
#include "battle/state/game_manager.h"
#include "battle/ui/slot_battle_generic.h"
#include "battle/weapons/coin_item.h"
#include "core/profile/player_profile.h"
#include "core/shell/sorting_order_2d.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace lastwall {

namespace {
// Room weapon values by gun type: the cold weapons swing once, the firearms fire a burst of 3.
bool IsBareOrCold(GunType type) {
    // In the room these types skip the catalogue and use fixed swing values.
    return type == GunType::None || type == GunType::Bita || type == GunType::Katana ||
           type == GunType::BrassKnuckles;
}
}  // namespace

std::string PlayerController::Who() const {
    return "PlayerController(" + std::string(platform::EnumName(currentGunType)) + ")::";
}

void PlayerController::Start() {
    sortingOrder2D = GetComponent<SortingOrder2D>();
    if (!model) model = GetComponent<UnitModel>();
    // The gun type's number doubles as the index into the catalogue and the saved weapons, so it
    // must be set before the values are loaded.
    itemId = static_cast<int>(currentGunType);
    if (isRoomPlayer)
        GetUpgradeInfoWeaponRoom();
    else
        GetUpgradeInfoWeapon();
    InitPositionLine();
    if (firePoint) offsetWithGun = firePoint->position().xy() - transform()->position().xy();
    // Must follow the loading of the values, because the clip is capped at maxBulletClip: 45
    // stored bullets with a clip of 30 give 30 in the clip and 15 outside it.
    if (!isRoomPlayer) ResetGun();
    if (PlayerProfile::gameData && PlayerProfile::countAvalableFireWeapon >= itemId) {
        const int stored = PP_BulletsCount();
        // Either marker makes the weapon unlimited: it reloads without spending clips or stored
        // bullets.
        if (stored == -1 || stored == -100) nolimitedBullet = true;
    }
    if (GameManager* battle = GameManager::Instance.get()) battle->Player = this;
    // Until this is set TakeStoredAmmo returns at once, so the enable that comes before Start
    // cannot work with a clip size not yet loaded.
    started_ = true;
}

void PlayerController::OnEnable() {
    // Both subscriptions last only while the model is enabled, so a weapon put away misses these
    // events and catches up in TakeStoredAmmo at the next enable.
    SlotBattleWeaponNew::OnReloWeap.Add([this](int id) { OnReloWeap(id); }, this);
    CoinItem::OnGetBonusItem.Add([this](int id, TYPE_ITEM type) { OnGetBonusItem(id, type); },
                                 this);
    if (GameManager* battle = GameManager::Instance.get()) {
        battle->Player = this;
        // A click cut short by the switch leaves the weapon as empty as it was.
        if (GunState == GunHandlerState::EMP_CLICK) SetGunState(GunHandlerState::EMPTY);
        // A SWAPPING or RELOADING state left from before the switch would go on refusing fire.
        // EMPTY is kept, because only a check of the stored bullets may lift it.
        if (GunState != GunHandlerState::EMPTY) SetGunState(GunHandlerState::AVAILABLE);
        // Pick-ups made while another weapon was in hand.
        TakeStoredAmmo();
    }
}

void PlayerController::OnDisable() {
    SlotBattleWeaponNew::OnReloWeap.RemoveOwner(this);
    CoinItem::OnGetBonusItem.RemoveOwner(this);
    // A weapon put away is no longer in hand: its pending switch would take the hero from the
    // weapon the player chose.
    CancelInvoke("InvokeOverload");
    // Cleared only while it still points here; another model may already have registered itself.
    if (GameManager* battle = GameManager::Instance.get(); battle && battle->Player == this)
        battle->Player = nullptr;
}

void PlayerController::OnGetBonusItem(int id, TYPE_ITEM type) {
    if (type != TYPE_ITEM::WEAPON || id != itemId) return;
    // The counts are renewed before the event goes out, so its handlers read the new amount.
    TakeStoredAmmo();
    OnGetAmmo.Raise(itemId);
}

void PlayerController::Update() {
    GameManager* battle = GameManager::Instance.get();
    if (isRoomPlayer || !battle || battle->State() != GameState::Playing) return;
    MoveEveryFrame();
    if (autoShot2) Shoot(8, -1000);
}

void PlayerController::ApplyStep(const WeaponStepValues& v) {
    // A time far in the past, so a pause measured from the last shot has already run out and the
    // new values can be used at once.
    lastTimeShooting = -999;
    accuracy = v.accuracy;
    minPercentAffect = v.minPercentAffect;
    rechargeTime = v.rechargeTime;
    maxBulletClip = v.maxBulletClip;
    checkingDistance = v.checkingDistance;
    shotSetPause = v.shotSetPause;
    maxBulletPerShoot = v.maxBulletPerShoot;
    maxBulletPerSet = v.bulletSet;
    bulletSet = static_cast<float>(v.bulletSet);
    penetration = v.penetration;
    shotPause = v.shotPause;
    chance = v.chance;
}

void PlayerController::GetUpgradeInfoWeapon() {
    if (!PlayerProfile::gameData) return;
    const auto& weapons = PlayerProfile::gameData->playerWeapons;
    const auto& catalogue = PlayerProfile::weaponsList;
    // The same id indexes two separate lists, so it has to fit both. On failure the values set on
    // the model stay in force.
    if (itemId < 0 || static_cast<size_t>(itemId) >= catalogue.size() ||
        static_cast<size_t>(itemId) >= weapons.size()) {
        engine::Log::Error(Who(), " weapon ", itemId,
                           " is not in the weapon catalogue or the saved weapons; the model keeps "
                           "its own values");
        return;
    }
    const WeaponData& record = catalogue[static_cast<size_t>(itemId)];
    currentGunType = record.gunType;
    // The player's saved level selects the step; without one, nothing below runs and the earlier
    // values remain.
    const UpgradeStep* step =
        StepAtLevel(record.UpgradeSteps, weapons[static_cast<size_t>(itemId)].itemUpLevel, Who());
    if (!step) return;
    upStepWInfo = *step;
    ApplyStep(ReadWeaponStep(upStepWInfo, Who()));
    // The model holds its own copies of these two times, so they must be passed on again after
    // each ApplyStep.
    if (model) {
        model->shotPause = shotPause;
        model->rechargeTime = rechargeTime;
    }
}

void PlayerController::GetUpgradeInfoWeaponRoom() {
    WeaponStepValues v;
    v.minPercentAffect = 100;
    // Read from the step the model holds now; the catalogue step taken below renews only
    // shotSetPause.
    v.shotPause = upStepWInfo.shotPause;
    v.checkingDistance = 2;
    v.rechargeTime = 0;
    v.accuracy = 1;
    v.maxBulletClip = 1000;
    v.maxBulletPerShoot = 1;
    v.bulletSet = 3;
    v.chance = 0;
    v.penetration = 0;
    v.shotSetPause = upStepWInfo.shotSetPause;
    if (IsBareOrCold(currentGunType)) {
        v.bulletSet = 1;
        v.shotSetPause = 0.3f;
    } else {
        const auto index = static_cast<size_t>(currentGunType);
        const auto& catalogue = PlayerProfile::weaponsList;
        // More than one step is required because index 1 is read.
        if (index < catalogue.size() && catalogue[index].UpgradeSteps.size() > 1) {
            upStepWInfo = catalogue[index].UpgradeSteps[1];
            v.shotSetPause = upStepWInfo.shotSetPause;
        } else {
            engine::Log::Warning(Who(), " gun type ", static_cast<int>(currentGunType),
                                 " has no step 1 in the weapon catalogue; the model keeps its "
                                 "own step");
        }
        // These fixed pauses come after the catalogue lookup so that they win: an M16 whose step
        // says 0.5 still ends with 0.1.
        if (currentGunType == GunType::Pistol || currentGunType == GunType::Sniper)
            v.shotSetPause = 0.3f;
        if (currentGunType == GunType::M16 || currentGunType == GunType::Machinegun)
            v.shotSetPause = 0.1f;
    }
    // The burst size is written back so that the stored step agrees with the applied values: 1 for
    // cold weapons, 3 for firearms.
    upStepWInfo.bulletSet = v.bulletSet;
    ApplyStep(v);
    if (model) {
        model->shotPause = shotPause;
        model->rechargeTime = rechargeTime;
    }
}

void PlayerController::NextCurrentSlotWeapon() {
    ++currentSlotWeaponId;
    // Wraps to the start: with 4 weapons, 3 becomes 4 and then 0. An empty list also gives 0.
    if (currentSlotWeaponId >= static_cast<int>(PlayerProfile::weaponsListAvaleble.size()))
        currentSlotWeaponId = 0;
    GetUpgradeInfoWeapon();
}

void PlayerController::SetAvailabeAfterSwap() {
    // An empty weapon must not simply become ready. The check starts a reload if bullets remain
    // outside the clip, and otherwise runs the out-of-ammo steps.
    if (GunState == GunHandlerState::EMPTY)
        CheckBulletRemain();
    else
        SetGunState(GunHandlerState::AVAILABLE);
}

void PlayerController::SetGunState(GunHandlerState state) {
    engine::Log::Debug(Who(), " GunState ", platform::EnumName(GunState), " -> ",
                       platform::EnumName(state));
    // No transition is refused here; callers must test the present state themselves, as OnEnable
    // does for EMPTY.
    GunState = state;
}

void PlayerController::AnimSetTrigger(GunTypeType kind) {
    if (!model) return;
    if (kind == GunTypeType::Fire)
        model->TryShootNow();
    else
        model->TryNoFireAttack();
}

void PlayerController::AnimSetBool(const std::string& name, bool value) {
    if (!model) return;
    // Just two names are understood, and others are ignored without a message.
    if (name == "reloading") {
        if (value) {
            model->TryReload();
            model->SetBodyState(UnitBodyState::Reloading);
        } else {
            model->SetBodyState(UnitBodyState::Idle);
        }
    } else if (name == "isDead") {
        model->TryDie();
        model->SetBodyState(UnitBodyState::Dead);
    }
}

void PlayerController::Throw(const engine::Template* booster) {
    engine::GameObject* copy = SpawnSystemHelper::GetNextObject(booster, false);
    if (!copy) {
        engine::Log::Warning(Who(), " no booster to throw");
        return;
    }
    if (throwGrenadeSound) SoundManager::PlaySfx(throwGrenadeSound);
    // Placed before it is switched on, so code that runs on enabling already finds the booster at
    // the throw point. Without a throw point it keeps the position it was spawned with.
    if (throwPoint) copy->transform()->SetPosition(throwPoint->position());
    copy->SetActive(true);
}

}  // namespace lastwall
