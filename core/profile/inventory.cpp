/*
 * Links items and slots in the player's profile and answers questions about ammunition and free
 * slots. The link is stored twice: a slot holds its item's index in itemIdSlot, and an item holds
 * its slot's index in slotId. Code that changes one side must keep the other in step. Indexes go
 * through CheckedEntry or a range test before use, and failures give fallback values. Changes to
 * equipment and the paired resets end with SaveJson, while the ammunition queries do not save.
 */
#include <cmath>

#include "core/profile/player_profile.h"
#include "engine/core/log.h"

namespace lastwall {

namespace {

// The same value marks an item without a slot, a slot without an item and a weapon with unlimited
// bullets.
constexpr int kNone = -100;
constexpr int kNoSlotFound = -1000;

bool HoldsItem(const SlotItemData& slot) {
    // Item ids are list indexes, so 0 is a real item and negative values mean none.
    return slot.itemIdSlot >= 0;
}

bool HasAmmunition(const PlayerWeapon& weapon) {
    return weapon.bulletsCount > 0 || weapon.bulletsCount == kNone;
}

}  // namespace

// The pointer leads into the profile's own list, so writing through it changes the profile, but
// the caller has to save. It is null when the index has no entry.
SlotItemData* PlayerProfile::ItemSlot(int idSlot, TYPE_ITEM typeIt) {
    SlotItemData* found = nullptr;
    WithSlotList(*gameData, typeIt,
                 [&](auto& slots) { found = CheckedEntry(slots, idSlot, "ItemSlot"); });
    return found;
}

// Overwrites the whole slot and releases the item it held before. A negative oldItemId means there
// is none to release. The slotId of the newly placed item is not set here.
void PlayerProfile::ItemSlot(int idSlot, const SlotItemData& tmp, int oldItemId, TYPE_ITEM typeIt) {
    WithSlotList(*gameData, typeIt, [&](auto& slots) {
        if (SlotItemData* slot = CheckedEntry(slots, idSlot, "ItemSlot")) *slot = tmp;
    });
    if (oldItemId >= 0) {
        WithItemList(*gameData, typeIt, [&](auto& items) {
            if (auto* item = CheckedEntry(items, oldItemId, "ItemSlot")) item->slotId = kNone;
        });
    }
    SaveJson();
}

// Writes both sides of the link. If slot 1 holds item 2 and item 5 is equipped there, item 2 gets
// slotId -100, the slot records 2 as its old item and 5 as its current one, and item 5 gets slotId
// 1. With idSlot -100 only the item's side changes.
void PlayerProfile::EquipItem(int idSlot, int idItem, TYPE_ITEM typeIt) {
    engine::Log::Debug("#", platform::EnumName(MODULE_NAME::shopItem_module), " idSlot=", idSlot,
                       " idItem=", idItem, " typeIt=", platform::EnumName(typeIt));
    WithItemList(*gameData, typeIt, [&](auto& items) {
        auto* item = CheckedEntry(items, idItem, "EquipItem");
        SlotItemData* slot = idSlot == kNone ? nullptr : ItemSlot(idSlot, typeIt);
        // Both entries are checked before either is written, so a bad index cannot leave half a
        // link. The return leaves only the lambda; the save below still runs.
        if (!item || (idSlot != kNone && !slot)) return;
        if (slot) {
            // The item the slot held leaves it, so two items never claim one slot.
            if (slot->itemIdSlot != idItem && slot->itemIdSlot >= 0 &&
                static_cast<size_t>(slot->itemIdSlot) < items.size())
                items[static_cast<size_t>(slot->itemIdSlot)].slotId = kNone;
            // The old id has to be copied before the next line overwrites it.
            slot->itemIdSlot_OLD = slot->itemIdSlot;
            slot->itemIdSlot = idItem;
        }
        item->slotId = idSlot;
    });
    SaveJson();
}

int PlayerProfile::CurrentClipSize(int idItem, const PlayerWeapon& weapon) {
    // Both the item id and its upgrade level index the catalogue, so each is tested before use.
    // The 0 returned on failure is handled by GetAmmoCountItem as no clips.
    const bool known = idItem >= 0 && static_cast<size_t>(idItem) < weaponsList.size() &&
                       weapon.itemUpLevel >= 0 &&
                       static_cast<size_t>(weapon.itemUpLevel) <
                           weaponsList[static_cast<size_t>(idItem)].UpgradeSteps.size();
    if (!known) {
        engine::Log::Error("PlayerProfile:: weapon ", idItem, " has no upgrade step ",
                           weapon.itemUpLevel, " in the weapon catalogue");
        return 0;
    }
    return weaponsList[static_cast<size_t>(idItem)]
        .UpgradeSteps[static_cast<size_t>(weapon.itemUpLevel)]
        .clipSize;
}

// For a weapon this also stores the result in clipsCount, so the query changes the profile in
// memory. With 25 bullets and a clip of 10 it gives 3.
int PlayerProfile::GetAmmoCountItem(int itemIdInSlot, TYPE_ITEM typeIt) {
    if (typeIt == TYPE_ITEM::WEAPON) {
        PlayerWeapon* weapon =
            CheckedEntry(gameData->playerWeapons, itemIdInSlot, "GetAmmoCountItem");
        if (!weapon) return 0;
        const int clipSize = CurrentClipSize(itemIdInSlot, *weapon);
        // Dividing by a zero clip size would give a float that cannot be converted to int.
        if (clipSize <= 0) {
            engine::Log::Error("PlayerProfile::GetAmmoCountItem:: weapon ", itemIdInSlot,
                               " has a clip size of ", clipSize, "; it counts as 0 clips");
            weapon->clipsCount = 0;
        } else {
            // Rounded up, so a part-filled clip counts; the starting pistol's -100 bullets give
            // a negative count, which every reader takes as unlimited.
            weapon->clipsCount = static_cast<int>(
                std::ceil(static_cast<float>(weapon->bulletsCount) / static_cast<float>(clipSize)));
        }
        return weapon->clipsCount;
    }
    int ammo = 0;
    if (typeIt == TYPE_ITEM::BOOSTER || typeIt == TYPE_ITEM::DEFENDER) {
        WithItemList(*gameData, typeIt, [&](auto& items) {
            if (auto* item = CheckedEntry(items, itemIdInSlot, "GetAmmoCountItem")) {
                // The lambda is compiled for every item list type, and this test lets it compile
                // for types without an ammoCount, which then give 0.
                if constexpr (requires { item->ammoCount; }) ammo = item->ammoCount;
            }
        });
    }
    return ammo;
}

int PlayerProfile::GetAmmoOrBulletsCountWeapon(int itemIdInSlot, TYPE_ITEM typeIt) {
    if (typeIt != TYPE_ITEM::WEAPON) return GetAmmoCountItem(itemIdInSlot, typeIt);
    PlayerWeapon* weapon =
        CheckedEntry(gameData->playerWeapons, itemIdInSlot, "GetAmmoOrBulletsCountWeapon");
    return weapon ? weapon->bulletsCount : 0;
}

// A bad slot index gives -100, the same answer as an empty slot.
int PlayerProfile::GetIdWeaponInSlot(int idSlot) {
    SlotItemData* slot = ItemSlot(idSlot, TYPE_ITEM::WEAPON);
    return slot ? slot->itemIdSlot : kNone;
}

int PlayerProfile::GetFirstEmptyItemsSlot(TYPE_ITEM typeIt) {
    int lastUnlocked = kNone;
    int firstEmpty = kNone;
    WithSlotList(*gameData, typeIt, [&](auto& slots) {
        for (size_t i = 0; i < slots.size() && firstEmpty == kNone; ++i) {
            // A slot whose priceSlotOnlook is not 0 is still locked. If slots 0 and 1 are unlocked
            // and full and slot 2 is locked, the result is 1; with no unlocked slot it is -100.
            if (slots[i].priceSlotOnlook != 0) continue;
            if (slots[i].itemIdSlot == kNone) firstEmpty = static_cast<int>(i);
            lastUnlocked = static_cast<int>(i);
        }
    });
    // Without an empty slot, equipping replaces the item of the last unlocked one.
    return firstEmpty != kNone ? firstEmpty : lastUnlocked;
}

// Looks for the next weapon that can fire, starting after currentSlot, and returns -1000 when no
// slot holds a weapon.
int PlayerProfile::GetFirstSlotWithWeapon(int currentSlot) {
    std::vector<SlotWeaponData>& slots = gameData->weaponSlots;
    const int lastIndex = static_cast<int>(slots.size()) - 1;
    // A negative or last slot starts the search at 0. With four slots and current slot 1, the
    // order is 2, 3, 0, 1.
    const int start = currentSlot < 0 || currentSlot >= lastIndex ? 0 : currentSlot + 1;
    int answer = kNoSlotFound;
    // Visits every slot once, cyclically, ending with the current one.
    for (int step = 0; step < countWeaponSlots && answer == kNoSlotFound; ++step) {
        const int i = (start + step) % countWeaponSlots;
        const SlotWeaponData* slot = CheckedEntry(slots, i, "GetFirstSlotWithWeapon");
        if (!slot) continue;
        engine::Log::Debug("gameData.weaponSlots = ", slots.size(), " i =", i);
        engine::Log::Debug("itemIdSlot = ", slot->itemIdSlot);
        if (!HoldsItem(*slot)) continue;
        const PlayerWeapon* weapon =
            CheckedEntry(gameData->playerWeapons, slot->itemIdSlot, "GetFirstSlotWithWeapon");
        if (!weapon) continue;
        // The current slot comes last, so reaching it means no other weapon has ammunition; it is
        // then kept even when empty of bullets.
        if (HasAmmunition(*weapon) || i == currentSlot) {
            answer = i;
        } else {
            engine::Log::Debug(" currentSlot=", currentSlot, "  checkSlot_i=", i,
                               " itId=", slot->itemIdSlot, " bulletsCount=", weapon->bulletsCount);
        }
    }
    // The current slot is empty and no other weapon can fire: the first slot with a weapon.
    for (int i = 0; answer == kNoSlotFound && i < countWeaponSlots && i <= lastIndex; ++i) {
        if (HoldsItem(slots[static_cast<size_t>(i)])) answer = i;
    }
    engine::Log::Debug("FFFFFFFFFFFFFFF firstAmmoSlot = ", answer);
    return answer;
}

bool PlayerProfile::CheckMinNotEmptyWeaponSlot() {
    const std::vector<SlotWeaponData>& slots = gameData->weaponSlots;
    int equipped = 0;
    for (int i = 0; i < countWeaponSlots && static_cast<size_t>(i) < slots.size(); ++i) {
        if (HoldsItem(slots[static_cast<size_t>(i)])) ++equipped;
    }
    // At least two weapons must be equipped, so taking one out still leaves one.
    return equipped > 1;
}

// Other item types are ignored, and an id already in the list is added again.
void PlayerProfile::AppendOwnedId(TYPE_ITEM typeIt, int idItem) {
    if (typeIt == TYPE_ITEM::WEAPON) weaponsListAvaleble.push_back(idItem);
    if (typeIt == TYPE_ITEM::BOOSTER) boostersListAvaleble.push_back(idItem);
}

// Items and slots refer to each other by index, so both lists are reset before the single save.
// The booster and defender versions follow the same order.
void PlayerProfile::ResetWeaponsAndSlots() {
    gameData->ResetWeapons();
    gameData->ResetWeaponsSlots();
    SaveJson();
}

void PlayerProfile::ResetBoostersAndSlots() {
    gameData->ResetBoosters();
    gameData->ResetBoostersSlots();
    SaveJson();
}

void PlayerProfile::ResetDefendersAndSlots() {
    gameData->ResetDefenders();
    gameData->ResetDefendersSlots();
    SaveJson();
}

// Unlike the paired resets above, this one and the two below do not call SaveJson themselves.
void PlayerProfile::ResetPlrProfData() {
    gameData->PlrProfReset();
}

std::vector<PlayerWeapon>& PlayerProfile::ResetWeapons() {
    return gameData->ResetWeapons();
}

std::vector<SlotWeaponData>& PlayerProfile::ResetWeaponsSlots() {
    return gameData->ResetWeaponsSlots();
}

}  // namespace lastwall
