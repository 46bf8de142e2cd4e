#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"

namespace engine {

class DrawList;
class CameraView;

// Base of everything drawn in world space by the cameras. Renderers draw by sorting layer,
// then by order within the layer, then farther (higher z) first, then in creation order.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    int sortingLayerIndex() const { return sortingLayerIndex_; }
    int sortingOrder = 0;

    // Shared by every renderer that was given it; copy it before changing one renderer's look.
    std::shared_ptr<Material> material;

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    // The tint (material "_Color" times the property block's) and the dark tint ("_Black").
    Color tint() const;
    Color darkTint() const;

    virtual Bounds bounds() const = 0;
    // Adds this renderer's quads for one camera.
    virtual void Submit(DrawList& list, const CameraView& view) const = 0;

private:
    std::string sortingLayerName_ = "Default";
    int sortingLayerIndex_ = 0;
    MaterialPropertyBlock block_;
};

}  // namespace engine
