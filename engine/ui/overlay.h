#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

struct OverlayStyle {
    int fontSize = 14;
    Color textColor = Color::Black();
    TextAnchor alignment = TextAnchor::UpperLeft;
    // The fill behind a button.
    Color backgroundColor = {0.5f, 0.5f, 0.5f, 1};
};

// Immediate-mode labels and buttons drawn above the canvases for the frame they are asked for
// (the frame-time display, test panels). Rectangles are screen pixels with the origin at the top
// left. Canvases marked aboveOverlay cover them and take their pointers.
class Overlay {
public:
    static void Label(Rect rect, const std::string& text, const OverlayStyle& style = {});
    // A plain rectangle of `color`, under the labels and buttons asked for after it.
    static void Fill(Rect rect, Color color);
    // Draws a button with its label centred; true in the frame the mouse button is released over
    // it after being pressed over it.
    static bool Button(Rect rect, const std::string& label, const OverlayStyle& style = {});
    // Adds this frame's labels and buttons to the draw list and forgets them.
    static void Submit(DrawList& list);
    // Forgets this frame's labels and buttons (frames that are not drawn).
    static void Clear();
};

}  // namespace engine
