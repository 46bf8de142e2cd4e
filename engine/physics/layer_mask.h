#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Object layers 0 to 31 by name, and masks of them (bit n = layer n). Layer 0 is "Default" and
// layer 5 "UI"; the game names the others at start-up.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kAllLayers = ~0;

    // The layer with that name, or -1 and a warning.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty for an unnamed or out-of-range one.
    static std::string LayerToName(int layer);
    // The mask of the named layers; an unknown name adds nothing and logs a warning.
    static int GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, std::string name);

    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < kLayerCount && (mask & (1 << layer)) != 0;
    }
};

}  // namespace engine
