#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/layout_controller.h"

namespace engine {

// Places the active children in rows of `constraintCount` cells of `cellSize`, `spacing` apart,
// left to right and top to bottom, the whole grid centred in the rectangle; in the layout pass.
class GridLayoutGroup : public Component, public ILayoutController {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int constraintCount = 1;

    void ArrangeLayout() override;
};

}  // namespace engine
