#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// A picture cut from a texture, or a placeholder where the art is missing: then it has no
// texture and is drawn as a shape in a colour of its own with its name on it.
class Sprite {
public:
    // `rect` in texture pixels from the top left; `pivot` in 0..1 from the bottom left.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                          float pixelsPerUnit, std::string name);
    // The whole texture, pivot in the centre, 100 pixels a world unit.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name);
    // A sprite without art of `size` world units (100 pixels a unit).
    static std::shared_ptr<Sprite> Placeholder(std::string name, Vec2 size = {1, 1});

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    bool isPlaceholder() const { return !texture_; }
    // Area in texture pixels (for a placeholder: its size in pixels at 100 a unit).
    Rect rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units.
    Vec2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Colour of the placeholder shape, the same for the same name in every run.
    Color placeholderColor() const;

private:
    Sprite() = default;
    std::string name_;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;
};

// A stable colour for a name: the hue comes from a hash of the text.
Color ColorFromName(const std::string& name);

}  // namespace engine
