/*
 * Reads and changes single values of the live record in gameData. Tutorial, level and upgrade
 * setters change memory first and then call SaveJson, which only requests a grouped write; the
 * file gets whatever the record holds when that write runs. Kill counts and ammunition pick-ups
 * request no save and reach the file with the next write. Lookups by id go through CheckedEntry
 * and do nothing further on a null result, and level numbers start at 1 while their lists start at
 * 0.
 */
#include <algorithm>

#include "core/profile/player_profile.h"
#include "engine/core/log.h"

namespace lastwall {

namespace {

// Whether a pick-up of `amount` (bullets or charges) can count for the item; a warning naming
// the item when not.
bool PickUpCounts(const PlayerItem& item, int idItem, TYPE_ITEM typeIt, int amount) {
    // Both conditions are needed: an owned item with a pick-up of 0 is refused as well. When both
    // fail, the warning names the missing ownership.
    if (item.itemId >= 0 && amount > 0) return true;
    if (item.itemId < 0)
        engine::Log::Warning("PlayerProfile::AddAmmoItem:: ", platform::EnumName(typeIt), " ",
                             idItem, " is not owned; the pick-up adds nothing");
    else
        engine::Log::Warning("PlayerProfile::AddAmmoItem:: ", platform::EnumName(typeIt), " ",
                             idItem, " gets a pick-up of ", amount, "; it adds nothing");
    return false;
}

int ReadLogged(int field, std::string_view name) {
    engine::Log::Debug("PlayerProfile::Tutorial:: GET ", name, "=", field);
    return field;
}

// Sets the field before asking for the save, so the value is in the record whenever the write
// takes place.
void WriteLogged(int& field, int value, std::string_view name) {
    field = value;
    PlayerProfile::SaveJson();
    engine::Log::Debug("PlayerProfile::Tutorial:: ", name, "=", value);
}

// Entry level - 1 of a per-level list, or 0 beyond its end.
int LevelEntry(const std::vector<int>& list, int level) {
    // Level 0 has to be stopped here: it would pass the size test, and level - 1 would then become
    // a huge index. In a list of 10, level 10 reads entry 9 and level 11 gives 0.
    if (level < 1 || static_cast<size_t>(level) > list.size()) return 0;
    return list[static_cast<size_t>(level - 1)];
}

// Adds to entry level - 1, or appends the amount when the list has no such entry.
void AddToLevelEntry(std::vector<int>& list, int level, int amount, std::string_view operation) {
    if (level < 1) {
        engine::Log::Error("PlayerProfile::", operation, ":: level ", level,
                           " does not exist; levels start at 1");
        return;
    }
    if (static_cast<size_t>(level) <= list.size()) {
        list[static_cast<size_t>(level - 1)] += amount;
    } else {
        list.push_back(amount);
    }
    PlayerProfile::SaveJson();
}

}  // namespace

int PlayerProfile::CurrentDialogueId_inLevel() {
    return ReadLogged(gameData->CurrentDialogueId_inLevel, "CurrentDialogueId_inLevel");
}

void PlayerProfile::CurrentDialogueId_inLevel(int value) {
    WriteLogged(gameData->CurrentDialogueId_inLevel, value, "CurrentDialogueId_inLevel");
}

int PlayerProfile::CurrentTutorial() {
    return ReadLogged(gameData->CurrentTutorial, "CurrentTutorial");
}

void PlayerProfile::CurrentTutorial(int value) {
    WriteLogged(gameData->CurrentTutorial, value, "CurrentTutorial");
}

int PlayerProfile::CurrentDialogueId_inTutorial() {
    return ReadLogged(gameData->CurrentDialogueId_inTutorial, "CurrentDialogueId_inTutorial");
}

void PlayerProfile::CurrentDialogueId_inTutorial(int value) {
    WriteLogged(gameData->CurrentDialogueId_inTutorial, value, "CurrentDialogueId_inTutorial");
}

int PlayerProfile::LevelStar(int level) {
    return LevelEntry(gameData->LevelStars, level);
}

// Adds to the stored number instead of replacing it: passing 1 for a level that holds 2 leaves 3.
void PlayerProfile::LevelStar(int level, int stars) {
    AddToLevelEntry(gameData->LevelStars, level, stars, "LevelStar");
}

int PlayerProfile::LevelNumberOfAttempts(int level) {
    engine::Log::Debug("LevelNumberOfAttempts::level=", level);
    return LevelEntry(gameData->LevelNumberOfAttempts, level);
}

void PlayerProfile::LevelNumberOfAttempts(int level, int value) {
    AddToLevelEntry(gameData->LevelNumberOfAttempts, level, value, "LevelNumberOfAttempts");
}

void PlayerProfile::killedZombieList_Add(int unitId) {
    if (int* kills = CheckedEntry(gameData->killedZombieList, unitId, "killedZombieList_Add")) {
        ++*kills;
    }
}

int PlayerProfile::ItemCurrentUpgrade(int idItem, TYPE_ITEM typeIt) {
    int level = 0;
    // The lambda takes auto& because the item lists hold different element types. Without a
    // matching entry, level keeps its starting 0 and that is returned.
    WithItemList(*gameData, typeIt, [&](auto& list) {
        if (auto* item = CheckedEntry(list, idItem, "ItemCurrentUpgrade")) {
            level = item->itemUpLevel;
        }
    });
    engine::Log::Debug("ItemCurrentUpgrade idItem=", idItem,
                       " TYPE_ITEM=", platform::EnumName(typeIt), " return_param=", level);
    return level;
}

// Raises the upgrade by exactly one level whatever the middle argument is; a caller wanting two
// levels has to call twice. The save is requested even when no entry was found.
void PlayerProfile::ItemCurrentUpgrade(int idItem, int /*tmp*/, TYPE_ITEM typeIt) {
    WithItemList(*gameData, typeIt, [&](auto& list) {
        if (auto* item = CheckedEntry(list, idItem, "ItemCurrentUpgrade")) {
            ++item->itemUpLevel;
        }
    });
    SaveJson();
}

// Handles boosters and weapons; for other kinds it does nothing.
void PlayerProfile::AddAmmoItem(int idItem, TYPE_ITEM typeIt) {
    if (typeIt == TYPE_ITEM::BOOSTER) {
        if (PlayerBooster* booster =
                CheckedEntry(gameData->playerBoosters, idItem, "AddAmmoItem")) {
            if (!PickUpCounts(*booster, idItem, typeIt, boostersBonusAmmo)) return;
            // A negative count is treated as empty, so -100 with a bonus of 3 becomes 3, not -97.
            booster->ammoCount = std::max(booster->ammoCount, 0) + boostersBonusAmmo;
            engine::Log::Debug("BonusSystem: AddAmmoItem playerBoosters[idItem] = ",
                               booster->ammoCount, " ID = ", idItem);
        }
    } else if (typeIt == TYPE_ITEM::WEAPON) {
        if (PlayerWeapon* weapon = CheckedEntry(gameData->playerWeapons, idItem, "AddAmmoItem")) {
            // Unlimited ammunition (-1 or -100) stays unlimited: a pick-up must not count it.
            if (weapon->bulletsCount == -1 || weapon->bulletsCount == -100) return;
            // The clip size is needed before the check, because the amount tested is in bullets: a
            // clip size of 0 makes it 0, and the pick-up is refused before clipsCount changes.
            const int clipSize = CurrentClipSize(idItem, *weapon);
            if (!PickUpCounts(*weapon, idItem, typeIt, weaponsBonusClips * clipSize)) return;
            // A count below 0 that is not unlimited is nothing left.
            weapon->clipsCount = std::max(weapon->clipsCount, 0) + weaponsBonusClips;
            // Bullets grow by the same clips that were just added: with 2 bonus clips of 30, a
            // count of 10 becomes 70.
            weapon->bulletsCount = std::max(weapon->bulletsCount, 0) + weaponsBonusClips * clipSize;
            engine::Log::Debug(
                "BonusSystem: AddAmmoItem playerWeapons[idItem].clipsCount = ", weapon->clipsCount,
                " bulletsCount = ", weapon->bulletsCount, " ID = ", idItem);
        }
    }
}

bool PlayerProfile::CheckCurrentLevelAlready(int checkLevel) {
    // The log line compares strictly while the answer does not; callers rely on the answer.
    engine::Log::Debug("CheckCurrentLevelAlready::", LevelPass(), " > is ",
                       checkLevel < LevelPass(), " checkLevel=", checkLevel);
    // Equality counts as passed: with LevelPass() at 5, levels 5 and below give true and 6 gives
    // false.
    return checkLevel <= LevelPass();
}

// True at exactly one level, not after it, and coins equal to the price are enough.
bool PlayerProfile::CheckUpgradePistol() {
    return LevelPass() == levelUpgradePistol && SavedCoins() >= firstUpgradePistolPrice;
}

// Goes through the accessors instead of the fields, so the dialogue change is logged and passed to
// SaveJson, which ignores requests while LevelPass() is 0 or less. The -1 is the value
// PlrProfReset also gives that field.
void PlayerProfile::ResetStartTutorial() {
    isNotNewGame(false);
    isFirstStartMode(true);
    LevelPass(0);
    RoomsLevelPass(0);
    CurrentLevelPlay(0);
    CurrentDialogueId_inLevel(-1);
}

// Releases the save hold last, so both ids already have their closing -100, the constructor's
// value, when a waiting save routine may go on. While the hold lasts, that routine only waits and
// quitting writes nothing.
void PlayerProfile::EndTutorial() {
    CurrentTutorial(-100);
    CurrentDialogueId_inTutorial(-100);
    IsDelayedSaving(false);
}

}  // namespace lastwall
