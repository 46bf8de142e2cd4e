/*
 * Sets orthographic camera sizes once, in Start, so a later change of screen size is not followed.
 * CameraScript picks a rule by aspect ratio and, for narrower screens, sets koeff before
 * SetNewSize uses it; FixedCamera instead works on the main camera from the run's reference
 * resolution.
 */
#include "battle/state/camera_fit.h"

#include "core/shell/game_mode.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace lastwall {

float CameraScript::Aspect() const {
    return static_cast<float>(engine::Screen::width()) /
           static_cast<float>(engine::Screen::height());
}

void CameraScript::Start() {
    koeff = 0.55f;
    if (!_camera) _camera = gameObject()->GetComponent<engine::Camera>();
    if (!_camera) return;
    if (engine::Screen::height() <= 0 || engine::Screen::width() <= 0) {
        engine::Log::Warning("CameraScript:: the screen has no size; the camera keeps its own");
        return;
    }
    if (isRoomScene)
        UpdateCameraRoom();
    else
        UpdateStandart();
}

void CameraScript::UpdateStandart() {
    checkSize = Aspect();
    if (checkSize > 1.7f) {
        _camera->orthographicSize = baseOrthographicSize;
        return;
    }
    koeff = 0.55f;
    SetNewSize();
}

void CameraScript::UpdateCameraRoom() {
    const float aspect = Aspect();
    // Aspects from 1.4 to 1.7 inclusive match neither branch and keep the camera's current size.
    if (aspect < 1.4f) {
        koeff = 0.65f;
        SetNewSize();
    } else if (aspect > 1.7f) {
        _camera->orthographicSize = 4;
    }
}

void CameraScript::SetNewSize() {
    // The size works out as koeff * sceneWidth * height / width: on a 4:3 screen with koeff 0.55,
    // 0.55 * 10.204445 * 0.75 is about 4.21.
    unitsPerPixel = sceneWidth / static_cast<float>(engine::Screen::width());
    _camera->orthographicSize =
        koeff * unitsPerPixel * static_cast<float>(engine::Screen::height());
}

void FixedCamera::Start() {
    GameMode* mode = GameMode::Instance.get();
    engine::Camera* camera = engine::Camera::main();
    if (!mode || !camera) return;
    if (mode->resolution.y <= 0 || engine::Screen::height() <= 0) {
        engine::Log::Warning("FixedCamera:: a reference or screen height of 0; the camera keeps ",
                             "its size");
        return;
    }
    // This is half the visible width. A 16:9 reference at size 3.8 gives about 6.76, and a 4:3
    // camera then needs size 5.07 to show the same width.
    fixedWidth = orthographicSize * (mode->resolution.x / mode->resolution.y);
    camera->orthographicSize = fixedWidth / camera->aspect();
}

}  // namespace lastwall
