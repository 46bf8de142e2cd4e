/*
 * Turns hexadecimal colour text into channels from 0 to 1, writing the output only after each
 * digit has proved valid.
 */
#include "engine/core/color_text.h"

#include <array>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool TryParseHtmlString(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    const bool shortForm = text.size() == 3;
    if (!shortForm && text.size() != 6 && text.size() != 8) return false;
    // Alpha starts at 1 and stays so unless the text has 8 digits.
    std::array<float, 4> channels{0, 0, 0, 1};
    const size_t count = shortForm ? 3 : text.size() / 2;
    for (size_t i = 0; i < count; ++i) {
        int value;
        if (shortForm) {
            const int digit = HexDigit(text[i]);
            if (digit < 0) return false;
            // Multiplying by 17 doubles the digit, as "#RGB" means: 8 becomes 136, the same as
            // "88", and f becomes 255.
            value = digit * 17;
        } else {
            const int high = HexDigit(text[2 * i]);
            const int low = HexDigit(text[2 * i + 1]);
            if (high < 0 || low < 0) return false;
            value = high * 16 + low;
        }
        channels[i] = value / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace engine
