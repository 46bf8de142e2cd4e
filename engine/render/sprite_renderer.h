#pragma once

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws a sprite at its object's transform. In Tiled mode the sprite repeats over `size`
// (world units) at its natural size; in Sliced mode it stretches to `size`.
class SpriteRenderer : public Renderer {
public:
    enum class DrawMode { Simple, Sliced, Tiled };

    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    DrawMode drawMode = DrawMode::Simple;

    // The drawn size in world units: the sprite's own in Simple mode.
    Vec2 size() const;
    void SetSize(Vec2 size) { size_ = size; }

    Bounds bounds() const override;
    void Submit(DrawList& list, const CameraView& view) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
