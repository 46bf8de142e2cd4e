#pragma once

// The AES key and initialisation vector of the save file's integrity line and of the packaged
// data tables, fixed when the game is built. Never log them.

#include <string_view>

namespace platform {

std::string_view BuildKey();  // 32 bytes: AES-256
std::string_view BuildIV();   // 16 bytes

}  // namespace platform
