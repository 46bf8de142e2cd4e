#pragma once

#include <cstddef>
#include <string_view>

namespace lastwall {

// Byte length of the UTF-8 character that starts at `pos`, so text is typed letter by letter and
// never cut inside a Cyrillic or Chinese character. A byte that does not start a valid character
// counts as one character of its own.
size_t CodePointLength(std::string_view text, size_t pos);

}  // namespace lastwall
