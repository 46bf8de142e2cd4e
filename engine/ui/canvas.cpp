/*
 * Works out where a canvas stands among nested canvases and fits root canvases to the screen.
 * Scale and camera come from the outermost canvas, while drawing order comes from the nearest one
 * with overrideSorting. Nothing is cached: each call walks up the tree, so reparenting takes
 * effect at once.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/registry.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Canvas::Canvas() {
    Registry<Canvas>::Add(this);
}
Canvas::~Canvas() {
    Registry<Canvas>::Remove(this);
}

Canvas* Canvas::parentCanvas() const {
    Transform* parent = transform()->parent();
    // The search starts at the parent object, so a canvas does not find itself.
    return parent ? parent->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

bool Canvas::isRootCanvas() const {
    // Looks at the tree alone; overrideSorting plays no part.
    return parentCanvas() == nullptr;
}

const Canvas* Canvas::drawingRoot() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        const Canvas* parent = c->parentCanvas();
        if (!parent) return c;
        c = parent;
    }
    return c;
}

float Canvas::scaleFactor() const {
    const Canvas* root = this;
    while (const Canvas* p = root->parentCanvas()) root = p;
    if (root->renderMode == RenderMode::WorldSpace) return 1;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (root->referenceResolution.x <= 0 || root->referenceResolution.y <= 0 || w <= 0 || h <= 0)
        return 1;
    float logW = std::log2(w / root->referenceResolution.x);
    float logH = std::log2(h / root->referenceResolution.y);
    // Blends the logarithms, so the scales mix by ratio. For a 2560x720 screen and a 1280x720
    // reference, 0 gives 2, 1 gives 1, and 0.5 gives about 1.41.
    return std::pow(2.0f, logW + (logH - logW) * root->matchWidthOrHeight);
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = this;
    while (const Canvas* p = root->parentCanvas()) root = p;
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (root->worldCamera) return root->worldCamera;
    return Camera::main();
}

void Canvas::FitToScreen() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rect = EnsureRectTransform(gameObject());
    float scale = scaleFactor();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    Vec2 size{w / scale, h / scale};
    Camera* camera = eventCamera();
    if (renderMode == RenderMode::ScreenSpaceCamera && camera) {
        // orthographicSize is half the visible height: 5 on a 720 pixel screen makes 10 / 720
        // world units per pixel.
        float worldPerPixel = 2 * camera->orthographicSize / std::max(h, 1.0f);
        Vec3 eye = camera->transform()->position();
        float s = scale * worldPerPixel;
        rect->DriveAsRoot({eye.x, eye.y, eye.z + 10}, {s, s, s}, size);
    } else {
        // A camera canvas that finds no camera is placed like an overlay, in screen pixels.
        rect->DriveAsRoot({w * 0.5f, h * 0.5f, 0}, {scale, scale, scale}, size);
    }
}

}  // namespace engine
