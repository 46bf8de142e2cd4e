/*
 * The lead byte sets the expected length and the following bytes confirm it. Each fallback is 1,
 * so a scan keeps moving forward.
 */
#include "core/locale/code_points.h"

namespace lastwall {

size_t CodePointLength(std::string_view text, size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = lead <= 0xEF ? 3 : 1;
    } else if (lead >= 0xC2) {
        length = 2;
    }
    // A character cut off by the end of the text also counts byte by byte.
    if (pos + length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

}  // namespace lastwall
