/*
 * Eases the camera towards a stored target every frame and lets a sideways drag move that target,
 * not the camera itself. The first-frame routine takes the target from the camera's position and
 * then sets allowWorking, before which Update does nothing. Drag runs only in the Playing state; a
 * press must first pass the room, UI and collider tests, and each later frame recomputes the
 * target from where the press began.
 */
#include "battle/state/camera_controller.h"

#include <algorithm>

#include "battle/state/game_manager.h"
#include "battle/state/room_state_holder.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_handlers.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace lastwall {

namespace {
// The finger that drives the pointer, or -1 for the mouse.
int PointerId() {
    return engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).fingerId : -1;
}

bool HasPressHandler(engine::GameObject* object) {
    // Disabled or inactive handlers do not count, so a press over them can still start a drag.
    for (const auto& component : object->components())
        if (engine::ComponentCast<engine::IMouseHandler>(component.get()) &&
            component->isActiveAndEnabled())
            return true;
    return false;
}
}  // namespace

GameState CameraController::GetState() {
    if (GameManager* battle = GameManager::Instance.get()) return battle->State();
    if (RoomStateHolder* room = RoomStateHolder::Instance.get()) return room->GetState();
    return GameState::None;
}

float CameraController::CameraHalfWidth() const {
    const engine::Camera* camera = engine::Camera::main();
    const int height = engine::Screen::height();
    if (!camera || height <= 0) return 0;
    // The orthographic size is half the view's height, so the aspect ratio turns it into half the
    // width: size 3 on 1920x1080 gives about 5.33.
    return camera->orthographicSize * static_cast<float>(engine::Screen::width()) /
           static_cast<float>(height);
}

float CameraController::ClampX(float x) const {
    const float half = CameraHalfWidth();
    if (x < limitLeft + half) return limitLeft + half;
    if (x > limitRight - half) return limitRight - half;
    return x;
}

void CameraController::Start() {
    StartCoroutine(FirstFrame());
}

engine::Routine CameraController::FirstFrame() {
    co_await engine::NextFrame{};
    const engine::Vec3 position = transform()->localPosition();
    beginCamreaPosX = position.x;
    // Replaces the default target, so the first easing step starts from the camera's placed
    // position instead of pulling it towards x = -1.
    target = position;
    allowWorking = true;
    target.x = ClampX(target.x);
}

void CameraController::Update() {
    if (!allowWorking) return;
    // Capped at 1 so a large moveSpeed lands on the target instead of overshooting. With moveSpeed
    // 2 and a fixed step of 0.02, each frame covers 4% of the remaining distance.
    const float k = std::clamp(moveSpeed * engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
    const engine::Vec3 position = transform()->localPosition();
    transform()->SetLocalPosition(position + (target - position) * k);
    if (GetState() == GameState::Playing) Drag();
}

void CameraController::Drag() {
    const engine::Vec3 position = transform()->localPosition();
    const float pointerX = engine::Input::mousePosition().x;
    if (isDragging) {
        // The second test also ends a drag whose release frame was never seen here.
        if (engine::Input::GetMouseButtonUp(0) || !engine::Input::GetMouseButton(0)) {
            isDragging = false;
            return;
        }
        // Measured from the press, not the previous frame, so rounding does not build up. With
        // distanceScale 1, a pointer 100 pixels left of the press puts the target 1 unit right of
        // the starting position.
        target = {ClampX(beginCamreaPosX + distanceScale * (beginX - pointerX) * 0.01f), position.y,
                  position.z};
    } else if (engine::Input::GetMouseButtonDown(0) && PressIsFree()) {
        isDragging = true;
        beginX = pointerX;
        // Uses the camera's actual position, which may still be easing, so a new drag continues
        // from what is on screen.
        beginCamreaPosX = position.x;
    }
}

bool CameraController::PressIsFree() const {
    if (limitRight - limitLeft <= 2 * CameraHalfWidth()) return false;
    if (engine::EventSystem* ui = engine::EventSystem::current();
        ui && ui->IsPressTakenByUi(PointerId()))
        return false;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vec3 pointer = engine::Input::mousePosition();
    const engine::Vec2 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0}).xy();
    for (const engine::RaycastHit2D& hit : engine::Physics2D::OverlapPointAll(world))
        if (hit.collider && HasPressHandler(hit.collider->gameObject())) return false;
    return true;
}

}  // namespace lastwall
