#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// An orthographic camera looking down the z axis at its object's position. World units map
// to the screen by `orthographicSize` (half the view's height); the width follows the aspect.
// Screen points are pixels with the origin at the bottom left; viewport points run 0..1.
class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, Nothing };

    Camera();
    ~Camera() override;

    float orthographicSize = 5;
    // Drawn in rising depth; the UI camera usually draws after the main one.
    float depth = 0;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    ClearFlags clearFlags = ClearFlags::SolidColor;
    // Layers (bit per object layer) this camera draws.
    unsigned cullingMask = ~0u;
    // Part of the screen the camera draws into, in viewport units.
    Rect rect{0, 0, 1, 1};

    // Width over height of the camera's part of the screen, unless set with SetAspect.
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_ = 0; }
    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // z of the answer is the camera's z plus the given z (the distance in front of it).
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    // The first enabled camera tagged "MainCamera", else none.
    static Camera* main();
    // Enabled cameras in drawing order (rising depth).
    static std::vector<Camera*> allCameras();

private:
    float aspectOverride_ = 0;
};

}  // namespace engine
