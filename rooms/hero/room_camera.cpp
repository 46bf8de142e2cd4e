// The room camera, driven by the hero component: the opening fly-over, the pan by touch or
// mouse with inertia inside bounds, and the edge push while the hero is dragged.
#include <algorithm>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "rooms/hero/room_player.h"
#include "rooms/ui/room_menu_manager.h"

namespace lastwall {

namespace {
constexpr const char* kPrefix = "RoomPlayer::Camera:: ";

// bounds.x is the lower limit and bounds.y the upper one, so a pair must be ordered before it gets
// here.
float Clamp(float v, engine::Vec2 bounds) {
    if (v < bounds.x) return bounds.x;
    if (v > bounds.y) return bounds.y;
    return v;
}
}  // namespace

void RoomPlayer::MoveCameraOnStartToPoint(engine::Vec3 start, engine::Vec3 endTmp,
                                          engine::Vec3 player, float duration) {
    engine::Log::Debug(kPrefix, "MoveCameraOnStartToPoint start=", start.x, ",", start.y,
                       " end=", endTmp.x, ",", endTmp.y);
    isLockMovePlayer = true;
    startCameraPoint = endTmp;
    endCameraPoint = start;
    playerCameraPoint = player;
    // Kept ordered, whichever side of 0 the board lies.
    movementBoundsY = {std::min(-0.1f, start.y * 1.84f), std::max(-0.1f, start.y * 1.84f)};
    // The horizontal range is symmetric around 0: start.x 2 with endTmp.x -4 gives -4 to 4, while
    // endTmp.x 6 gives -2 to 2.
    const float m = (endTmp.x < 0 && endTmp.x < start.x) ? endTmp.x : start.x;
    movementBoundsX = {std::min(m, -m), std::max(m, -m)};
    // Higher boards are viewed from further up: a start.y of 5 becomes 8. The flight sets
    // positions directly, so the bounds don't cut it.
    if (start.y > 2) endCameraPoint = {start.x, start.y * 1.2f + 2, start.z};
    engine::Log::Debug(kPrefix, "end=", endCameraPoint.x, ",", endCameraPoint.y,
                       " boundsX=", movementBoundsX.x, "..", movementBoundsX.y,
                       " boundsY=", movementBoundsY.x, "..", movementBoundsY.y);
    SetCameraPosition(startCameraPoint);
    StartCoroutine(MoveCameraToBackPoint(duration));
}

engine::Routine RoomPlayer::MoveCameraToBackPoint(float duration) {
    engine::Log::Debug(kPrefix, "MoveCameraToBackPoint");
    co_await engine::WaitForSeconds{1};
    moveTimeElapsed = 0;
    cameraMoveDuration = duration;
    isMovingToPoint = true;
    co_await engine::WaitForSeconds{duration};
    co_await engine::WaitForSeconds{0.5f};
    engine::Log::Debug(kPrefix, "MoveCameraToBackPoint back");
    // Swapped only after the pause, when the first leg has had time to finish; a swap in
    // mid-flight would make the camera jump.
    std::swap(startCameraPoint, endCameraPoint);
    isMovingToPoint = true;
    // The way back reuses cameraMoveDuration. That works because the lock keeps Update from
    // reaching MoveCamera, which overwrites it with 0.3.
    moveTimeElapsed = 0;
    co_await engine::WaitForSeconds{duration};
    engine::Log::Debug(kPrefix, "MoveCameraToBackPoint done");
    isLockMovePlayer = false;
    if (RoomMenuManager::Instance) RoomMenuManager::Instance->ShowUI("");
}

void RoomPlayer::SetCameraPosition(engine::Vec3 point) {
    if (mainCamera) mainCamera->transform()->SetPosition(point);
}

void RoomPlayer::MoveCamera(engine::Vec3 delta) {
    cameraMoveDuration = 0.3f;
    if (!mainCamera) return;
    const engine::Vec3 p = mainCamera->transform()->position();
    mainCamera->transform()->SetPosition({Clamp(p.x + delta.x, movementBoundsX),
                                          Clamp(p.y + delta.y, movementBoundsY), p.z + delta.z});
}

void RoomPlayer::SmoothMoveCamera() {
    moveTimeElapsed += engine::Time::deltaTime();
    // A fly-over of no length is at its end at once.
    const float t = cameraMoveDuration > 0 ? moveTimeElapsed / cameraMoveDuration : 1;
    // Cut to 0..1 after the curve, so neither a late last frame nor a curve that overshoots
    // carries the camera past its end point.
    const float a = engine::Clamp01(moveCurve.Evaluate(t));
    SetCameraPosition(startCameraPoint + (endCameraPoint - startCameraPoint) * a);
    if (t >= 1) isMovingToPoint = false;
}

void RoomPlayer::FollowObjectIfNearEdge() {
    if (!mainCamera) return;
    const engine::Vec3 at = mainCamera->WorldToScreenPoint(transform()->position());
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const bool nearX = at.x < screenEdgeBuffer.x || at.x > width - screenEdgeBuffer.x;
    const bool nearY = at.y < screenEdgeBuffer.y || at.y > height - screenEdgeBuffer.y;
    if (!nearX && !nearY) {
        // Away from the edges the push stops at once instead of gliding out.
        targetVelocity = {};
        return;
    }
    // On a screen 1000 wide with a buffer of 100, x = 50 pushes left and x = 950 right. In a
    // corner both axes push at full speed.
    const engine::Vec3 direction{nearX ? (at.x < width / 2 ? -1.0f : 1.0f) : 0.0f,
                                 nearY ? (at.y < height / 2 ? -1.0f : 1.0f) : 0.0f, 0};
    targetVelocity = direction * (movementSpeed * engine::Time::deltaTime());
}

void RoomPlayer::PanCamera() {
    const float dt = engine::Time::deltaTime();
    // One pointer: the first touch when any (the engine also reports it as the mouse).
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began) {
            isTouching = true;
            targetVelocity = {};
        } else if (touch.phase == engine::TouchPhase::Moved && isTouching && !isDragging) {
            // Negated so the board follows the finger. The result is a step for one frame, already
            // scaled by time, which MoveCamera adds as it is.
            targetVelocity = engine::Vec3{-touch.deltaPosition.x, -touch.deltaPosition.y, 0} *
                             (movementSpeed * dt);
        } else if (touch.phase == engine::TouchPhase::Ended ||
                   touch.phase == engine::TouchPhase::Canceled) {
            isTouching = false;
        }
        // Leaves before the mouse code, which would otherwise handle the same finger a second
        // time.
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        isTouching = true;
        targetVelocity = {};
    } else if (engine::Input::GetMouseButton(0) && isTouching && !isDragging) {
        targetVelocity = engine::Vec3{-engine::Input::GetAxis("Mouse X"),
                                      -engine::Input::GetAxis("Mouse Y"), 0} *
                         (movementSpeed * dt);
    }
    if (engine::Input::GetMouseButtonUp(0)) isTouching = false;
}

void RoomPlayer::Update() {
    // Tested before the lock, because the opening flight runs while the hero is locked.
    if (isMovingToPoint) {
        SmoothMoveCamera();
        return;
    }
    if (isLockMovePlayer) return;
    PanCamera();
    // Comes after PanCamera so that the edge push sets the final velocity during a drag.
    if (isDragging) FollowObjectIfNearEdge();
    // Inertia once nothing is held: a smoothStopSpeed of 5 at 0.02 seconds a frame keeps 90 % of
    // the velocity. The clamp stops a long frame from reversing the direction.
    if (!isTouching && !isDragging)
        targetVelocity =
            targetVelocity * (1 - engine::Clamp01(smoothStopSpeed * engine::Time::deltaTime()));
    if (!isMovingToPoint) MoveCamera(targetVelocity);
}

}  // namespace lastwall
