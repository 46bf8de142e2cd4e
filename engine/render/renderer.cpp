/*
 * Keeps each renderer in the registry for as long as it lives, and combines its material with its
 * property block into the colours to draw with.
 */
#include "engine/render/renderer.h"

#include "engine/render/registry.h"
#include "engine/render/sorting_layers.h"

namespace engine {

Renderer::Renderer() {
    Registry<Renderer>::Add(this);
}
Renderer::~Renderer() {
    Registry<Renderer>::Remove(this);
}

void Renderer::SetSortingLayerName(std::string name) {
    // Looked up before the name is moved away. The index is stored, so a later
    // SortingLayers::Define does not change it.
    sortingLayerIndex_ = SortingLayers::IndexOf(name);
    sortingLayerName_ = std::move(name);
}

static Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color Renderer::tint() const {
    Color c = material ? material->GetColor(shader::kColor) : Color::White();
    // White is the neutral value here, so a side without the property leaves the other unchanged.
    return Multiply(c, block_.GetColor(shader::kColor));
}

Color Renderer::darkTint() const {
    Color c = material ? material->GetColor(shader::kBlack, Color::Black()) : Color::Black();
    // Unlike the tint, the block's value replaces the material's.
    return block_.GetColor(shader::kBlack, c);
}

}  // namespace engine
