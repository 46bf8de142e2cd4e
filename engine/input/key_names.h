#pragma once

#include <optional>
#include <string_view>

#include "engine/input/key_code.h"

namespace engine {

// A key by its KeyCode name ("Escape", "LeftControl", "U"), exactly as spelt there.
std::optional<KeyCode> KeyFromName(std::string_view name);

}  // namespace engine
