/*
 * Turns presses and drags on the field into shots and movement of the battle's current hero. The
 * mouse handlers lead to PressDown, Drag and PressUp, and the first two meet in MovePoint, which
 * aims, fires and schedules the move. Battle events change gpState, which gates both of them. The
 * hero is looked up through GameManager at each use, since a weapon switch replaces it.
 */
#include "battle/hero/moving_player_btn_ui.h"

#include "battle/hero/player_controller.h"
#include "battle/state/battle_services.h"
#include "battle/state/game_manager.h"
#include "core/profile/player_profile.h"
#include "core/settings/plr_remote_settings.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace lastwall {

namespace {
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

float MovingPlayerBtnUI::ScreenAspectRatio(float height) {
    if (height <= 576) return -70;
    if (height > 1178) return -140;
    // Linear between the two limits: height 576 gives -70, and 877 gives -70 - 70 * 301 / 603,
    // about -105. The target therefore lies further below the finger on taller screens.
    return -70 - 70 * (height - 576) / 603;
}

void MovingPlayerBtnUI::Awake() {
    if (aimTarget) aimTarget->gameObject()->SetActive(false);
}

void MovingPlayerBtnUI::Start() {
    ScreenAspectRatioParameter = ScreenAspectRatio(static_cast<float>(engine::Screen::height()));
}

void MovingPlayerBtnUI::OnEnable() {
    if (GameManager* battle = GameManager::Instance.get()) battle->AddListener(this);
}

void MovingPlayerBtnUI::OnDisable() {
    if (GameManager* battle = GameManager::Instance.get()) battle->RemoveListener(this);
    // A disable in the middle of a press may never be followed by a release, so the hold flags are
    // cleared here as well.
    isHoldedButton = false;
    islongHoldButton = false;
}

void MovingPlayerBtnUI::HideHelpers() {
    SetShown(HelperTouch_Aim, false);
    SetShown(HelperMove_Aim, false);
}

void MovingPlayerBtnUI::PressDown() {
    // Further presses do not restart a pending timer, so the hints go helperDelay seconds after
    // the first one.
    if (!IsInvoking("HideHelpers")) Invoke("HideHelpers", helperDelay, [this] { HideHelpers(); });
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    inputMousePosWorld = camera->ScreenToWorldPoint(engine::Input::mousePosition()).xy();
    GameManager* battle = GameManager::Instance.get();
    // The tap belongs to the fresh drop under it.
    if (battle && battle->checkZoneDontShoot &&
        engine::Vec2::Distance(inputMousePosWorld, battle->dontShootItemPosition.xy()) < 0.3f)
        return;
    if (gpState != GAMEPLAYSTATE::CAN_SHOOT) return;
    if (BattleServices::IsFirstBattleLesson() && aimTarget)
        aimTarget->gameObject()->SetActive(true);
    MovePoint();
}

void MovingPlayerBtnUI::MovePoint() {
    isHoldedButton = true;
    PlrRemoteSettings::accurateShotToAimPoint = true;
    GameManager* battle = GameManager::Instance.get();
    PlayerController* hero = battle ? battle->Player : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!hero || !camera) return;
    const engine::Vec2 pointer = engine::Input::mousePosition().xy();
    // A hero without a fire point is aimed from its own position.
    const engine::Vec2 muzzle =
        hero->firePoint ? hero->firePoint->position().xy() : hero->transform()->position().xy();
    engine::Vec2 aimScreen{pointer.x,
                           pointer.y + static_cast<float>(PlrRemoteSettings::offsetTargetPointY)};
    // Keeps the aim at least half a unit to the right of the muzzle, so a tap on or behind the
    // hero still fires forward. With the muzzle at x = -6, a press at -7 is below -5.5 and the aim
    // moves to -5.5.
    if (inputMousePosWorld.x < muzzle.x + 0.5f)
        aimScreen.x = camera->WorldToScreenPoint({muzzle.x + 0.5f, muzzle.y, 0}).x;
    const engine::Vec2 aim = camera->ScreenToWorldPoint({aimScreen.x, aimScreen.y, 0}).xy();
    if (aimTarget) aimTarget->SetPosition({aim.x, aim.y, aimTarget->position().z});
    hero->Shoot(aim.x, aim.y);
    // Under joystick control a touch only aims and fires; movement comes from elsewhere.
    if (PlayerProfile::gameData && PlayerProfile::IsControlByJoystick()) return;
    const engine::Vec2 target{pointer.x, pointer.y + ScreenAspectRatioParameter};
    // The target is captured by value, but the hero is fetched again when the call runs, because
    // the shown model may have changed or gone by then.
    Invoke("Move", 0.01f, [target] {
        GameManager* live = GameManager::Instance.get();
        if (PlayerController* player = live ? live->Player : nullptr) player->Move(target);
    });
}

void MovingPlayerBtnUI::PressUp() {
    isHoldedButton = false;
    islongHoldButton = false;
    // Restarts the countdown, so the marker stays half a second after the latest release.
    CancelInvoke("HideAim");
    Invoke("HideAim", 0.5f, [this] { HideAim(); });
}

void MovingPlayerBtnUI::Drag() {
    if (gpState != GAMEPLAYSTATE::CAN_SHOOT) return;
    MovePoint();
    isHoldedButton = true;
}

void MovingPlayerBtnUI::StartHoldTouch() {
    if (isHoldedButton) islongHoldButton = true;
}

void MovingPlayerBtnUI::HideAim() {
    if (aimTarget) aimTarget->gameObject()->SetActive(false);
}

void MovingPlayerBtnUI::OnMouseDown() {
    pressTime_ = engine::Time::time();
    PressDown();
}

void MovingPlayerBtnUI::OnMouseDrag() {
    Drag();
    // Tested after Drag, because StartHoldTouch needs isHoldedButton, which Drag sets. A press at
    // 10.0 s becomes long at the first drag from 10.5 s on; while shooting is barred the flag
    // stays false and the test simply repeats.
    if (!islongHoldButton && engine::Time::time() - pressTime_ >= kLongHold) StartHoldTouch();
}

void MovingPlayerBtnUI::OnMouseUp() {
    PressUp();
}

}  // namespace lastwall
