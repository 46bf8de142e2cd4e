#pragma once

#include "platform/json/enum_names.h"

namespace lastwall {

// The kinds of room bonus.
enum class R_B_T : int { Coins = 0, Gems = 1, AddHealth = 2, MultiplyHealthParam = 3 };
LASTWALL_ENUM_NAMES(R_B_T, Coins, Gems, AddHealth, MultiplyHealthParam)

}  // namespace lastwall
