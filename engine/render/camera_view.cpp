/*
 * Works out, once per view, the offsets, scale and world limits that the inline ToScreen and
 * Overlaps read. A camera that moves or resizes later needs a new view.
 */
#include "engine/render/camera_view.h"

#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

CameraView::CameraView(const Camera& camera)
    : CameraView(camera.transform()->position().xy(), camera.orthographicSize, camera.aspect(),
                 camera.pixelRect(), Screen::height()) {}

CameraView::CameraView(Vec2 eye, float orthographicSize, float aspect, Rect pixelRect,
                       int screenHeight)
    : eye_(eye) {
    // A rect 600 pixels high at size 5 gives 600 / 10 = 60 pixels a unit. A size of 0 or less
    // would divide by zero, so the scale falls back to 1.
    scale_ = orthographicSize > 0 ? pixelRect.height / (2 * orthographicSize) : 1;
    offsetX_ = pixelRect.x + pixelRect.width * 0.5f;
    // Screen pixels run downwards from the top; the pixel rect is measured from the bottom.
    offsetY_ = static_cast<float>(screenHeight) - (pixelRect.y + pixelRect.height * 0.5f);
    float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect;
    left_ = eye.x - halfWidth;
    right_ = eye.x + halfWidth;
    bottom_ = eye.y - halfHeight;
    top_ = eye.y + halfHeight;
    // The clip's y is its top edge: on a 600 pixel screen, a rect with y 0 and height 300 gives
    // 600 - 0 - 300 = 300.
    clip_ = {true, static_cast<int>(pixelRect.x),
             static_cast<int>(static_cast<float>(screenHeight) - pixelRect.y - pixelRect.height),
             static_cast<int>(pixelRect.width), static_cast<int>(pixelRect.height)};
}

}  // namespace engine
