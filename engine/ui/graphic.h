#pragma once

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace engine {

class Canvas;
class CanvasSpace;
class RectTransform;

// What a graphic needs to draw itself this frame.
struct UiDrawContext {
    DrawList& list;
    const CanvasSpace& space;
    float alpha = 1;  // product of the canvas groups above
    ClipRect clip;
};

// Base of the visible UI elements: a colour, a material and a place in the pointer hit tests.
class Graphic : public Component {
public:
    Color color = Color::White();
    // Hit by pointer presses (and so blocks what lies below).
    bool raycastTarget = true;
    // Stencil and tint properties; none draws with the default UI settings.
    std::shared_ptr<Material> material;

    // The material actually drawn with; graphics that mask or are masked change it here.
    virtual std::shared_ptr<Material> materialForRendering() const { return material; }
    // Called when the material changes; the drawing reads the material every frame anyway.
    virtual void SetMaterialDirty() {}
    // The stencil settings of the material drawn with.
    StencilState Stencil() const;
    // The material drawn with asks for shades of grey ("_Grayscale" above 0).
    bool Grayscale() const;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // A colour multiplier set by a Selectable that uses this graphic (pressed, disabled).
    Color stateTint = Color::White();

    virtual void Populate(UiDrawContext& context) const = 0;
    // A hit test in the object's local space, after the rectangle test passed.
    virtual bool HitTest(Vec2 /*local*/) const { return true; }
    // The drawn opacity (0..1) at a local point inside the rectangle, before canvas groups:
    // what a stencil with alpha clipping sees there.
    virtual float AlphaAt(Vec2 /*local*/) const { return color.a * stateTint.a; }

protected:
    Color DrawColor(const UiDrawContext& context) const;
    // The four corners of a local rectangle, in screen pixels: top left, top right, bottom
    // right, bottom left.
    std::array<Vec2, 4> ScreenCorners(const UiDrawContext& context, Rect local) const;
    std::array<Vec2, 4> ScreenCorners(const CanvasSpace& space, Rect local) const;
    void AddQuad(UiDrawContext& context, const std::array<Vec2, 4>& corners,
                 const class Texture* texture, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color,
                 const StencilState& stencil) const;
};

}  // namespace engine
