/*
 * Builds the new-game profile and fills up lists that a loaded record has too short. The
 * constructor sets two values that a reset leaves alone, then PlrProfReset sets the scalars and
 * rebuilds the lists through one helper each. Slot lists come from shared templates, so a reset
 * and the padding of a loaded record agree on slot count, order and price. Weapon items and weapon
 * slots refer to each other, so their two resets must stay in step.
 */
#include "core/profile/plr_prof_data.h"

#include <algorithm>

#include "core/profile/player_profile.h"
#include "engine/core/log.h"

namespace lastwall {

namespace {

// Stands for "nothing here" in item, slot and tutorial ids. As a weapon's bullet count the same
// -100 means unlimited ammunition, which AddAmmoItem tests as a literal, so the two must change
// together.
constexpr int kNone = -100;
constexpr int kThirdSlotPrice = 4999;
constexpr int kFourthSlotPrice = 9999;

template <class Slot>
Slot MakeSlot(bool open, int itemIdSlot, int price) {
    Slot slot;
    slot.enableSlot = open;
    slot.itemIdSlot = itemIdSlot;
    slot.priceSlotOnlook = price;
    return slot;
}

template <class Slot>
std::vector<Slot> TwoOpenSlots() {
    return {MakeSlot<Slot>(true, kNone, 0), MakeSlot<Slot>(true, kNone, 0)};
}

// Two open slots, then the third and fourth locked at their prices; all empty.
template <class Slot>
std::vector<Slot> FourSlots() {
    std::vector<Slot> slots = TwoOpenSlots<Slot>();
    slots.push_back(MakeSlot<Slot>(false, kNone, kThirdSlotPrice));
    slots.push_back(MakeSlot<Slot>(false, kNone, kFourthSlotPrice));
    return slots;
}

// Appends just the missing tail and leaves existing entries alone: a saved list of 2 against 4
// new-game slots gains entries 2 and 3, while one of equal or greater length stays unchanged.
template <class Slot>
void PadSlots(std::vector<Slot>& slots, const std::vector<Slot>& newGame) {
    for (size_t i = slots.size(); i < newGame.size(); ++i) slots.push_back(newGame[i]);
}

// The negative itemId is what marks an entry as not owned; PickUpCounts refuses ammunition for it.
template <class Item>
Item UnownedItem() {
    Item item;
    item.itemId = kNone;
    item.slotId = kNone;
    return item;
}

}  // namespace

PlrProfData::PlrProfData() {
    userAge = 14;
    versionRemoteSettings.clear();
    // PlrProfReset does not touch these two, so without these lines a new record would start them
    // at 0 instead of -100.
    CurrentTutorial = kNone;
    CurrentDialogueId_inTutorial = kNone;
    PlrProfReset();
}

void PlrProfData::PlrProfReset() {
    engine::Log::Debug("PlrProfReset::");
    abTests.clear();
    versionRemoteSettings.clear();
    countShowHelpRoomWin = 0;
    RoomsLevelReached = 0;
    userAge = 14;
    debugVersion = true;
    debugManualSpawn = false;
    isSound = isMusic = true;
    userAgeSet = false;
    upgradeVersion = false;
    isControlByJoystick = false;
    setLocale = static_cast<LOCALE_LIST>(PlayerProfile::CheckLocale());
    isResetTutorialEnergy = ChoiseLevels = false;
    versionGame = MODE_GAMEPLAY::NORMAL_GAMEPLAY;
    deviceGame = DEVICE_GAMEPLAY::EDITOR_DEVICE;
    isEarnCoin = false;
    LevelReached = CurrentLevelPlay = AllLevelsTryCount = 0;
    CountRewardAd_Double = CountRewardAd_AddCoins = CountRewardAd_AddEnergy = 0;
    CountRewardAd_Continue = CountRewardAd_SkipRoomLevel = CountBuyContinue = 0;
    lastDayShowNativeAd1 = lastDayShowNativeAd2 = lastDayShowNativeAd3 = 0;
    Coins = Gems = 0;
    firstStartMode = true;
    isNotNewGame = false;
    LevelBeforeDialog = CurrentDialogueId_inLevel = -1;
    ResetLevelStars();
    ResetLevelAttempts();
    RemoveAds = false;
    ItemDoubleArrow = 3;
    ItemTripleArrow = 1;
    ItemPoison = 3;
    ItemFreeze = 3;
    idPlayer = 0;
    avalableWeaponSlot = 2;
    playerName = "Player";
    localeLanguage = "russian";
    gameLanguage = "english";
    ResetWeapons();
    ResetWeaponsSlots();
    ResetBoosters();
    ResetBoostersSlots();
    ResetDefenders();
    ResetDefendersSlots();
    ResetKilledZombieStatistics();
}

std::vector<PlayerWeapon>& PlrProfData::ResetWeapons() {
    playerWeapons.clear();
    PlayerWeapon pistol;
    pistol.itemId = PlayerProfile::pistolId;
    pistol.itemUpLevel = 0;
    pistol.slotId = 0;
    pistol.clipsCount = kNone;
    pistol.bulletsCount = kNone;
    playerWeapons.push_back(pistol);
    // Starts at 1 because the pistol already takes entry 0: a count of 5 gives the pistol and 4
    // unowned weapons.
    for (int i = 1; i < PlayerProfile::countWeaponsSetup; ++i) AddEmptyWeapon();
    return playerWeapons;
}

std::vector<SlotWeaponData>& PlrProfData::ResetWeaponsSlots() {
    weaponSlots = FourSlots<SlotWeaponData>();
    // The other half of the pistol's slotId 0 in ResetWeapons; changing one without the other
    // leaves item and slot disagreeing.
    weaponSlots[0].itemIdSlot = PlayerProfile::pistolId;
    return weaponSlots;
}

void PlrProfData::ResetBoosters() {
    playerBoosters.clear();
    for (int i = 0; i < PlayerProfile::countBoostersSetup; ++i) AddEmptyBooster();
}

void PlrProfData::ResetBoostersSlots() {
    boosterSlots = FourSlots<SlotBoostersData>();
}

void PlrProfData::ResetDefenders() {
    playerDefenders.clear();
    for (int i = 0; i < PlayerProfile::countDefendersSetup; ++i) AddEmptyDefender();
}

void PlrProfData::ResetDefendersSlots() {
    defenderSlots = TwoOpenSlots<SlotDefendersData>();
}

void PlrProfData::ResetLevelStars() {
    // The clamp comes before the cast because a negative count would turn into a huge size_t.
    LevelStars.assign(static_cast<size_t>(std::max(0, PlrRemoteSettings::countAllLevels)), 0);
}

void PlrProfData::ResetLevelAttempts() {
    LevelNumberOfAttempts.assign(
        static_cast<size_t>(std::max(0, PlrRemoteSettings::countAllLevels)), 0);
}

// Keeps one counter fewer than countZombieKilledList, so 12 gives 11. PadShortLists repeats this
// formula and must match it.
void PlrProfData::ResetKilledZombieStatistics() {
    killedZombieList.assign(
        static_cast<size_t>(std::max(0, PlayerProfile::countZombieKilledList - 1)), 0);
}

void PlrProfData::PadShortLists() {
    PadSlots(weaponSlots, FourSlots<SlotWeaponData>());
    PadSlots(boosterSlots, FourSlots<SlotBoostersData>());
    PadSlots(defenderSlots, TwoOpenSlots<SlotDefendersData>());
    const size_t counters =
        static_cast<size_t>(std::max(0, PlayerProfile::countZombieKilledList - 1));
    // Guarded so that it can only grow; a plain resize would cut counters off a longer saved list.
    if (killedZombieList.size() < counters) killedZombieList.resize(counters, 0);
}

void PlrProfData::AddEmptyWeapon() {
    playerWeapons.push_back(UnownedItem<PlayerWeapon>());
}

void PlrProfData::AddEmptyBooster() {
    playerBoosters.push_back(UnownedItem<PlayerBooster>());
}

void PlrProfData::AddEmptyDefender() {
    playerDefenders.push_back(UnownedItem<PlayerDefender>());
}

}  // namespace lastwall
