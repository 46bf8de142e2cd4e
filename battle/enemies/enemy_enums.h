#pragma once

#include "platform/json/enum_names.h"

namespace lastwall {

// Kind of mover; every enemy walks on the ground.
enum class ENEMYTYPE : int { ONGROUND = 0, INWATER = 1, FLY = 2 };
LASTWALL_ENUM_NAMES(ENEMYTYPE, ONGROUND, INWATER, FLY)

// How an enemy enters the field.
enum class STARTBEHAVIOR : int {
    NONE = 0,
    BURROWUP = 1,
    PARACHUTE = 2,
    WALK_RIGHT = 3,
    WALK_LEFT = 4
};
LASTWALL_ENUM_NAMES(STARTBEHAVIOR, NONE, BURROWUP, PARACHUTE, WALK_RIGHT, WALK_LEFT)

// How its body disappears.
enum class DIEBEHAVIOR : int { NORMAL = 0, DESTROY = 1, BLOWUP = 2 };
LASTWALL_ENUM_NAMES(DIEBEHAVIOR, NORMAL, DESTROY, BLOWUP)

// CANKNOCKBACK while a knock-back runs.
enum class HITBEHAVIOR : int { NONE = 0, CANKNOCKBACK = 1 };
LASTWALL_ENUM_NAMES(HITBEHAVIOR, NONE, CANKNOCKBACK)

// The enemy's behaviour state; HIT is never entered.
enum class ENEMYSTATE : int {
    NONE = 0,
    SPAWNING = 1,
    IDLE = 2,
    ATTACK = 3,
    WALK = 4,
    HIT = 5,
    DEATH = 6
};
LASTWALL_ENUM_NAMES(ENEMYSTATE, NONE, SPAWNING, IDLE, ATTACK, WALK, HIT, DEATH)

// The one status effect an enemy carries; EXPLOSION only at a death by blow-up.
enum class ENEMYEFFECT : int {
    NONE = 0,
    BURNING = 1,
    FREEZE = 2,
    SHOKING = 3,
    POISON = 4,
    EXPLOSION = 5
};
LASTWALL_ENUM_NAMES(ENEMYEFFECT, NONE, BURNING, FREEZE, SHOKING, POISON, EXPLOSION)

}  // namespace lastwall
