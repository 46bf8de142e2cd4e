/*
 * Supplies what a graphic's Populate needs to draw: a final colour, stencil and greyscale
 * settings, and a local rectangle's corners on screen, which AddQuad then puts in the draw list.
 * Material settings are read through materialForRendering, so a subclass that overrides it changes
 * them all together.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return EnsureRectTransform(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

Color Graphic::DrawColor(const UiDrawContext& context) const {
    // Canvas group opacity scales alpha alone: a colour alpha of 1, a tint of 0.5 and a context
    // alpha of 0.5 give 0.25, before the material's colour multiplies in.
    Color c{color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
            color.a * stateTint.a * context.alpha};
    if (auto m = materialForRendering(); m && m->HasProperty(shader::kColor)) {
        Color t = m->GetColor(shader::kColor);
        c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
    }
    return c;
}

StencilState Graphic::Stencil() const {
    return StencilState::FromMaterial(materialForRendering().get());
}

bool Graphic::Grayscale() const {
    const std::shared_ptr<Material> drawn = materialForRendering();
    return drawn && drawn->GetFloat(shader::kGrayscale, 0) > 0;
}

std::array<Vec2, 4> Graphic::ScreenCorners(const UiDrawContext& context, Rect r) const {
    return ScreenCorners(context.space, r);
}

std::array<Vec2, 4> Graphic::ScreenCorners(const CanvasSpace& space, Rect r) const {
    const Transform* t = transform();
    Vec3 position = t->position();
    Quat rotation = t->rotation();
    Vec3 scale = t->lossyScale();
    // Scales, then rotates, then moves; another order would skew or misplace rotated graphics.
    auto world = [&](float x, float y) {
        return space.ToScreen(position + rotation.Rotate({x * scale.x, y * scale.y, 0}));
    };
    // Local y points up, so the top edge is r.y + r.height. AddQuad pairs texture coordinates with
    // corners by index and relies on this order.
    return {world(r.x, r.y + r.height), world(r.x + r.width, r.y + r.height),
            world(r.x + r.width, r.y), world(r.x, r.y)};
}

void Graphic::AddQuad(UiDrawContext& context, const std::array<Vec2, 4>& corners,
                      const Texture* texture, Vec2 uvTopLeft, Vec2 uvBottomRight, Color c,
                      const StencilState& stencil) const {
    std::array<DrawVertex, 4> q{{{corners[0], {uvTopLeft.x, uvTopLeft.y}, c},
                                 {corners[1], {uvBottomRight.x, uvTopLeft.y}, c},
                                 {corners[2], {uvBottomRight.x, uvBottomRight.y}, c},
                                 {corners[3], {uvTopLeft.x, uvBottomRight.y}, c}}};
    context.list.AddQuad(texture, q, BlendMode::Alpha, stencil, context.clip, Grayscale());
}

}  // namespace engine
