#pragma once

#include "platform/json/enum_names.h"

namespace lastwall {

// The state of the hero's weapon.
enum class GunHandlerState : int {
    AVAILABLE = 0,  // may fire
    SWAPPING = 1,   // firing is refused
    RELOADING = 2,  // a reload or a pump action runs; firing is refused
    EMPTY = 3,      // no bullets left; a fire request clicks
    EMP_CLICK = 4,  // the empty click is sounding
};
LASTWALL_ENUM_NAMES(GunHandlerState, AVAILABLE, SWAPPING, RELOADING, EMPTY, EMP_CLICK)

}  // namespace lastwall
