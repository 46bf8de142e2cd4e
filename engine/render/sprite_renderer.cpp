/*
 * Turns a sprite into quads for one camera. Submit lays the sprite's rectangle around its pivot,
 * places it in the world, converts it to pixels and stops early if it falls outside the clip or is
 * fully transparent. What remains becomes a placeholder, one stretched quad or a grid of tiles,
 * all from the same placement.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/placeholder.h"

namespace engine {
namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The object's placement, read once per draw.
struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    Vec3 World(float x, float y) const {
        // Scales, then rotates, then moves. Rotating first would skew a sprite with uneven scale.
        return position + rotation.Rotate({x * scale.x, y * scale.y, 0});
    }
};

}  // namespace

Vec2 SpriteRenderer::size() const {
    if (drawMode == DrawMode::Simple) return sprite ? sprite->size() : Vec2{};
    return size_;
}

Bounds SpriteRenderer::bounds() const {
    Vec2 s = size();
    Vec2 pivot = sprite ? sprite->pivot() : Vec2{0.5f, 0.5f};
    const Transform* t = transform();
    Placement p{t->position(), t->rotation(), t->lossyScale()};
    // The pivot sits at local 0: a width of 2 runs from -1 to 1 with pivot 0.5, and from 0 to 2
    // with pivot 0.
    float x0 = -pivot.x * s.x, x1 = (1 - pivot.x) * s.x;
    float y0 = -pivot.y * s.y, y1 = (1 - pivot.y) * s.y;
    Bounds b{p.World(x0, y0), {}};
    // Once rotated, any of the four corners can be the outermost, so two opposite ones would not
    // do.
    b.Encapsulate(p.World(x1, y0));
    b.Encapsulate(p.World(x1, y1));
    b.Encapsulate(p.World(x0, y1));
    return b;
}

void SpriteRenderer::Submit(DrawList& list, const CameraView& view) const {
    if (!sprite) return;
    Vec2 s = size();
    if (s.x <= 0 || s.y <= 0) return;
    const Transform* t = transform();
    Placement p{t->position(), t->rotation(), t->lossyScale()};
    // A negative scale mirrors about the pivot, not the middle: with the pivot on the left edge,
    // the flipped sprite lies to the left of it.
    if (flipX) p.scale.x = -p.scale.x;
    if (flipY) p.scale.y = -p.scale.y;
    Vec2 pivot = sprite->pivot();
    float x0 = -pivot.x * s.x, y0 = -pivot.y * s.y;

    Vec2 corners[4] = {view.ToScreen(p.World(x0, y0 + s.y)),
                       view.ToScreen(p.World(x0 + s.x, y0 + s.y)),
                       view.ToScreen(p.World(x0 + s.x, y0)), view.ToScreen(p.World(x0, y0))};
    // The box around the corners can keep a rotated sprite that only comes near the clip, but it
    // does not drop one that reaches into it.
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (auto& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    ClipRect clip = view.clip();
    if (maxX < clip.x || minX > clip.x + clip.w || maxY < clip.y || minY > clip.y + clip.h) return;

    Color c = Multiply(color, tint());
    // This alpha already includes the renderer's colour, the material and the property block.
    if (c.a <= 0) return;
    if (sprite->isPlaceholder()) {
        // A placeholder covers the whole area in one piece in each draw mode, without tiles or
        // dark tint.
        DrawPlaceholder(list, sprite->name(), Multiply(sprite->placeholderColor(), c), corners,
                        clip);
        return;
    }

    const Texture* texture = sprite->texture().get();
    Rect r = sprite->rect();
    // A rect at x 64, 32 wide, in a 256 pixel texture gives u from 0.25 to 0.375.
    float u0 = r.x / texture->width(), u1 = (r.x + r.width) / texture->width();
    float v0 = r.y / texture->height(), v1 = (r.y + r.height) / texture->height();
    Color dark = darkTint();
    bool hasDark = dark.r > 0 || dark.g > 0 || dark.b > 0;

    // (ax, ay) is the lower left corner and (bx, by) the upper right, but vA belongs to the top
    // edge, because v grows downwards while world y grows upwards.
    auto emit = [&](float ax, float ay, float bx, float by, float uA, float vA, float uB,
                    float vB) {
        std::array<DrawVertex, 4> q{{{view.ToScreen(p.World(ax, by)), {uA, vA}, c},
                                     {view.ToScreen(p.World(bx, by)), {uB, vA}, c},
                                     {view.ToScreen(p.World(bx, ay)), {uB, vB}, c},
                                     {view.ToScreen(p.World(ax, ay)), {uA, vB}, c}}};
        list.AddQuad(texture, q, BlendMode::Alpha, {}, clip);
        // The same quad goes in again, blended additively in the dark colour. The blend mode then
        // changes with each quad, so tiles with a dark tint do not merge into one item.
        if (hasDark) {
            // Keeps the sprite's alpha, so the added colour carries the same fade.
            Color add{dark.r, dark.g, dark.b, c.a};
            for (auto& v : q) v.color = add;
            list.AddQuad(texture, q, BlendMode::Additive, {}, clip);
        }
    };

    if (drawMode != DrawMode::Tiled) {
        emit(x0, y0, x0 + s.x, y0 + s.y, u0, v0, u1, v1);
        return;
    }
    // Tiles of the sprite's natural size from the bottom left; the last row and column are cut.
    Vec2 tile = sprite->size();
    // A width of 2.5 tiles gives 3 columns. The small subtraction stops a ratio such as 3.00001
    // from adding a sliver of a fourth.
    int columns = static_cast<int>(std::ceil(s.x / tile.x - 1e-4f));
    int rows = static_cast<int>(std::ceil(s.y / tile.y - 1e-4f));
    for (int row = 0; row < rows; ++row) {
        float ay = y0 + row * tile.y, by = std::min(ay + tile.y, y0 + s.y);
        // A cut row keeps the lower part of the picture: at half height, with v from 0 to 1, vTop
        // is 0.5.
        float vTop = v1 - (v1 - v0) * ((by - ay) / tile.y);
        for (int col = 0; col < columns; ++col) {
            float ax = x0 + col * tile.x, bx = std::min(ax + tile.x, x0 + s.x);
            // A cut column keeps the left part in the same way, so the picture is cropped, not
            // squeezed.
            float uRight = u0 + (u1 - u0) * ((bx - ax) / tile.x);
            emit(ax, ay, bx, by, u0, vTop, uRight, v1);
        }
    }
}

}  // namespace engine
