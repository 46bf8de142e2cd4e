#pragma once

#include <string>

#include "core/tables/item_types.h"

namespace lastwall {

// The animations and events one unit plays, by their names in its skeleton; an empty name is a
// missing animation. `die2` and `footstepEvent` are carried but never played or handled.
struct UnitAnimData {
    std::string appearance2, walk, run, idle, aim, attack, attack2, attack3, shoot, jump, reload,
        hit, die1, die2, dieHeadshot1, freeze, throwAnim, shoking, heroTired;
    GunType weaponType = GunType::Pistol;
    std::string footstepEvent, attackStartLinkEvent, attackLinkEvent, shootLinkEvent,
        throwLinkEvent, spawnEndLinkEvent;
};

}  // namespace lastwall
