#pragma once

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"

namespace lastwall {

// Draws characters lower on the screen in front of those higher up: the renderer's order and
// the object's depth follow its height. A room character leaves its order to the room code.
class SortingOrder2D : public engine::Component {
public:
    // Ordered when skeletonOrder is false.
    engine::Handle<engine::SpriteRenderer> targetRenderer;
    // Optional; always one order in front of the skeleton.
    engine::Handle<engine::SpriteRenderer> helmetRenderer;
    std::string sortingLayer = "Default";
    // Recompute every frame.
    bool update = false;
    bool isRoomCharacter = false;
    // Drawn by targetSkeleton instead of targetRenderer.
    bool skeletonOrder = false;
    // The order last given to the skeleton.
    int sortingOrder = 0;
    engine::Handle<engine::SkeletonAnimation> targetSkeleton;
    // Added to the computed order.
    int offsetStep = 0;

    void Start() override { UpdateOrder(); }

    void UpdateOrder();
    // Order int(offsetStep - 100 y) on the skeleton, depth y / 10.
    void SetupSkeleton();
    void SetupSkeletonManual(int sortOrder);
    // Order int(offsetStep - 100 y) on the sprite, depth y / -10.
    void Setup();
    engine::Routine UpdateCo();

private:
    int OrderForHeight(float y) const;
    void OrderSkeleton(int order);
    void SetupByKind();
};

}  // namespace lastwall
