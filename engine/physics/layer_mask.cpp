/*
 * Keeps a table of 32 layer names, shared by the whole process, and finds layers in it by linear
 * search. It is built on first use, so a call made during static start-up already finds it filled.
 */
#include "engine/physics/layer_mask.h"

#include <array>

#include "engine/core/log.h"

namespace engine {

namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    const auto& names = Names();
    // The lowest index wins when two layers share a name. Unnamed slots hold an empty string, so
    // an empty query must not match them.
    for (int i = 0; i < kLayerCount; ++i)
        if (!name.empty() && names[i] == name) return i;
    Log::Warning("LayerMask:: no layer is named '", std::string(name), "'");
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? Names()[layer] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // {"Default", "UI"} gives 1 | 32 = 33.
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("LayerMask:: layer ", layer, " is outside 0..31");
        return;
    }
    Names()[layer] = std::move(name);
}

}  // namespace engine
