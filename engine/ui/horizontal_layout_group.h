#pragma once

#include "engine/core/component.h"
#include "engine/render/draw_list.h"
#include "engine/ui/layout_controller.h"

namespace engine {

// Lines up the active children from left to right inside the padding, `spacing` apart, in the
// layout pass: a child added or changed during a frame is in place from the next frame on.
// With childForceExpandWidth the free width is shared out between the children's slots and each
// child sits in its slot by childAlignment; childControlWidth/Height size the children to their
// slots (the height to the space inside the padding).
class HorizontalLayoutGroup : public Component, public ILayoutController {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void ArrangeLayout() override;
};

}  // namespace engine
