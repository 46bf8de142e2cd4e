#pragma once

#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The game's one font (see FindFontFile) at its pixel sizes, opened once each and shared by the
// text layout and the front ends' drawing, so a label is measured as it is drawn. Works without
// a window. Main thread only.
class Font {
public:
    // The font at a pixel size (clamped to 4..256); none when it is not installed.
    static TTF_Font* At(int pixelSize);
    // The width in pixels of one line of UTF-8 text. Without the font, an estimate.
    static float LineWidth(std::string_view text, int pixelSize);
    // The distance in pixels from one line to the next.
    static float LineSkip(int pixelSize);
};

}  // namespace engine
