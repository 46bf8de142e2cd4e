#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Standard alphabet with '=' padding, on one line.
std::string Base64Encode(std::string_view bytes);

// White space (blanks, tabs, line breaks) is skipped; anything else outside the alphabet, a
// length that is not a multiple of four or misplaced padding gives nothing.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace platform
