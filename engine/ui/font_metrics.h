#pragma once

#include <string_view>

namespace engine {

// The width of one line of `text` drawn at `fontSize` in the game's font, in the same units as
// the size: the font's own advance for each printable ASCII character, one em for any other
// character (as wide as the font's Chinese, Japanese and Korean characters, wider than the rest),
// so that a box fitted to it is never too narrow.
float LineWidth(std::string_view text, float fontSize);

}  // namespace engine
