#pragma once

#include "platform/json/enum_names.h"

namespace lastwall {

// Values sent to analytics by their value names.

// qn_currentTypeGameplay: which mode an event comes from.
enum class TYPE_GAMEPLAY : int { room, defence };
LASTWALL_ENUM_NAMES(TYPE_GAMEPLAY, room, defence)

// qn_controlMode: how the hero is steered.
enum class CONTROL_MODE : int { joystick, oneTouch };
LASTWALL_ENUM_NAMES(CONTROL_MODE, joystick, oneTouch)

// qn_needGemsFor: what the need-gems window was opened for.
enum class NEED_GEMS_FOR : int {
    energy,
    coins,
    continue_game,
    exchange_coins,
    weapon_slot,
    buy_item
};
LASTWALL_ENUM_NAMES(NEED_GEMS_FOR, energy, coins, continue_game, exchange_coins, weapon_slot,
                    buy_item)

}  // namespace lastwall
