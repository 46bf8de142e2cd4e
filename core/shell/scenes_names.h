#pragma once

#include "platform/json/enum_names.h"

namespace lastwall {

// The scenes that code opens by name: the value name is the scene name.
enum class SCENES_NAMES : int { RoomGame = 0, Playing = 1, Menu = 2 };
LASTWALL_ENUM_NAMES(SCENES_NAMES, RoomGame, Playing, Menu)

}  // namespace lastwall
