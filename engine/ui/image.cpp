/*
 * Draws an image's sprite or plain colour into the UI draw list. Populate settles colour, aspect,
 * fill and texture coordinates in that order, then ends in one quad, a placeholder drawing, or
 * PopulateRadial, which builds a fan of triangles around the centre. AlphaAt answers separately
 * how opaque the image is at a local point, reading the texture's own pixels. The drawing and the
 * lookup take the rectangle from the RectTransform at the time of the call.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/placeholder.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Image::SetNativeSize() {
    if (!sprite) return;
    Canvas* c = canvas();
    // With 100 reference pixels per unit and a sprite of 50, the factor is 2, so a sprite 64
    // pixels wide becomes 128 units wide.
    float unitsPerPixel = (c ? c->referencePixelsPerUnit : 100) / sprite->pixelsPerUnit();
    Rect r = sprite->rect();
    RectTransform* rt = rectTransform();
    // With both anchors on one point the parent's size adds nothing, so sizeDelta alone is the
    // size. The order of the two setters does not matter to the final rectangle.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({r.width * unitsPerPixel, r.height * unitsPerPixel});
}

float Image::AlphaAt(Vec2 local) const {
    const float tint = Graphic::AlphaAt(local);
    // The mapping below stretches the whole sprite over the whole rectangle, which does not hold
    // for the other types or a fitted aspect; those return the tint alone.
    if (type != Type::Simple || preserveAspect || !sprite || !sprite->texture()) return tint;
    const Rect r = rectTransform()->rect();
    if (r.width <= 0 || r.height <= 0) return 0;
    const Texture& texture = *sprite->texture();
    const Rect s = sprite->rect();
    // Texture rows run from the top; local y runs up.
    const float u = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
    const float v = std::clamp((r.y + r.height - local.y) / r.height, 0.0f, 1.0f);
    // At u = 1 the column is one past the sprite's last. For a sprite that ends at the edge of a
    // texture 64 wide that is 64, and the clamp brings it back to 63.
    const int x = std::clamp(static_cast<int>(s.x + u * s.width), 0, texture.width() - 1);
    const int y = std::clamp(static_cast<int>(s.y + v * s.height), 0, texture.height() - 1);
    return tint * static_cast<float>(texture.AlphaAt(x, y)) / 255.0f;
}

void Image::Populate(UiDrawContext& context) const {
    Color c = DrawColor(context);
    StencilState stencil = Stencil();
    // A transparent image is still submitted when its stencil state writes or its colour mask is
    // 0, because its shape then matters even though its colour does not show.
    if (c.a <= 0 && stencil.colorMask != 0 && !stencil.writes()) return;
    Rect r = rectTransform()->rect();
    if (preserveAspect && sprite && sprite->rect().height > 0 && r.height > 0) {
        float aspect = sprite->rect().width / sprite->rect().height;
        // A square sprite in a 200 by 100 rectangle has aspect 1 against 2, so the width shrinks
        // to 100 and x moves by 50 to keep it centred.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            float h = r.width / aspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (type == Type::Filled && fillMethod == FillMethod::Radial360) {
        PopulateRadial(context, r, c, stencil);
        return;
    }

    Vec2 uv0{0, 0}, uv1{1, 1};
    const Texture* texture = nullptr;
    if (sprite && sprite->texture()) {
        texture = sprite->texture().get();
        Rect s = sprite->rect();
        // Sprite pixels become fractions of the texture: a sprite at x 32 and 32 wide in a texture
        // 128 wide covers u from 0.25 to 0.5.
        uv0 = {s.x / texture->width(), s.y / texture->height()};
        uv1 = {(s.x + s.width) / texture->width(), (s.y + s.height) / texture->height()};
    }
    if (type == Type::Filled) {
        if (amount <= 0) return;
        if (fillMethod == FillMethod::Horizontal) {
            float w = r.width * amount, du = (uv1.x - uv0.x) * amount;
            // The rectangle and the u range are cut by the same share, so the sprite is cropped
            // and not squeezed. At 0.25 of a width of 200, origin 1 moves x by 150 and keeps the
            // last 50.
            if (fillOrigin == 1) {
                r.x += r.width - w;
                uv0.x = uv1.x - du;
            } else {
                uv1.x = uv0.x + du;
            }
            r.width = w;
        } else {
            float h = r.height * amount, dv = (uv1.y - uv0.y) * amount;
            // v runs down while y runs up, so keeping the top part lowers uv1.y, and keeping the
            // bottom part raises uv0.y.
            if (fillOrigin == 1) {
                r.y += r.height - h;
                uv1.y = uv0.y + dv;
            } else {
                uv0.y = uv1.y - dv;
            }
            r.height = h;
        }
    }
    auto corners = ScreenCorners(context, r);
    // This comes after the fill cut, so a placeholder shrinks with fillAmount too. Its opacity is
    // the tint's alone.
    if (sprite && sprite->isPlaceholder()) {
        Color base = sprite->placeholderColor();
        DrawPlaceholder(context.list, sprite->name(),
                        {base.r * c.r, base.g * c.g, base.b * c.b, c.a}, corners.data(),
                        context.clip, stencil);
        return;
    }
    AddQuad(context, corners, texture, uv0, uv1, c, stencil);
}

void Image::PopulateRadial(UiDrawContext& context, Rect r, Color c,
                           const StencilState& stencil) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    const Texture* texture = sprite && sprite->texture() ? sprite->texture().get() : nullptr;
    // Without a sprite, a unit rectangle over a 1 by 1 size makes uvOf give plain 0 to 1
    // coordinates.
    Rect s = sprite ? sprite->rect() : Rect{0, 0, 1, 1};
    float tw = texture ? static_cast<float>(texture->width()) : 1;
    float th = texture ? static_cast<float>(texture->height()) : 1;
    Vec2 center{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // A point on the rectangle's edge in the direction of `angle` (radians, 0 = right,
    // counter-clockwise), with its texture coordinates.
    auto edge = [&](float angle) {
        float dx = std::cos(angle), dy = std::sin(angle);
        // tx and ty are the distances along the ray to the side and to the top or bottom edge; the
        // nearer one is hit first. The huge value stands in for a ray parallel to an edge, which
        // avoids dividing by almost zero.
        float tx = std::abs(dx) > 1e-6f ? (r.width * 0.5f) / std::abs(dx) : 1e9f;
        float ty = std::abs(dy) > 1e-6f ? (r.height * 0.5f) / std::abs(dy) : 1e9f;
        float t = std::min(tx, ty);
        return Vec2{center.x + dx * t, center.y + dy * t};
    };
    auto uvOf = [&](Vec2 p) {
        float fx = r.width > 0 ? (p.x - r.x) / r.width : 0;
        float fy = r.height > 0 ? (p.y - r.y) / r.height : 0;
        return Vec2{(s.x + fx * s.width) / tw, (s.y + (1 - fy) * s.height) / th};
    };
    const float start[] = {-kPi / 2, 0, kPi / 2, kPi};
    float a0 = start[std::clamp(fillOrigin, 0, 3)];
    // Angles grow counter-clockwise, so a clockwise fill has a negative sweep.
    float sweep = 2 * kPi * amount * (fillClockwise ? -1.0f : 1.0f);
    // Slices of at most 45 degrees, cut again at the corners, keep each one a true triangle.
    int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (kPi / 4))));
    const Transform* t = transform();
    Vec3 position = t->position();
    Quat rotation = t->rotation();
    Vec3 scale = t->lossyScale();
    auto screen = [&](Vec2 p) {
        return context.space.ToScreen(position +
                                      rotation.Rotate({p.x * scale.x, p.y * scale.y, 0}));
    };
    std::vector<float> cuts;
    // Half a turn gives 4 steps and 5 cuts, both ends included.
    for (int i = 0; i <= steps; ++i) cuts.push_back(a0 + sweep * i / steps);
    float cornerAngles[4] = {std::atan2(r.height, r.width), std::atan2(r.height, -r.width),
                             std::atan2(-r.height, -r.width), std::atan2(-r.height, r.width)};
    float lo = std::min(a0, a0 + sweep), hi = std::max(a0, a0 + sweep);
    // The corner angles lie within half a turn of 0, but a sweep can leave that range, so each is
    // tried at whole-turn offsets. A full clockwise sweep from the bottom runs from -90 to -450
    // degrees and meets the corner at 135 degrees as -225.
    for (float corner : cornerAngles)
        for (float k = -2; k <= 2; ++k) {
            float a = corner + k * 2 * kPi;
            if (a > lo && a < hi) cuts.push_back(a);
        }
    // Clockwise cuts were added in falling order and corners at the end; sorting makes neighbours
    // in the list bound one slice.
    std::sort(cuts.begin(), cuts.end());
    Vec2 uvCenter = uvOf(center);
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        Vec2 p1 = edge(cuts[i]), p2 = edge(cuts[i + 1]);
        // The draw list takes four vertices, so the last one is repeated and the second half of
        // the quad has no area.
        std::array<DrawVertex, 4> tri{{{screen(center), uvCenter, c},
                                       {screen(p1), uvOf(p1), c},
                                       {screen(p2), uvOf(p2), c},
                                       {screen(p2), uvOf(p2), c}}};
        context.list.AddQuad(texture, tri, BlendMode::Alpha, stencil, context.clip, Grayscale());
    }
}

}  // namespace engine
