#pragma once

#include "engine/core/component.h"

namespace engine {
class Camera;
}

namespace lastwall {

// Fits its camera's orthographic size to the screen on the first frame: a wide battle screen
// (aspect above 1.7) keeps the base size, a narrower one shows `sceneWidth` world units across;
// the room camera has its own rule. A screen of height 0 (a minimised window) keeps the size.
class CameraScript : public engine::Component {
public:
    float sceneWidth = 10.204445f;
    float baseOrthographicSize = 3;
    float koeff = 0.55f;
    bool isRoomScene = false;
    // Results kept for inspection.
    float checkSize = 0;
    float unitsPerPixel = 0;
    engine::Camera* _camera = nullptr;

    void Start() override;
    void UpdateStandart();
    void UpdateCameraRoom();
    void SetNewSize();

private:
    float Aspect() const;
};

// Gives the main camera the width the reference resolution shows at `orthographicSize`; needs
// the run's GameMode (none, or a reference height of 0, leaves the camera as it is).
class FixedCamera : public engine::Component {
public:
    float orthographicSize = 3.8f;
    float fixedWidth = 0;

    void Start() override;
};

}  // namespace lastwall
