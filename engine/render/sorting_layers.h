#pragma once

#include <string>
#include <vector>

namespace engine {

// The ordered list of sorting layers: renderers on a later layer draw in front of earlier ones,
// whatever their order within the layer. "Default" always exists.
class SortingLayers {
public:
    // Replaces the list (names in drawing order; "Default" is added first when missing).
    static void Define(std::vector<std::string> names);
    // Position of a layer in the drawing order; an unknown name logs a warning once and draws
    // with "Default".
    static int IndexOf(const std::string& name);
    static const std::vector<std::string>& names();
};

}  // namespace engine
