// The hero's ammunition: the clip, the stored bullets, reloads and the empty weapon.
#include <algorithm>

#include "battle/hero/player_controller.h"
#include "core/feedback/floating_text_manager.h"
#include "core/locale/localization_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace lastwall {

namespace {
PlayerWeapon* SavedWeapon(int itemId) {
    if (!PlayerProfile::gameData || itemId < 0) return nullptr;
    auto& weapons = PlayerProfile::gameData->playerWeapons;
    return static_cast<size_t>(itemId) < weapons.size() ? &weapons[static_cast<size_t>(itemId)]
                                                        : nullptr;
}
}  // namespace

int PlayerController::PP_BulletsCount() const {
    const PlayerWeapon* weapon = SavedWeapon(itemId);
    return weapon ? weapon->bulletsCount : 0;
}

void PlayerController::PP_BulletsCount(int value) {
    // Written into the saved record without a save request: the next save takes it along.
    if (PlayerWeapon* weapon = SavedWeapon(itemId)) weapon->bulletsCount = value;
}

void PlayerController::ResetGun() {
    const int stored = ReadStoredBullets(PP_BulletsCount(), Who());
    if (stored < 0) {
        currentBulletInClip = maxBulletClip;
    } else {
        currentBulletInClip = std::min(stored, maxBulletClip);
        if (stored == 0) SetGunState(GunHandlerState::EMPTY);
    }
    currentBulletRemain = stored - currentBulletInClip;
}

void PlayerController::CheckBulletRemain() {
    if (GunState == GunHandlerState::RELOADING || currentBulletInClip > 0) return;
    if (currentBulletRemain > 0 || nolimitedBullet) {
        SetGunState(GunHandlerState::RELOADING);
        Invoke("ReloadGunFunc", 0.1f, [this] { ReloadGunFunc(); });
        return;
    }
    SetGunState(GunHandlerState::EMPTY);
    OnSpendAmmo.Raise(itemId, typeItem);
    if (PlayerWeapon* weapon = SavedWeapon(itemId)) --weapon->clipsCount;
    OnEmptyAmmo.Raise(itemId);
    // The hero takes up the next weapon with bullets half a second after running dry, whether
    // or not the finger stays on the trigger.
    engine::Log::Debug(Who(), " ran dry at frame ", engine::Time::frameCount());
    ArmSwitchAway();
}

void PlayerController::TakeStoredAmmo() {
    if (!started_ || isRoomPlayer || nolimitedBullet) return;
    // A running reload fills the clip from the stored count when it ends.
    if (reloadRunning_) return;
    const int stored = ReadStoredBullets(PP_BulletsCount(), Who());
    currentBulletRemain = std::max(stored - BulletsInClipShown(), 0);
    if (stored <= 0 ||
        (GunState != GunHandlerState::EMPTY && GunState != GunHandlerState::EMP_CLICK))
        return;
    // Bullets again: the weapon stays in hand with a clip loaded from them, as at the level
    // start (its spent clip was counted when it ran dry).
    CancelInvoke("InvokeOverload");
    ResetGun();
    SetGunState(GunHandlerState::AVAILABLE);
}

void PlayerController::OnReloWeap(int itemIdTmp) {
    if (itemIdTmp == itemId) ReloadGunFunc();
}

void PlayerController::ReloadGunFunc() {
    if (FloatingTextManager* texts = FloatingTextManager::Instance.get())
        texts->ShowText(LocalizationManager::GetTranslate("_ttlReloadMessage"), {-2.48f, 0.36f},
                        {-0.5f, 1}, {1, 0, 0, 1}, 0);
    // A second request while a reload runs would discard the fresh clip and spend a clip again.
    if (reloadRunning_) return;
    if (currentBulletInClip == maxBulletClip) return;
    if (currentBulletInClip < maxBulletClip && (currentBulletRemain > 0 || nolimitedBullet)) {
        OnReloadStart.Raise(itemId);
        reloadRunning_ = true;
        ++reloadsStarted_;
        SetGunState(GunHandlerState::RELOADING);
        AnimSetBool("reloading", true);
        Invoke("ReloadComplete", rechargeTime, [this] { ReloadComplete(); });
        if (!nolimitedBullet) {
            if (PlayerWeapon* weapon = SavedWeapon(itemId)) --weapon->clipsCount;
            OnSpendAmmo.Raise(itemId, typeItem);
            // A clip the second gun took below 0 discards nothing, so no bullet is gained.
            PP_BulletsCount(PP_BulletsCount() - BulletsInClipShown());
        }
        SoundManager::PlaySfx(typeItem, itemId, 1);
        return;
    }
    if (currentBulletInClip < maxBulletClip && currentBulletRemain == 0)
        SoundManager::PlaySfx(typeItem, itemId, 1);
}

void PlayerController::ReloadComplete() {
    reloadRunning_ = false;
    lastTimeShooting = engine::Time::time();
    AnimSetBool("reloading", false);
    if (nolimitedBullet || currentBulletRemain > 0)
        ResetGun();
    else
        engine::Log::Debug(Who(), " ReloadComplete with no bullets outside the clip");
    if (GunState != GunHandlerState::EMPTY) {
        SetGunState(GunHandlerState::AVAILABLE);
        OnReloadComplite.Raise();
    }
}

engine::Routine PlayerController::PumpPause() {
    if (currentBulletInClip <= 0) co_return;
    const int reloads = reloadsStarted_;
    SetGunState(GunHandlerState::RELOADING);
    co_await engine::WaitForSeconds{rechargeTime};
    // A reload that started meanwhile, or a weapon gone empty, keeps its own state.
    if (reloadsStarted_ == reloads && GunState == GunHandlerState::RELOADING)
        SetGunState(GunHandlerState::AVAILABLE);
}

}  // namespace lastwall
