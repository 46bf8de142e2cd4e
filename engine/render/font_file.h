#pragma once

#include <optional>
#include <string>

namespace engine {

// The one font that covers all the game's languages (Latin, Cyrillic, Chinese, Japanese and
// Korean): WenQuanYi Micro Hei from Debian's fonts-wqy-microhei, or the file named by
// LASTWALL_FONT. None when it is not installed.
std::optional<std::string> FindFontFile();

// The error line for a missing font, saying how to install it.
std::string MissingFontMessage();

}  // namespace engine
