#pragma once

#include <string>

#include "platform/json/enum_names.h"

namespace lastwall {

// The object kinds of the room balance table; the names are also its count columns.
enum class ROOMS_OBJECT_TYPES : int {
    Weapon = 0,
    AddHealth = 1,
    MultiplyHealthParam = 2,
    Key = 3,
    Door = 4,
    Chest = 5,
    Trap = 6,
    Locker = 7,
    Enemy = 8,
    None = 9,
};
LASTWALL_ENUM_NAMES(ROOMS_OBJECT_TYPES, Weapon, AddHealth, MultiplyHealthParam, Key, Door, Chest,
                    Trap, Locker, Enemy, None)

// Where the hero's room goes: alone in column 0, first room of a full column 0, or first room
// and then swapped with a random room.
enum class PLAYER_PCT : int {
    separateColumn = 0,
    firstCellColumn = 1,
    randomCell = 2,
};
LASTWALL_ENUM_NAMES(PLAYER_PCT, separateColumn, firstCellColumn, randomCell)

// One row of the room balance table. Kinds without an object rule (Locker, None) are refused by
// the reader, so a row holds no count for them.
struct RoomLevel {
    std::string StringParam;
    float FloatParam = 0;
    int IntParam = 0;
    int numLevel = 0;
    int weaponStartID = 0;
    int unitEndID = 0;
    int weaponEndID = 0;
    int unitStartID = 0;
    int countCells = 0;
    int heroStartPower = 0;
    int Enemy = 0;
    int Weapon = 0;
    int AddHealth = 0;
    int MultiplyHealthParam = 0;
    int Trap = 0;
    int Chest = 0;
    int Key = 0;
    int Door = 0;
    int trapEndID = 0;
    int numWeaponNabor = 0;
    int AddHealthEndID = 0;
    int MultiplyHealthParamEndID = 0;
    int idHero = 0;
    int ChestStartID = 0;
    int ChestEndID = 0;
    int ChestStartRandom = 0;
    int ChestEndRandom = 0;
    int CountDontMixLastCell = 0;
    int countObjects = 0;
    int chanceMinimalRange = 0;
    int countObjInLastCell = 0;
    int mixObjectsCount = 0;
    int mixDeepObjects = 0;
    int mixCellsCount = 0;
    int maxColumnOnScreen = 0;
    int randomObjectsParam = 0;
    bool doneBalance = false;
    bool isMiniRooms = false;
    PLAYER_PCT parPLAYER_PCT = PLAYER_PCT::separateColumn;
    bool BoolParam = false;

    // The count column of a kind (0 for the kinds without a rule).
    int CountOf(ROOMS_OBJECT_TYPES kind) const;
};

}  // namespace lastwall
