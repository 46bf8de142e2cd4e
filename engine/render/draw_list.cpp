/*
 * Records what to draw as an ordered list of items that refer by index to separate vertex and text
 * arrays. A quad either extends the last item or starts a new one. Text and stencil clears each
 * add an item, which also ends the run of quads before them, so merging never changes the drawing
 * order.
 */
#include "engine/render/draw_list.h"

#include "engine/render/material.h"

namespace engine {

StencilState StencilState::FromMaterial(const Material* material) {
    StencilState s;
    if (!material) return s;
    // These fallbacks repeat the struct's defaults, so a material without stencil properties still
    // gives an inactive state whose quads can merge.
    s.comp = material->GetInt(shader::kStencilComp, 8);
    s.ref = material->GetInt(shader::kStencil, 0);
    s.op = material->GetInt(shader::kStencilOp, 0);
    s.readMask = material->GetInt(shader::kStencilReadMask, 255);
    s.writeMask = material->GetInt(shader::kStencilWriteMask, 255);
    s.colorMask = material->GetInt(shader::kColorMask, 15);
    s.alphaClip = material->GetFloat(shader::kUseUIAlphaClip, 0) != 0;
    return s;
}

void DrawList::Clear() {
    items_.clear();
    vertices_.clear();
    texts_.clear();
}

void DrawList::AddQuad(const Texture* texture, const std::array<DrawVertex, 4>& corners,
                       BlendMode blend, const StencilState& stencil, const ClipRect& clip,
                       bool grayscale) {
    // Taken before the insert, so it is the index of the quad's first corner.
    int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    // Stencil draws stay one quad each: each is tested against what the ones before wrote.
    if (!items_.empty() && !stencil.active()) {
        DrawItem& last = items_.back();
        if (last.kind == DrawItem::Kind::Quads && last.texture == texture && last.blend == blend &&
            !last.stencil.active() && last.clip == clip && last.grayscale == grayscale) {
            // Only this method adds vertices, so the new corners directly follow the last item's:
            // two matching quads from an empty list make one item with firstVertex 0 and
            // vertexCount 8.
            last.vertexCount += 4;
            return;
        }
    }
    DrawItem item;
    item.kind = DrawItem::Kind::Quads;
    item.texture = texture;
    item.firstVertex = first;
    item.vertexCount = 4;
    item.blend = blend;
    item.stencil = stencil;
    item.clip = clip;
    item.grayscale = grayscale;
    items_.push_back(item);
}

void DrawList::AddText(TextRun run, const StencilState& stencil, const ClipRect& clip) {
    if (run.text.empty() || run.color.a <= 0) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    // The index the run is about to take, so it must be read before the push below.
    item.textIndex = static_cast<int>(texts_.size());
    item.stencil = stencil;
    item.clip = clip;
    texts_.push_back(std::move(run));
    items_.push_back(item);
}

void DrawList::ClearStencil() {
    DrawItem item;
    item.kind = DrawItem::Kind::ClearStencil;
    items_.push_back(item);
}

}  // namespace engine
