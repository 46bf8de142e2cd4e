/*
 * Gives the image a material of its own that draws no colour and marks the stencil, for the cutout
 * images to test against. It all happens once, in the first frame.
 */
#include "services/tutorial/black_mask_ui.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace lastwall {

void BlackMask_UI::Start() {
    maskImage = GetComponent<engine::Image>();
    if (!maskImage) {
        engine::Log::Warning("BlackMask_UI: \"", name(), "\" has no image to make a hole of");
        return;
    }
    maskImage->color = engine::Color::Black();
    // The settings go into a copy, because other images may share the source material and must
    // keep drawing as before.
    auto writer = maskImage->material ? std::make_shared<engine::Material>(*maskImage->material)
                                      : std::make_shared<engine::Material>();
    writer->SetInt(engine::shader::kStencilComp, 8);
    writer->SetInt(engine::shader::kStencil, 1);
    writer->SetInt(engine::shader::kStencilOp, 2);
    writer->SetInt(engine::shader::kStencilWriteMask, 1);
    writer->SetInt(engine::shader::kColorMask, 0);
    writer->SetInt(engine::shader::kUseUIAlphaClip, 1);
    maskImage->material = writer;
    maskImage->raycastTarget = false;
    maskImage->SetMaterialDirty();
}

}  // namespace lastwall
