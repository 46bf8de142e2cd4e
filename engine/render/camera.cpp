/*
 * Converts points between world, viewport and screen space for an orthographic camera, and finds
 * the active cameras. Viewport coordinates run from 0 to 1 across the camera's rectangle, and the
 * screen conversions go through them. Only the camera's position, size and aspect enter the world
 * mapping, not its rotation. Cameras register for their whole lifetime, so lookups filter out
 * inactive ones.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/render/registry.h"

namespace engine {

Camera::Camera() {
    Registry<Camera>::Add(this);
}
Camera::~Camera() {
    Registry<Camera>::Remove(this);
}

float Camera::aspect() const {
    // A positive override wins; otherwise the pixel size decides, with 1 for a rectangle of no
    // height.
    if (aspectOverride_ > 0) return aspectOverride_;
    float h = static_cast<float>(pixelHeight());
    return h > 0 ? static_cast<float>(pixelWidth()) / h : 1;
}

int Camera::pixelWidth() const {
    // Adding 0.5 rounds to the nearest pixel: half of 101 gives 51.
    return static_cast<int>(Screen::width() * rect.width + 0.5f);
}
int Camera::pixelHeight() const {
    return static_cast<int>(Screen::height() * rect.height + 0.5f);
}
Rect Camera::pixelRect() const {
    return {Screen::width() * rect.x, Screen::height() * rect.y, Screen::width() * rect.width,
            Screen::height() * rect.height};
}

// orthographicSize is half the visible height. With size 5 and aspect 2, a point 10 to the right
// of the eye lands at x = 1. The z returned is the depth from the eye.
Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 eye = transform()->position();
    float halfHeight = orthographicSize;
    float halfWidth = orthographicSize * aspect();
    return {(world.x - eye.x) / (2 * halfWidth) + 0.5f, (world.y - eye.y) / (2 * halfHeight) + 0.5f,
            world.z - eye.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    Vec3 eye = transform()->position();
    float halfHeight = orthographicSize;
    float halfWidth = orthographicSize * aspect();
    return {eye.x + (viewport.x - 0.5f) * 2 * halfWidth,
            eye.y + (viewport.y - 0.5f) * 2 * halfHeight, eye.z + viewport.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    Rect px = pixelRect();
    return {px.x + viewport.x * px.width, px.y + viewport.y * px.height, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    Rect px = pixelRect();
    // A rectangle without width or height gives 0 rather than a division by zero.
    return {px.width > 0 ? (screen.x - px.x) / px.width : 0,
            px.height > 0 ? (screen.y - px.y) / px.height : 0, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Returns the first match in registry order, or null, so callers must check.
Camera* Camera::main() {
    for (Camera* c : Registry<Camera>::All())
        if (c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry<Camera>::All())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Lowest depth first; the stable sort keeps cameras of equal depth in registry order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace engine
