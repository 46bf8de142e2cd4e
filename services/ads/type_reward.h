#pragma once

#include "platform/json/enum_names.h"

namespace lastwall {

// The kind of rewarded advertisement being asked for, and so what its grant gives.
enum class TYPE_REWARD : int {
    NONE,
    ADD_COINS_FROM_ADS,
    DOUBLE_COINS,
    ADD_ENERGY_FROM_ADS,
    CONTINUE_LEVEL,
    FREE_DOUBLE_COINS,
    SKIP_ROOM_LEVEL,
};
LASTWALL_ENUM_NAMES(TYPE_REWARD, NONE, ADD_COINS_FROM_ADS, DOUBLE_COINS, ADD_ENERGY_FROM_ADS,
                    CONTINUE_LEVEL, FREE_DOUBLE_COINS, SKIP_ROOM_LEVEL)

}  // namespace lastwall
