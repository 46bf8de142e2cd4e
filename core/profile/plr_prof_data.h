#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/profile/player_items.h"
#include "core/profile/profile_enums.h"
#include "core/tables/locale_list.h"
#include "platform/json/record.h"

namespace lastwall {

// The saved profile: the one record of the save file. Its fields are saved by name in this order,
// so the order is part of the file format. A new record is the new-game profile.
struct PlrProfData {
    PlrProfData();

    // Back to the new-game values, except seven fields that keep the player's values
    // (debugButtonsFinishLevel, debugButtonSpendEnergy, onDeviceVersion, CurrentLevelTryCount,
    // CurrentLevelBuyContinue, CurrentTutorial, CurrentDialogueId_inTutorial).
    void PlrProfReset();
    std::vector<PlayerWeapon>& ResetWeapons();
    std::vector<SlotWeaponData>& ResetWeaponsSlots();
    void ResetBoosters();
    void ResetBoostersSlots();
    void ResetDefenders();
    void ResetDefendersSlots();
    // Sized by the level count at the time of the call.
    void ResetLevelStars();
    void ResetLevelAttempts();
    void ResetKilledZombieStatistics();
    void AddEmptyWeapon();
    void AddEmptyBooster();
    void AddEmptyDefender();
    // For a record read from a file: slot lists shorter than the new-game ones gain the missing
    // empty slots (locked ones at their prices), and the kill statistics their missing counters.
    // The item lists are filled up by the profile's first frame.
    void PadShortLists();

    // New-game values are set by the constructor and PlrProfReset.
    bool debugVersion{};
    bool debugManualSpawn{};
    bool debugButtonsFinishLevel{};
    bool debugButtonSpendEnergy{};
    std::string onDeviceVersion;
    bool upgradeVersion{};
    bool isSound{};
    bool isMusic{};
    LOCALE_LIST setLocale{};
    std::vector<std::string> abTests;
    bool firstStartMode{};
    bool isNotNewGame{};
    int16_t userAge{};
    bool userAgeSet{};
    int LevelReached{};
    int CurrentLevelPlay{};
    int CurrentLevelTryCount{};
    int AllLevelsTryCount{};
    int CurrentLevelBuyContinue{};
    int LevelBeforeDialog{};
    int CurrentDialogueId_inLevel{};
    int CurrentTutorial{};
    int CurrentDialogueId_inTutorial{};
    bool isEarnCoin{};
    int CountRewardAd_Double{};
    int CountRewardAd_AddCoins{};
    int CountRewardAd_AddEnergy{};
    int CountRewardAd_Continue{};
    int CountRewardAd_SkipRoomLevel{};
    int CountBuyContinue{};
    int lastDayShowNativeAd1{};
    int lastDayShowNativeAd2{};
    int lastDayShowNativeAd3{};
    int Coins{};
    int Gems{};
    std::vector<int> LevelStars;
    std::vector<int> LevelNumberOfAttempts;
    bool RemoveAds{};
    bool isControlByJoystick{};
    int countShowHelpRoomWin{};
    int RoomsLevelReached{};
    MODE_GAMEPLAY versionGame{};
    std::string versionRemoteSettings;
    DEVICE_GAMEPLAY deviceGame{};
    bool isResetTutorialEnergy{};
    bool ChoiseLevels{};
    int ItemDoubleArrow{};
    int ItemTripleArrow{};
    int ItemPoison{};
    int ItemFreeze{};
    int idPlayer{};
    int avalableWeaponSlot{};
    std::string playerName;
    std::string localeLanguage;
    std::string gameLanguage;
    std::vector<int> killedZombieList;
    std::vector<SlotWeaponData> weaponSlots;
    std::vector<PlayerWeapon> playerWeapons;
    std::vector<SlotBoostersData> boosterSlots;
    std::vector<PlayerBooster> playerBoosters;
    std::vector<SlotDefendersData> defenderSlots;
    std::vector<PlayerDefender> playerDefenders;
};
LASTWALL_RECORD(PlrProfData, debugVersion, debugManualSpawn, debugButtonsFinishLevel,
                debugButtonSpendEnergy, onDeviceVersion, upgradeVersion, isSound, isMusic,
                setLocale, abTests, firstStartMode, isNotNewGame, userAge, userAgeSet, LevelReached,
                CurrentLevelPlay, CurrentLevelTryCount, AllLevelsTryCount, CurrentLevelBuyContinue,
                LevelBeforeDialog, CurrentDialogueId_inLevel, CurrentTutorial,
                CurrentDialogueId_inTutorial, isEarnCoin, CountRewardAd_Double,
                CountRewardAd_AddCoins, CountRewardAd_AddEnergy, CountRewardAd_Continue,
                CountRewardAd_SkipRoomLevel, CountBuyContinue, lastDayShowNativeAd1,
                lastDayShowNativeAd2, lastDayShowNativeAd3, Coins, Gems, LevelStars,
                LevelNumberOfAttempts, RemoveAds, isControlByJoystick, countShowHelpRoomWin,
                RoomsLevelReached, versionGame, versionRemoteSettings, deviceGame,
                isResetTutorialEnergy, ChoiseLevels, ItemDoubleArrow, ItemTripleArrow, ItemPoison,
                ItemFreeze, idPlayer, avalableWeaponSlot, playerName, localeLanguage, gameLanguage,
                killedZombieList, weaponSlots, playerWeapons, boosterSlots, playerBoosters,
                defenderSlots, playerDefenders)

}  // namespace lastwall
