#pragma once

#include "platform/json/enum_names.h"

namespace lastwall {

// The enumerations that the data-table records carry. Records store them as their integers;
// tables, logs and analytics use the value names.

// The kind of an item everywhere in the game: selects the item and slot lists, the icons, the
// shop cards and the rewards.
enum class TYPE_ITEM : int {
    NONE = 0,
    WEAPON = 1,
    BOOSTER = 2,
    DEFENDER = 3,
    ENERGY = 4,
    CURRENCY_GEM = 5,
    CURRENCY_COINS = 6,
    RoomWeapon = 7,
    RoomTrap = 8,
    RoomAddHealth = 9,
    RoomMultiplyHealthParam = 10,
    RoomKey = 11,
    RoomDoor = 12,
    RoomChest = 13,
};
LASTWALL_ENUM_NAMES(TYPE_ITEM, NONE, WEAPON, BOOSTER, DEFENDER, ENERGY, CURRENCY_GEM,
                    CURRENCY_COINS, RoomWeapon, RoomTrap, RoomAddHealth, RoomMultiplyHealthParam,
                    RoomKey, RoomDoor, RoomChest)

// The kind of a weapon: firearms of the defence battle, then the room mode's cold weapons.
enum class GunType : int {
    Pistol = 0,
    Usi = 1,
    Shotgun = 2,
    M16 = 3,
    Sniper = 4,
    Machinegun = 5,
    GrenadeLauncher = 6,
    FlameThrower = 7,
    Submachine = 8,
    DualPistol = 9,
    None = 10,
    Bita = 11,
    Katana = 12,
    Axe = 13,
    Hammer = 14,
    NailDrawer = 15,
    BrassKnuckles = 16,
};
LASTWALL_ENUM_NAMES(GunType, Pistol, Usi, Shotgun, M16, Sniper, Machinegun, GrenadeLauncher,
                    FlameThrower, Submachine, DualPistol, None, Bita, Katana, Axe, Hammer,
                    NailDrawer, BrassKnuckles)

// The class of a GunType: firearm or cold weapon.
enum class GunTypeType : int { None = 0, Fire = 1, Cold = 2 };
LASTWALL_ENUM_NAMES(GunTypeType, None, Fire, Cold)

enum class BoosterType : int {
    Pistol = 0,
    Usi = 1,
    Shotgun = 2,
    M16 = 3,
    Sniper = 4,
    Machinegun = 5,
    GrenadeLauncher = 6,
    FlameThrower = 7,
    Submachine = 8,
    DualPistol = 9,
};
LASTWALL_ENUM_NAMES(BoosterType, Pistol, Usi, Shotgun, M16, Sniper, Machinegun, GrenadeLauncher,
                    FlameThrower, Submachine, DualPistol)

// What a booster does.
enum class EffectType : int {
    EXPLODE = 0,
    FLASH = 1,
    BURNING = 2,
    FREEZE = 3,
    LIGHTING = 4,
    AIR_ATTACK = 5,
    AIR_BOMB = 6,
    ADD_SPEED_FIRE = 7,
    ADD_MORE_DAMAGE = 8,
    ADD_HEALTH_BARRICADE = 9,
    ADD_SHIELD_BARRICADE = 10,
    ACID = 11,
};
LASTWALL_ENUM_NAMES(EffectType, EXPLODE, FLASH, BURNING, FREEZE, LIGHTING, AIR_ATTACK, AIR_BOMB,
                    ADD_SPEED_FIRE, ADD_MORE_DAMAGE, ADD_HEALTH_BARRICADE, ADD_SHIELD_BARRICADE,
                    ACID)

enum class DEFENDERTYPE : int { BARRIKADE = 0, DEFENDER = 1, NONE = 2 };
LASTWALL_ENUM_NAMES(DEFENDERTYPE, BARRIKADE, DEFENDER, NONE)

enum class TYPEBUY : int { ONE_BUY = 0, RE_BUY = 1, BY_CONTRACT = 2, NONE = 3 };
LASTWALL_ENUM_NAMES(TYPEBUY, ONE_BUY, RE_BUY, BY_CONTRACT, NONE)

// How an enemy attacks; only RANGE, MELEE and THROW have an attack of their own.
enum class ATTACKTYPE : int { RANGE = 0, MELEE = 1, MELEESHIELD = 2, THROW = 3, NONE = 4 };
LASTWALL_ENUM_NAMES(ATTACKTYPE, RANGE, MELEE, MELEESHIELD, THROW, NONE)

}  // namespace lastwall
