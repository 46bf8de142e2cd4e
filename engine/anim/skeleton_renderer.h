#pragma once

#include <memory>
#include <string>

#include "engine/anim/skeleton.h"
#include "engine/render/renderer.h"

namespace engine {

// Draws a posed skeleton at its object's transform: each slot's attachment in slot order, tinted
// by the renderer's "_Color" and "_Black" properties, mirrored by the skeleton's horizontal
// scale and by the object's own scale or turn. Attachments without art are drawn as
// placeholders, and so is a skeleton whose file was missing.
class SkeletonRenderer : public Renderer {
public:
    // Builds the skeleton in its setup pose with `initialSkinName` (when the data has it).
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
    // None until data is set.
    Skeleton* skeleton() { return skeleton_.get(); }
    const Skeleton* skeleton() const { return skeleton_.get(); }

    std::string initialSkinName = "default";

    Bounds bounds() const override;
    void Submit(DrawList& list, const CameraView& view) const override;

private:
    // Calls `visit` with each shown attachment, in slot order, and its corners in world space
    // (top left, top right, bottom right, bottom left).
    template <class Visit>
    void ForEachQuad(Visit visit) const;

    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
};

}  // namespace engine
