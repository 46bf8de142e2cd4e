// The hero's trigger pull: the fire gate, bursts, pellets with spread, the tracer and the hit test.
#include <algorithm>
#include <cmath>

#include "battle/enemies/i_can_take_damage.h"
#include "battle/hero/bullet2.h"
#include "battle/hero/character_manager_by_slot.h"
#include "battle/hero/player_controller.h"
#include "battle/hero/unit_model.h"
#include "battle/state/battle_services.h"
#include "core/feedback/floating_text_manager.h"
#include "core/locale/localization_manager.h"
#include "core/profile/player_profile.h"
#include "core/settings/plr_remote_settings.h"
#include "core/shell/sorting_order_2d.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "platform/text/number_text.h"

namespace lastwall {

namespace {
constexpr engine::Color kRed{1, 0, 0, 1};

engine::Vec2 PointerWorld() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    return camera->ScreenToWorldPoint(engine::Input::mousePosition()).xy();
}

// How far a shot reaches from x.
float ReachFrom(float x, int facing) {
    // Multiplying by the facing mirrors x, so one formula serves both directions. On a screen 20
    // units wide the reach is 11: from x -7 a shot travels 18 facing right and 4 facing left.
    return std::fabs(x * static_cast<float>(facing) - PlayerController::ShotReachX());
}
}  // namespace

float PlayerController::ShotReachX() {
    return PlayerProfile::screenWidthInWorldUnits * 0.5f + 1;
}

bool PlayerController::UsesJoystick() const {
    return PlayerProfile::gameData && PlayerProfile::IsControlByJoystick();
}

void PlayerController::Shoot(float anchoredPosX, float anchoredPosY) {
    // The aim point, muzzle and pointer are refreshed even when the gate below refuses the call.
    // Delayed shots and pellets of a running burst read these fields when they fire, so they use
    // the latest values, while directionShoot stays until a pull passes the gate.
    aimPosTmp = {anchoredPosX, anchoredPosY};
    freezeFirePoint = firePoint ? firePoint->position().xy() : transform()->position().xy();
    pointerAtPull_ = PointerWorld();
    const float now = engine::Time::time();
    // The next pull waits for the normal pause plus the pauses of the whole burst. With shotPause
    // 0.2 and three shots 0.1 apart, the sum is 0.3 and the gate opens after 0.5 s. Only a started
    // burst moves lastTimeShooting; an empty click does not.
    if (now < lastTimeShooting + shotPause + shotSetPauseSum) return;
    if (BattleServices::IsFirstBattleLessonDialogue()) BattleServices::ContinueDialogue();
    dist2 = ReachFrom(freezeFirePoint.x, mainDirectionX);
    // An aim point within 0.75 of the muzzle's x would give a nearly vertical shot, so it is fired
    // level instead. The level direction is written as pointing right; PelletRoutine applies the
    // facing.
    const bool straight = !PlrRemoteSettings::accurateShotToAimPoint ||
                          std::fabs(freezeFirePoint.x - aimPosTmp.x) <= 0.75f || UsesJoystick();
    directionShoot = straight ? engine::Vec2{1, 0} : (aimPosTmp - freezeFirePoint).Normalized();
    // With autoShot2 a pull counts only when something on targetLayer lies within 10 units along
    // the shot. This comes before the ammunition check, so an empty weapon stays silent too when
    // nothing is in the way.
    if (autoShot2 && !engine::Physics2D::Raycast(freezeFirePoint, directionShoot, 10, targetLayer))
        return;
    if (GunState == GunHandlerState::EMPTY) {
        StartCoroutine(EmptyClick());
        ArmSwitchAway();
        if (FloatingTextManager* texts = FloatingTextManager::Instance.get())
            texts->ShowText(LocalizationManager::GetTranslate("_ttlNoAmmo"),
                            transform()->localPosition().xy(), {-0.5f, 1}, kRed, 0);
        return;
    }
    // Any other state, such as the click still running in EmptyClick, swallows the pull without a
    // shot or a message.
    if (GunState != GunHandlerState::AVAILABLE) return;
    StartBurst(false);
    lastTimeShooting = now;
}

// The room shot ignores its aim arguments and GunState: it fires level with a fixed reach of 2. It
// shares the time gate with Shoot, and the room flag makes ShotRoutine skip the clip check, the
// ammunition cost and the CheckBulletRemain call.
void PlayerController::ShootRoom(float, float) {
    freezeFirePoint = firePoint ? firePoint->position().xy() : transform()->position().xy();
    const float now = engine::Time::time();
    if (now < lastTimeShooting + shotPause + shotSetPauseSum) {
        engine::Log::Debug("BulletControll Shoot() --- NO SHOOT NOW");
        return;
    }
    directionShoot = {1, 0};
    dist2 = 2;
    if (autoShot2 && !engine::Physics2D::Raycast(freezeFirePoint, directionShoot, 10, targetLayer))
        return;
    StartBurst(true);
    lastTimeShooting = now;
}

void PlayerController::StartBurst(bool room) {
    if (bulletSet > 1) {
        shotSetPauseSum = 0;
        // All shots of the burst start here as separate coroutines, each waiting its index times
        // shotSetPause. The sum is rebuilt from zero on each burst because the fire gate adds it
        // to shotPause.
        for (int k = 0; static_cast<float>(k) < bulletSet; ++k) {
            StartCoroutine(ShotRoutine(k, room));
            shotSetPauseSum += shotSetPause;
        }
    } else {
        StartCoroutine(ShotRoutine(0, room));
    }
}

engine::Routine PlayerController::ShotRoutine(int shot, bool room) {
    const float wait = static_cast<float>(shot) * shotSetPause;
    if (shot > 0) co_await engine::WaitForSeconds{wait};
    if (!room) {
        // The clip is tested after the wait because earlier shots of the same burst may have
        // emptied it. With 2 bullets and a burst of 3, the third shot ends here without pellets or
        // sound.
        if (currentBulletInClip <= 0) {
            co_await engine::WaitForSeconds{0.4f};
            co_return;
        }
        // A shot costs one bullet however many pellets it has. The stored count drops with the
        // clip unless the weapon is unlimited, and listeners get the new clip value.
        --currentBulletInClip;
        if (!nolimitedBullet && PP_BulletsCount() > 0) PP_BulletsCount(PP_BulletsCount() - 1);
        OnSpendBullet.Raise(currentBulletInClip);
    }
    const int pellets = std::max(maxBulletPerShoot, 1);
    for (int n = 0; n < pellets; ++n) StartCoroutine(PelletRoutine(n));
    if (shellFX) {
        if (engine::GameObject* shell = SpawnSystemHelper::GetNextObject(shellFX, true);
            shell && shellPoint) {
            const engine::Vec3 at = shellPoint->position();
            shell->transform()->SetPosition({at.x, at.y, 0});
        }
    }
    SoundManager::PlaySfx(typeItem, itemId, 0);
    if (!room) {
        // Each shot replaces the pending check, so in a fast burst CheckBulletRemain runs only
        // once shotPause has passed without another shot.
        CancelInvoke("CheckBulletRemain");
        Invoke("CheckBulletRemain", shotPause, [this] { CheckBulletRemain(); });
    }
    if (dualShot) Invoke("ShootSecondGun", fireSecondGunDelay, [this] { ShootSecondGun(); });
    co_await engine::WaitForSeconds{0.5f};
    SoundManager::PlaySfx(typeItem, itemId, 2);
}

engine::Routine PlayerController::PelletRoutine(int pellet) {
    // Pellets after the first start up to 0.1 s late, which spreads a shotgun blast over several
    // frames. Each then waits one more frame between the shoot animation and its tracer and hit
    // test.
    if (pellet > 0) co_await engine::WaitForSeconds{engine::Random::Range(0.0f, 0.1f)};
    if (model) model->TryShootNow();
    co_await engine::NextFrame{};
    if (itemId == PlayerProfile::pistolId) accuracy = 0.99f;
    // Spread is added to the direction's y, not to an angle. Accuracy 0.9 gives a half width of
    // 0.05, and the constant shift makes the range -0.06 to 0.04; the pistol's 0.99 gives -0.015
    // to 0.005.
    const float half = (1 - accuracy) / 2;
    const float r = engine::Random::Range(-half, half) - 0.01f;
    engine::Vec2 direction = directionShoot + engine::Vec2{0, r};
    // Taking the absolute value first makes each pellet fly the way the model faces, even when the
    // aim point lies behind it.
    direction.x = std::fabs(direction.x) * static_cast<float>(mainDirectionX);
    StartBullet(direction);
    CheckHitMoreBody(direction, penetration);
    if (reloadPerShoot) StartCoroutine(PumpPause());
}

// Draws the shot only; damage comes from CheckHitMoreBody, which gets the same direction, so
// tracer and hit agree. Without a tracer object the hit test still runs.
void PlayerController::StartBullet(engine::Vec2 direction) {
    const engine::Vec2 right = transform()->right().xy();
    // Rounding can push the dot product just past 1, where acos gives no number, hence the clamp.
    // The cross product then supplies the sign: with right at (1, 0), direction (1, 0.1) gives
    // about -5.7 degrees, so upward is negative.
    const float dot =
        std::clamp(engine::Vec2::Dot(direction.Normalized(), right.Normalized()), -1.0f, 1.0f);
    float degrees = std::acos(dot) * 57.29578f;
    if (direction.x * right.y - direction.y * right.x < 0) degrees = -degrees;
    engine::GameObject* copy = SpawnSystemHelper::GetNextObject(bullet2, true);
    if (!copy) return;
    auto* tracer = copy->GetComponent<Bullet2>();
    copy->transform()->SetPosition({freezeFirePoint.x, freezeFirePoint.y, 0});
    copy->transform()->SetRotation(transform()->rotation());
    if (!tracer) return;
    tracer->speed = 30;
    tracer->dirrection = direction;
    tracer->distance = dist2;
    tracer->angle = degrees;
    tracer->targetPoint = freezeFirePoint + direction.Normalized() * dist2;
    tracer->SetDir();
}

// Finds the first component on the collider's object that can take damage and remembers it. A
// cached entry is used only while its component lives and still sits on this collider's object,
// since a raw collider address can be reused. A failed search is stored with an empty handle, so
// it is repeated next time.
ICanTakeDamage* PlayerController::DamageReceiver(engine::Collider2D* collider) {
    auto found = damageableCache_.find(collider);
    if (found != damageableCache_.end() && found->second.component &&
        found->second.component->gameObject() == collider->gameObject())
        return found->second.receiver;
    CachedReceiver entry;
    for (const auto& component : collider->gameObject()->components()) {
        if (auto* receiver = engine::ComponentCast<ICanTakeDamage>(component.get())) {
            entry = {component.get(), receiver};
            break;
        }
    }
    damageableCache_[collider] = entry;
    return entry.receiver;
}

void PlayerController::CheckHitMoreBody(engine::Vec2 direction, int penetrationCount) {
    using engine::Physics2D;
    using engine::RaycastHit2D;
    std::vector<RaycastHit2D> hits;
    // The sniper needs a target under the pointer, and of several the one with the lowest z wins.
    // A ray from half a unit before the aim point then looks for bodies behind it. With two or
    // more hits the tapped target replaces the first; otherwise it is the only one.
    if (currentGunType == GunType::Sniper) {
        std::vector<RaycastHit2D> under =
            Physics2D::OverlapCircleAll(pointerAtPull_, 0.2f, targetLayer);
        if (under.empty()) return;
        std::stable_sort(under.begin(), under.end(),
                         [](const RaycastHit2D& a, const RaycastHit2D& b) {
                             return a.transform->position().z < b.transform->position().z;
                         });
        const engine::Vec2 start = aimPosTmp - direction.Normalized() * 0.5f;
        std::vector<RaycastHit2D> line = Physics2D::RaycastAll(
            start, direction, ReachFrom(aimPosTmp.x, mainDirectionX), targetLayer);
        if (line.size() >= 2) {
            hits = std::move(line);
            hits[0] = under[0];
        } else {
            hits = {under[0]};
        }
    } else {
        hits = Physics2D::RaycastAll(freezeFirePoint, direction, dist2, targetLayer);
    }
    if (hits.empty()) return;
    const engine::Vec2 origin = hits[0].transform->position().xy();
    engine::Vec2 previous{-5000, -5000};
    int damaged = 0;
    bool onLine = true;
    for (size_t i = 0; i < hits.size(); ++i) {
        const RaycastHit2D& hit = hits[i];
        ICanTakeDamage* receiver = DamageReceiver(hit.collider);
        if (penetrationCount > 0) {
            auto sorting = sortingOrderCache_.find(hit.collider);
            if (sorting == sortingOrderCache_.end())
                sortingOrderCache_[hit.collider] = hit.collider->GetComponent<SortingOrder2D>();
            if (i > 0) {
                const engine::Vec2 offset = hit.transform->position().xy() - origin;
                // For a direction of about unit length the cross product is the distance from the
                // line through the first target. A further body counts only within 0.1 of that
                // line and at least 0.35 to the right of the previous hit, which filters out
                // overlapping bodies.
                const float cross = direction.x * offset.y - direction.y * offset.x;
                onLine = std::fabs(cross) < 0.1f && hit.point.x >= previous.x + 0.35f;
            }
        }
        if (receiver && (onLine || penetrationCount == 0)) {
            // Penetration counts the extra bodies: 0 stops after one damaged target, 2 after
            // three.
            if (damaged > penetrationCount) return;
            const float roll =
                engine::Random::Range(static_cast<float>(minPercentAffect) / 100.0f, 1.0f);
            // The first damaged body takes the full roll; later ones are divided by their place in
            // the hit list, skipped hits included. With damage 100 and a roll of 1, three hits in
            // a row take about 100, 75 and 50.
            const float divisor = damaged == 0 ? 1.0f : static_cast<float>(i + 1) / 1.5f;
            const int damage =
                platform::SaturatingToInt(roll * static_cast<float>(upStepWInfo.damage) / divisor);
            receiver->TakeDamage(static_cast<float>(damage), {0, 0}, hit.point, gameObject(),
                                 BODYPART::NONE, nullptr, WEAPON_EFFECT::NONE);
            ++damaged;
        }
        previous = hit.point;
    }
}

// Fires even if the main shot took the last bullet: a clip of 1 goes to 0 and then -1, which
// ShotRoutine's test still treats as empty.
void PlayerController::ShootSecondGun() {
    --currentBulletInClip;
    const int pellets = std::max(maxBulletPerShoot, 1);
    for (int n = 0; n < pellets; ++n) StartCoroutine(PelletRoutine(n));
    if (soundFire) SoundManager::PlaySfx(soundFire, soundFireVolume, false);
    if (shellSound) SoundManager::PlaySfx(shellSound, shellSoundVolume, false);
}

engine::Routine PlayerController::EmptyClick() {
    SetGunState(GunHandlerState::EMP_CLICK);
    if (SoundManager* sound = SoundManager::Instance.get()) SoundManager::PlaySfx(sound->emptyGun);
    co_await engine::WaitForSeconds{0.4f};
    // A pick-up during the click gave the weapon bullets again.
    if (GunState == GunHandlerState::EMP_CLICK) SetGunState(GunHandlerState::EMPTY);
}

void PlayerController::ArmSwitchAway() {
    // Armed once: clicks while it runs (a held finger clicks every 0.4 s) never put it off.
    if (!IsInvoking("InvokeOverload")) Invoke("InvokeOverload", 0.5f, [this] { InvokeOverload(); });
}

// Passes on the slot of the current weapon, or -1 when there is no profile or itemId is outside
// the weapon list.
void PlayerController::InvokeOverload() {
    int slot = -1;
    if (PlayerProfile::gameData && itemId >= 0 &&
        static_cast<size_t>(itemId) < PlayerProfile::gameData->playerWeapons.size())
        slot = PlayerProfile::gameData->playerWeapons[static_cast<size_t>(itemId)].slotId;
    CharacterManagerBySlot::ChoiceNotEmptySlotWithBullet(slot, false);
}

}  // namespace lastwall
