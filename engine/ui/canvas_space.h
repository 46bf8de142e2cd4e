#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/camera_view.h"

namespace engine {

class Canvas;
class Camera;
class GameObject;

// How a canvas's world space meets the screen: an overlay canvas's world units are screen
// pixels (origin bottom left); the others go through their camera.
class CanvasSpace {
public:
    // For the canvas at the top of `canvas`'s tree.
    static CanvasSpace For(const Canvas& canvas);

    // Screen pixels with the origin at the top left (drawing).
    Vec2 ToScreen(Vec3 world) const;
    // A screen point (origin bottom left, as Input gives it) on the canvas's plane.
    Vec3 ScreenToWorld(Vec2 screen) const;
    Camera* camera() const { return camera_; }

private:
    Camera* camera_ = nullptr;
    std::optional<CameraView> view_;
    float screenHeight_ = 0;
};

// The screen point (origin bottom left) at the centre of a UI object's rectangle; none when it
// has no rectangle or no canvas above it.
std::optional<Vec2> ScreenCentreOf(const GameObject& object);

}  // namespace engine
