#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// How a label's text lies in its box, in screen pixels: the lines it breaks into and the size
// it is drawn at.
struct TextLayout {
    int pixelSize = 0;
    std::vector<std::string> lines;
    // The widest line and the height from the first line's top to the last one's bottom.
    Vec2 size;
    // The lines lie inside the box at that size.
    bool fits = true;

    // The lines joined by line breaks, as they are drawn.
    std::string Joined() const;
};

// What a label asks of its layout.
struct TextFit {
    int pixelSize = 14;
    // The box's width and height in pixels.
    Vec2 box;
    // Lines longer than the box break at spaces (and after a compound's hyphen, and between CJK
    // characters), never inside a word; without wrapping only the text's own line breaks start
    // new lines.
    bool wrap = true;
    // While the lines do not fit the box (a word wider than it, or more lines than its height
    // holds), the size goes down a pixel at a time, to minPixelSize at the least.
    bool shrink = true;
    int minPixelSize = 10;
};

// Lays `text` out in the game's font (see Font).
TextLayout LayOutText(const std::string& text, const TextFit& fit);

}  // namespace engine
