#include "engine/ui/font_metrics.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {
// Advances of the characters ' ' to '~' in thousandths of an em, as the game's font
// (WenQuanYi Micro Hei) sets them.
constexpr std::array<int16_t, 95> kAsciiAdvance = {
    260, 269, 402, 646, 551, 825, 702, 226, 301, 301, 551, 551, 250, 322, 268, 373, 551, 551, 551,
    551, 551, 551, 551, 551, 551, 551, 268, 268, 551, 551, 551, 426, 866, 608, 621, 603, 684, 528,
    491, 690, 701, 339, 271, 579, 491, 870, 729, 742, 576, 741, 590, 519, 519, 698, 568, 884, 547,
    527, 539, 303, 373, 303, 532, 411, 577, 531, 586, 463, 586, 535, 329, 518, 589, 259, 259, 496,
    259, 896, 589, 577, 586, 586, 399, 451, 339, 589, 479, 746, 500, 489, 441, 354, 551, 354, 551,
};
constexpr float kEm = 1000;
}  // namespace

float LineWidth(std::string_view text, float fontSize) {
    float thousandths = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f)
            thousandths += kAsciiAdvance[byte - 0x20];
        else if (byte >= 0xc0)  // the first byte of a character beyond ASCII
            thousandths += kEm;
    }
    return thousandths / kEm * fontSize;
}

}  // namespace engine
