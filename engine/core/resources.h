#pragma once

#include <optional>
#include <string>

namespace engine {

// The packaged resource folder (build setting, --resources or LASTWALL_RESOURCES).
class Resources {
public:
    static const std::string& Root();
    // Text of a resource by path without extension: "<path>.txt", else "<path>.json".
    static std::optional<std::string> LoadText(const std::string& path);
    // Full file path of a resource with the given extension, if the file exists. An absolute name
    // or one with a ".." part is refused with an error line.
    static std::optional<std::string> Find(const std::string& path, const std::string& extension);
    static bool SpriteExists(const std::string& path) { return Find(path, ".png").has_value(); }
};

}  // namespace engine
