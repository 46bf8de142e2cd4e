#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// A sprite (or a plain colour when it has none) filling its rectangle. Filled images show a
// part of the sprite by `fillAmount`: horizontally, vertically or as a clockwise sweep.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right,
    // 2 top, 3 left (where the sweep starts).
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's own pixel size.
    void SetNativeSize();

    void Populate(UiDrawContext& context) const override;
    // The sprite's opacity at the point for a simple image; other kinds count as opaque.
    float AlphaAt(Vec2 local) const override;

private:
    void PopulateRadial(UiDrawContext& context, Rect r, Color c, const StencilState& stencil) const;
};

}  // namespace engine
