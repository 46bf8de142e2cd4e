#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace lastwall {

// The darkening of a tutorial hint: an image drawn only where the hole's stencil value is not
// written. It takes the touches on the darkening; a touch in the hole reaches what lies below.
class CutoutMask_UI : public engine::Image {
public:
    void Awake() override;
    // A fresh copy of the material the image would draw with, testing "not equal"; the base
    // material is never changed.
    std::shared_ptr<engine::Material> materialForRendering() const override;
    // Also refreshes the raycaster above, so it picks up the changed graphic.
    void SetMaterialDirty() override;

private:
    engine::Handle<engine::GraphicRaycaster> graphicRaycaster;
};

// The same darkening for hints that leave the whole screen usable: it is no raycast target, so
// touches pass everywhere.
class CutoutMask_UI_NotBlock : public engine::Image {
public:
    CutoutMask_UI_NotBlock() { raycastTarget = false; }
    std::shared_ptr<engine::Material> materialForRendering() const override;
};

}  // namespace lastwall
