#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class Camera;

// One camera's mapping from world points to screen pixels (origin top left), fixed for a frame
// so that each renderer pays a few multiplications per corner.
class CameraView {
public:
    explicit CameraView(const Camera& camera);
    CameraView(Vec2 eye, float orthographicSize, float aspect, Rect pixelRect, int screenHeight);

    Vec2 ToScreen(Vec3 world) const {
        return {offsetX_ + (world.x - eye_.x) * scale_, offsetY_ - (world.y - eye_.y) * scale_};
    }
    // Screen pixels per world unit.
    float pixelsPerUnit() const { return scale_; }
    // The view in world units: min x, min y, max x, max y.
    bool Overlaps(float minX, float minY, float maxX, float maxY) const {
        return maxX >= left_ && minX <= right_ && maxY >= bottom_ && minY <= top_;
    }
    ClipRect clip() const { return clip_; }

private:
    Vec2 eye_;
    float scale_, offsetX_, offsetY_;
    float left_, right_, bottom_, top_;
    ClipRect clip_;
};

}  // namespace engine
