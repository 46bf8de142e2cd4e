#pragma once

#include "platform/json/enum_names.h"

namespace lastwall {

// The level start that waits for energy.
enum class WAIT_ACTION_AFTER : int { NONE, STARTLEVEL, START_ROOMLEVEL };
LASTWALL_ENUM_NAMES(WAIT_ACTION_AFTER, NONE, STARTLEVEL, START_ROOMLEVEL)

}  // namespace lastwall
