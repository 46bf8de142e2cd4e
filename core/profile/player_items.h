#pragma once

#include "core/profile/profile_enums.h"
#include "platform/json/record.h"

namespace lastwall {

// Saved records of the player's items and equipment slots. An item's index in its list is its id.
// A new record is all zeros; the new-game lists set the "none" marks (-100) themselves.

struct PlayerItem {
    int itemId = 0;       // the id when owned, -100 when not
    int itemUpLevel = 0;  // index of the current upgrade step
    int slotId = 0;       // the slot holding it, -100 when not equipped
    bool isNew = false;   // shown as new in the shop
};
LASTWALL_RECORD(PlayerItem, itemId, itemUpLevel, slotId, isNew)

struct PlayerWeapon : PlayerItem {
    int clipsCount = 0;    // -100: unlimited
    int bulletsCount = 0;  // -100: unlimited
};
LASTWALL_RECORD_DERIVED(PlayerWeapon, PlayerItem, clipsCount, bulletsCount)

struct PlayerBooster : PlayerItem {
    int countBuyed = 0;
    int ammoCount = 0;
    int ammoCountMax = 0;
    int damage = 0;
    int damageRate = 0;
    int damagePerTime = 0;
    int duration = 0;
};
LASTWALL_RECORD_DERIVED(PlayerBooster, PlayerItem, countBuyed, ammoCount, ammoCountMax, damage,
                        damageRate, damagePerTime, duration)

struct PlayerDefender : PlayerBooster {};
LASTWALL_RECORD_DERIVED(PlayerDefender, PlayerBooster)

struct SlotItemData {
    bool enableSlot = false;
    int itemIdSlot = 0;         // -100: empty
    int itemIdSlot_OLD = -100;  // what the slot held before the last equip
    int priceSlotOnlook = 0;    // coins to unlock; 0 = unlocked
    STATE_SLOT_BW stateSlot = STATE_SLOT_BW::NONE;
};
LASTWALL_RECORD(SlotItemData, enableSlot, itemIdSlot, itemIdSlot_OLD, priceSlotOnlook, stateSlot)

struct SlotWeaponData : SlotItemData {};
LASTWALL_RECORD_DERIVED(SlotWeaponData, SlotItemData)

struct SlotBoostersData : SlotItemData {};
LASTWALL_RECORD_DERIVED(SlotBoostersData, SlotItemData)

struct SlotDefendersData : SlotItemData {};
LASTWALL_RECORD_DERIVED(SlotDefendersData, SlotItemData)

}  // namespace lastwall
