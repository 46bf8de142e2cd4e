#pragma once

#include "platform/json/enum_names.h"

namespace lastwall {

// What a unit's body is doing; the view loops one stable animation per state on track 0.
enum class UnitBodyState : int {
    Idle = 0,
    Spawn = 1,
    Running = 2,
    Walking = 3,
    Reloading = 4,
    Hited = 5,
    Freezed = 6,
    Dead = 7,
    Shoking = 8,
    HeroTired = 9,
    Jumping = 10,
};
LASTWALL_ENUM_NAMES(UnitBodyState, Idle, Spawn, Running, Walking, Reloading, Hited, Freezed, Dead,
                    Shoking, HeroTired, Jumping)

}  // namespace lastwall
