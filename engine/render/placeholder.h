#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

// Stands in for a picture whose art file is missing: a framed shape in `color` with the start
// of `name` on it. Corners in screen pixels: top left, top right, bottom right, bottom left.
void DrawPlaceholder(DrawList& list, const std::string& name, Color color, const Vec2 corners[4],
                     const ClipRect& clip, const StencilState& stencil = {});

}  // namespace engine
