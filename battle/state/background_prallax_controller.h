#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Transform;
}

namespace lastwall {

// Moves background layers with the camera, each by its own share of the camera's motion. A layer
// with restrictVerticalMovement is pinned once its top comes down to the view's top: it then
// follows the camera upwards one to one, and lets go when the camera goes back below where it
// was pinned.
class BackgroundPrallaxController : public engine::Component {
public:
    struct ParallaxObject {
        engine::Handle<engine::Transform> transform;
        float horizontalParallaxScale = 0;
        float verticalParallaxScale = 0;
        bool restrictVerticalMovement = false;
        bool isFrozen = false;
        float frozenCameraY = 0;
        float spriteTopOffset = 0;  // half the height of the layer's sprite
        // Kept for inspection.
        float cameraTop = 0;
        float objectTop = 0;
    };

    engine::Handle<engine::Transform> cameraTransform;
    std::vector<ParallaxObject> parallaxObjects;
    engine::Vec3 previousCameraPosition;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    static void Move(engine::Transform& layer, float dx, float dy);
};

}  // namespace lastwall
