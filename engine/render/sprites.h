#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace engine {

// Sprite resources by path without extension ("Sprites/Wall" is <resources>/Sprites/Wall.png),
// loaded once and shared.
class Sprites {
public:
    // None when the resource has no file (callers that have a fallback try it next).
    static std::shared_ptr<Sprite> Load(const std::string& path);
    // The art when there is a file, else a placeholder named after the last part of the path.
    static std::shared_ptr<Sprite> LoadOrPlaceholder(const std::string& path, Vec2 size = {1, 1});
    static bool Exists(const std::string& path);
    // Forgets loaded sprites (tests that write resource files).
    static void ClearCache();
};

}  // namespace engine
