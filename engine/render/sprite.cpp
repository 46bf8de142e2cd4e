/*
 * Builds sprites with or without art and derives a colour from a name. FromTexture and Placeholder
 * both go through Create, and a null texture alone marks the result as a placeholder.
 */
#include "engine/render/sprite.h"

#include <cmath>
#include <cstdint>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit, std::string name) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    // size() divides by this, so it must stay above zero.
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    sprite->name_ = std::move(name);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
    // Read before the move below empties the pointer. The texture must not be null.
    Rect rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), rect, {0.5f, 0.5f}, 100, std::move(name));
}

std::shared_ptr<Sprite> Sprite::Placeholder(std::string name, Vec2 size) {
    // A size of 2 by 1 units becomes a 200 by 100 rect, which size() divides back.
    return Create(nullptr, {0, 0, size.x * 100, size.y * 100}, {0.5f, 0.5f}, 100, std::move(name));
}

Color Sprite::placeholderColor() const {
    return ColorFromName(name_);
}

Color ColorFromName(const std::string& name) {
    uint32_t hash = 2166136261u;
    // An FNV-1a hash. Unsigned overflow wraps by definition, and reading unsigned chars gives the
    // same result whether or not plain char is signed.
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    float hue = static_cast<float>(hash % 360);
    // HSV with fixed saturation and value: distinct hues that stay readable under a label.
    const float s = 0.55f, v = 0.85f;
    float c = v * s;
    float h = hue / 60.0f;
    // Each case below covers 60 degrees of hue. Hue 90 gives h = 1.5, c = 0.4675 and x = 0.234, so
    // case 1 sets r = x and g = c; adding m = 0.3825 makes about (0.62, 0.85, 0.38).
    float x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    float m = v - c;
    return {r + m, g + m, b + m, 1};
}

}  // namespace engine
