#pragma once

#include <string>

#include "battle/enemies/i_can_take_damage.h"

namespace lastwall {

// An effect record as a scene or a booster gives it, with negative times and chances read as 0
// (each with a warning naming `owner`).
WeaponEffect CheckedWeaponEffect(WeaponEffect effect, const std::string& owner);

}  // namespace lastwall
