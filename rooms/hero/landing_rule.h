#pragma once

#include <optional>

#include "platform/json/enum_names.h"
#include "rooms/board/level_data.h"
#include "rooms/objects/bonus_kind.h"

namespace lastwall {

// The effect a move applies when it ends.
enum class TODO_ROOMS : int {
    diePlayer = 0,
    hitPlayer = 1,
    getBonus = 2,
    getWeapon = 3,
    getChest = 4,
    killEnemy = 5,
    getKey = 6,
    openDoor = 7,
};
LASTWALL_ENUM_NAMES(TODO_ROOMS, diePlayer, hitPlayer, getBonus, getWeapon, getChest, killEnemy,
                    getKey, openDoor)

// Which object moves when a landing is resolved.
enum class LandingMove { None, ObjectToHero, HeroToObject, HeroWalk };

// What one landing of the hero does to the first object of its room, with P the hero's power
// and E the object's number. Equal numbers lose.
struct Landing {
    int powerNow = 0;  // the power right after the landing
    LandingMove move = LandingMove::None;
    std::optional<TODO_ROOMS> effect;  // applied when the move ends
    int powerAfterMove = 0;            // the power once the effect is applied
    bool countsDown = false;           // the object comes off the level's counter
    bool defeat = false;               // at once without a move, else when the move ends
    bool takenNow = false;             // a shot enemy: the entry is spent without a move
};

// `melee`: the hero's gun type is no firearm (it walks up to an enemy instead of shooting).
Landing ResolveLanding(C_OBJ_T kind, int objectValue, int power, bool melee,
                       R_B_T bonusType = R_B_T::AddHealth);

// The power after an effect; sums, products and differences saturate at the int range.
int PowerAfterEffect(TODO_ROOMS effect, int power, int objectValue, R_B_T bonusType);

// The bonus kind a level entry spawns as (the generic bonus keeps its template's kind).
R_B_T BonusKindOf(C_OBJ_T kind, R_B_T templateKind);

// The damage of the one shot that takes an enemy of number `objectValue`: the number over 95 %
// of the gun's bullets per shot (at least 1), rounded up.
int ShotDamage(int objectValue, int bulletSet);

int SaturatingAdd(int a, int b);
int SaturatingSub(int a, int b);
int SaturatingMul(int a, int b);

}  // namespace lastwall
