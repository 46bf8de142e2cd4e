// The hero's movement: gliding along its line on the wall towards a touched height, or driven by
// the on-screen joystick (on the line, or freely when horizontal movement is unlocked).
#include <cmath>

#include "battle/hero/dynamic_joystick.h"
#include "battle/hero/player_controller.h"
#include "battle/hero/unit_model.h"
#include "core/profile/player_profile.h"
#include "core/settings/plr_remote_settings.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace lastwall {

// Fixes the line once, from where the model stands at the first call; later calls keep it, so
// walking never shifts the end points. A start at (2, 1) with the default localPointB gives pointB
// (1, -2).
void PlayerController::InitPositionLine() {
    if (initedPosition) return;
    initedPosition = true;
    pointA = transform()->position().xy();
    pointB = pointA + localPointB;
}

// Turns a height into a share of the line: 0 at pointA, 1 at pointB, clamped beyond them. From y 1
// down to y -2, a height of -0.5 gives 0.5. A level line returns 0 to avoid dividing by zero.
float PlayerController::PercentOfHeight(float y) const {
    if (pointB.y == pointA.y) return 0;
    return engine::Clamp01((y - pointA.y) / (pointB.y - pointA.y));
}

void PlayerController::PlaceOnLine() {
    const engine::Vec2 at = pointA + (pointB - pointA) * engine::Clamp01(movePercent);
    transform()->SetPosition({at.x, at.y, 0});
}

void PlayerController::ForceMoveToNewPostion() {
    InitPositionLine();
    PlaceOnLine();
}

// Only sets the target; MoveEveryFrame does the gliding. Outside accurate aiming shots fly level,
// so offsetWithGun.y comes off the touched height first.
void PlayerController::Move(engine::Vec2 screenPoint) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    float y = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}).y;
    if (!PlrRemoteSettings::accurateShotToAimPoint) y -= offsetWithGun.y;
    targetPercent = PercentOfHeight(y);
    if (model && model->state != UnitBodyState::Walking) model->TryMoveNow(1);
}

void PlayerController::MoveEveryFrame() {
    const bool joystickMode = UsesJoystick();
    bool free = false;
    if (joystickMode) {
        engine::Vec2 direction;
        if (_joystick) direction = {_joystick->Horizontal(), _joystick->Vertical()};
        // The keys are read only while the stick rests at exactly zero, so it takes precedence
        // over them.
        if (direction.x == 0 && direction.y == 0) {
            using engine::Input;
            using engine::KeyCode;
            if (Input::GetKey(KeyCode::A)) direction.x = -1;
            if (Input::GetKey(KeyCode::D)) direction.x = 1;
            if (Input::GetKey(KeyCode::W)) direction.y = 1;
            if (Input::GetKey(KeyCode::S)) direction.y = -1;
        }
        if (direction.Length() > 0.1f) {
            if (PlayerProfile::isUnlockHorizontalMove) {
                free = true;
                MoveFree(direction.Normalized());
                // Facing changes only in free movement. The scale mirrors the model, while
                // mainDirectionX turns the pellets, so both must change together; purely vertical
                // input keeps the last facing.
                if (direction.x > 0) {
                    transform()->SetLocalScale({1, 1, 1});
                    mainDirectionX = 1;
                } else if (direction.x < 0) {
                    transform()->SetLocalScale({-1, 1, 1});
                    mainDirectionX = -1;
                }
            } else {
                MoveOnLine(direction);
            }
        } else if (model && model->state != UnitBodyState::Idle) {
            model->TryMoveNow(0);
        }
    } else {
        PlayerProfile::isUnlockHorizontalMove = false;
    }
    // Free movement has already placed the model; going on would snap it back to the line.
    if (free) return;
    // Closes a share of the remaining gap each frame: at speed 10, a 0.02 s frame covers a fifth.
    // The clamp keeps a long frame from overshooting the target.
    movePercent +=
        (targetPercent - movePercent) * engine::Clamp01(moveSpeed * engine::Time::deltaTime());
    if (std::fabs(movePercent - targetPercent) < 0.01f && model &&
        model->state != UnitBodyState::Idle)
        model->TryMoveNow(0);
    PlaceOnLine();
}

void PlayerController::MoveOnLine(engine::Vec2 direction) {
    const float length = direction.Length();
    // Diagonal keys (1, 1) have length 1.41 and are cut to a vertical part of 0.71; a half-pushed
    // stick keeps its smaller value and moves the target more slowly.
    const float dy = length > 1 ? direction.y / length : direction.y;
    const float y = transform()->position().y +
                    dy * PlrRemoteSettings::joystickMoveSpeed * engine::Time::deltaTime();
    targetPercent = PercentOfHeight(y);
    if (model && model->state != UnitBodyState::Walking) model->TryMoveNow(1);
}

void PlayerController::MoveFree(engine::Vec2 direction) {
    if (direction.Length() > 1) direction = direction.Normalized();
    const engine::Vec3 at = transform()->position();
    const engine::Vec2 step =
        direction * (PlrRemoteSettings::joystickMoveFreeSpeed * engine::Time::deltaTime());
    const float x = std::clamp(at.x + step.x, -horizontalLimit, horizontalLimit);
    const float y = std::clamp(at.y + step.y, -verticalLimit, verticalLimit);
    transform()->SetPosition({x, y, 0});
    if (model && model->state != UnitBodyState::Walking) model->TryMoveNow(1);
}

}  // namespace lastwall
