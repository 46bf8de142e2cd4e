/*
 * Maps points between a canvas's world space and the screen, through the canvas's event camera
 * when it has one and by plain arithmetic when it has none. The camera and screen height are
 * captured once in For, so a CanvasSpace describes the moment it was made.
 */
#include "engine/ui/canvas_space.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

CanvasSpace CanvasSpace::For(const Canvas& canvas) {
    CanvasSpace space;
    space.screenHeight_ = static_cast<float>(Screen::height());
    space.camera_ = canvas.eventCamera();
    if (space.camera_) space.view_.emplace(*space.camera_);
    return space;
}

Vec2 CanvasSpace::ToScreen(Vec3 world) const {
    if (view_) return view_->ToScreen(world);
    return {world.x, screenHeight_ - world.y};
}

Vec3 CanvasSpace::ScreenToWorld(Vec2 screen) const {
    if (camera_) return camera_->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {screen.x, screen.y, 0};
}

std::optional<Vec2> ScreenCentreOf(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    const auto* canvas = object.GetComponentInParent<Canvas>();
    if (!rect || !canvas) return std::nullopt;
    const auto corners = rect->GetWorldCorners();
    const Vec2 top = CanvasSpace::For(*canvas).ToScreen((corners[0] + corners[2]) * 0.5f);
    // ToScreen measures y from the top, so it is flipped back here: on a screen 1080 high, 200
    // becomes 880.
    return Vec2{top.x, static_cast<float>(Screen::height()) - top.y};
}

}  // namespace engine
