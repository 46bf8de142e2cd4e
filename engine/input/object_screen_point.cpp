/*
 * Chooses a tap point by what the object carries: a UI rectangle comes first, then a renderer,
 * then a collider, and the last two are projected through the main camera.
 */
#include "engine/input/object_screen_point.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/rect_transform.h"

namespace engine {

std::optional<Vec2> ObjectScreenPoint(const GameObject& object) {
    if (object.GetComponent<RectTransform>()) return ScreenCentreOf(object);
    std::optional<Bounds> box;
    // The collider is looked at only when there is no renderer.
    if (const auto* renderer = object.GetComponent<Renderer>())
        box = renderer->bounds();
    else if (const auto* collider = object.GetComponent<Collider2D>())
        box = collider->bounds();
    const Camera* camera = Camera::main();
    if (!box || !camera) return std::nullopt;
    const Vec3 screen = camera->WorldToScreenPoint(box->center);
    return Vec2{screen.x, screen.y};
}

}  // namespace engine
