#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {

// Colours written as hexadecimal text: "#RGB", "#RRGGBB" or "#RRGGBBAA" (the "#" may be left
// out). False, with `out` unchanged, for any other text.
bool TryParseHtmlString(std::string_view text, Color& out);

}  // namespace engine
