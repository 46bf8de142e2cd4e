#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

struct OverlayStyle {
    int fontSize = 14;
    Color textColor = Color::Black();
    TextAnchor alignment = TextAnchor::UpperLeft;
};

// Immediate-mode labels drawn above everything for the frame they are asked for (the frame-time
// display). Rectangles are screen pixels with the origin at the top left.
class Overlay {
public:
    static void Label(Rect rect, const std::string& text, const OverlayStyle& style = {});
    // Adds this frame's labels to the draw list and forgets them.
    static void Submit(DrawList& list);
    // Forgets this frame's labels (frames that are not drawn).
    static void Clear();
};

}  // namespace engine
