/*
 * Draws the darkening through a copied material whose stencil test leaves out the pixels the hole
 * has marked. Both classes share that copy step and differ in how they treat touches.
 */
#include "services/tutorial/cutout_mask_ui.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"

namespace lastwall {
namespace {

std::shared_ptr<engine::Material> NotEqualCopy(const std::shared_ptr<engine::Material>& base) {
    auto copy =
        base ? std::make_shared<engine::Material>(*base) : std::make_shared<engine::Material>();
    copy->SetInt(engine::shader::kStencilComp, 6);
    return copy;
}

}  // namespace

void CutoutMask_UI::Awake() {
    engine::Image::Awake();
    graphicRaycaster = gameObject()->GetComponentInParent<engine::GraphicRaycaster>();
}

std::shared_ptr<engine::Material> CutoutMask_UI::materialForRendering() const {
    return NotEqualCopy(engine::Image::materialForRendering());
}

void CutoutMask_UI::SetMaterialDirty() {
    engine::Image::SetMaterialDirty();
    // Without a raycaster above, or before Awake has looked for one, only the image itself is
    // marked.
    if (!graphicRaycaster) return;
    // Ends with the raycaster enabled, whatever its state was before.
    graphicRaycaster->SetEnabled(false);
    graphicRaycaster->SetEnabled(true);
}

std::shared_ptr<engine::Material> CutoutMask_UI_NotBlock::materialForRendering() const {
    return NotEqualCopy(engine::Image::materialForRendering());
}

}  // namespace lastwall
