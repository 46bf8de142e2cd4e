/*
 * Hands out sprites by resource path from one map that lasts the whole run, so later loads of a
 * path share the first Sprite. A miss finds the .png, loads its texture and wraps it. Failures are
 * not stored, so a file added later is found by the next call.
 */
#include "engine/render/sprites.h"

#include <filesystem>
#include <map>

#include "engine/core/resources.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Sprite>>& cache() {
    static std::map<std::string, std::shared_ptr<Sprite>> sprites;
    return sprites;
}

}  // namespace

std::shared_ptr<Sprite> Sprites::Load(const std::string& path) {
    if (auto it = cache().find(path); it != cache().end()) return it->second;
    auto file = Resources::Find(path, ".png");
    if (!file) return nullptr;
    auto texture = Texture::Load(*file);
    if (!texture) return nullptr;
    auto sprite =
        Sprite::FromTexture(std::move(texture), std::filesystem::path(path).filename().string());
    cache()[path] = sprite;
    return sprite;
}

std::shared_ptr<Sprite> Sprites::LoadOrPlaceholder(const std::string& path, Vec2 size) {
    if (auto sprite = Load(path)) return sprite;
    return Sprite::Placeholder(std::filesystem::path(path).filename().string(), size);
}

bool Sprites::Exists(const std::string& path) {
    return Resources::SpriteExists(path);
}

// Sprites already handed out live on through their shared_ptr; the next Load of a path makes a new
// object.
void Sprites::ClearCache() {
    cache().clear();
}

}  // namespace engine
