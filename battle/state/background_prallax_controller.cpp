/*
 * Shifts background layers by the camera's movement since the previous late update, scaled for
 * each layer. Awake records the first camera position and Start measures the sprites, so both must
 * run before LateUpdate uses those values.
 */
#include "battle/state/background_prallax_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace lastwall {

void BackgroundPrallaxController::Awake() {
    if (cameraTransform) previousCameraPosition = cameraTransform->position();
}

void BackgroundPrallaxController::Start() {
    for (ParallaxObject& layer : parallaxObjects) {
        if (!layer.transform) continue;
        // A layer without a sprite keeps its offset, so by default its top is its own position.
        if (auto* renderer = layer.transform->gameObject()->GetComponent<engine::SpriteRenderer>())
            layer.spriteTopOffset = renderer->bounds().extents.y;
    }
}

void BackgroundPrallaxController::Move(engine::Transform& layer, float dx, float dy) {
    layer.SetPosition(layer.position() + engine::Vec3{dx, dy, 0});
}

void BackgroundPrallaxController::LateUpdate() {
    if (!cameraTransform) return;
    const engine::Vec3 camera = cameraTransform->position();
    const float dx = camera.x - previousCameraPosition.x;
    const float dy = camera.y - previousCameraPosition.y;
    const engine::Camera* view = engine::Camera::main();
    for (ParallaxObject& layer : parallaxObjects) {
        engine::Transform* t = layer.transform.get();
        if (!t) continue;
        const float hx = dx * layer.horizontalParallaxScale;
        if (!layer.restrictVerticalMovement || !view) {
            Move(*t, hx, dy * layer.verticalParallaxScale);
            continue;
        }
        layer.cameraTop = view->ViewportToWorldPoint({0.5f, 1, 0}).y;
        layer.objectTop = t->position().y + layer.spriteTopOffset;
        if (!layer.isFrozen) {
            // With the view's top at 5, a layer top at 5.3 still moves at its own scale, while one
            // at 5.05 is pinned.
            if (layer.objectTop > layer.cameraTop + 0.1f) {
                Move(*t, hx, dy * layer.verticalParallaxScale);
                continue;
            }
            layer.isFrozen = true;
            // Equal to the camera's height now, so the test below passes and the layer already
            // moves by the full dy in the update that pins it.
            layer.frozenCameraY = camera.y;
        }
        if (camera.y >= layer.frozenCameraY)
            Move(*t, hx, dy);
        else
            layer.isFrozen = false;
    }
    // Stored after the loop, so every layer is moved by the same camera step.
    previousCameraPosition = camera;
}

}  // namespace lastwall
