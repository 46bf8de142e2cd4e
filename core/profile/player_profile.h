#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/profile/item_lists.h"
#include "core/profile/plr_prof_data.h"
#include "core/profile/profile_enums.h"
#include "core/settings/plr_remote_settings.h"
#include "core/tables/booster_data.h"
#include "core/tables/defender_data.h"
#include "core/tables/item_types.h"
#include "core/tables/weapon_data.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "platform/crypto/build_keys.h"

// A static property over one field of the saved record; its setter requests a save.
#define LASTWALL_SAVED_PROPERTY(Type, Name, field) \
    static Type Name() {                           \
        return gameData->field;                    \
    }                                              \
    static void Name(Type value) {                 \
        gameData->field = value;                   \
        SaveJson();                                \
    }

namespace lastwall {

// The game-state hub. One component on an object that survives scene loads owns the loaded save
// record and runs the save routine and the connectivity probe; everything else is static and is
// read and written directly by the whole game. Per-run statics are never saved: the saved values
// live only in gameData.
class PlayerProfile : public PlrRemoteSettings {
public:
    // The profile's first frame loads the save record that other components read on theirs.
    static constexpr int kExecutionOrder = -100;

    using ChangeCoinsEventHandler = std::function<void(int startValue, int finalValue)>;
    using ChangeGemsEventHandler = std::function<void(int startValue, int finalValue)>;

    void Awake() override;
    void Start() override;
    // A save request still waiting when the game ends is written then.
    void OnApplicationQuit() override;

    // Period of the connectivity probe, in seconds.
    float checkInterval = 30;
    bool remoteSettingsLoaded = false;

    // ---- Save state --------------------------------------------------------------------------
    static inline std::unique_ptr<PlrProfData> gameData;
    // A save routine has passed its hold and waits to write; closes the save gate.
    static inline bool saveCoroutine = false;
    // A write is pending; cleared by every write.
    static inline bool isSaveInProgress = false;
    // While set, started save routines wait frame by frame, and so does a write that falls due.
    static inline bool isDelayedSaving = false;
    // A request the gate let through has not been written yet; cleared by every write.
    static inline bool isSaveRequested = false;
    static inline float profileSaveDelay = 2;
    // Real time of the last write, in the double precision of the engine's timers.
    static inline double profileLastSaveTime = 0;
    static inline bool isEncriptHash = true;
    // AES key and initialisation vector of the integrity line and the data tables. Never log them.
    static inline const std::string_view Key = platform::BuildKey();
    static inline const std::string_view IV = platform::BuildIV();
    static constexpr std::string_view saveKey = "mainSave";

    // ---- Keys and scene names ----------------------------------------------------------------
    static inline std::string EnergyCountKey = "EnergyCount";
    static inline std::string maxEnergyKey = "MaxEnergy";
    static inline std::string NameSceneRoomGame = "RoomGame";
    static inline std::string NameSceneDefenceGame = "Playing";
    static constexpr std::string_view Alphabet = "KMBTQdefghijklmnopqrstuvwxyz";

    // ---- Level in play (per run) -------------------------------------------------------------
    static inline int levelPlaying = 0;
    static inline int levelRoomPlaying = 0;
    static inline int loadNeedlevelRoomPlaying = -100;
    static inline int chapterPlaying = 1;
    static inline int worldPlaying = 0;
    static inline int levelPlayingBonus = 0;
    static inline bool isGetVictory = false;
    static inline int countGameOver = 0;
    static inline int levelReward = 0;
    static inline int levelRewardFromBonus = 0;
    static inline int CountLevelCoinsVar = 0;
    static inline int levelKilledZombie = 0;
    static inline int levelTotalZombie = 0;
    static inline int healthFortrest = 0;
    static inline int healthFortrestStart = 0;
    static inline std::string currentSceneString;
    static inline LOADING_UI_TYPE setLoadingUiType = LOADING_UI_TYPE::flashScreen;

    // ---- Catalogues and counts ---------------------------------------------------------------
    // Entry i is table record i, built once on the first frame.
    static inline std::vector<WeaponData> weaponsList;
    static inline std::vector<BoosterData> boostersList;
    static inline std::vector<DefenderData> defendersList;
    // Ids of owned items: in id order from the first frame, then appended by every stored record.
    static inline std::vector<int> weaponsListAvaleble;
    static inline std::vector<int> boostersListAvaleble;
    static inline int countWeaponsSetup = 6;
    static inline int countBoostersSetup = 14;
    static inline int countDefendersSetup = 11;
    static inline int countWeaponSlots = 4;
    static inline int countBoostersSlots = 4;
    static inline int countDefendersSlots = 2;
    static inline int countUpgradeDefendersSetup = 7;
    static inline int countZombieSetup = 7;
    // The kill statistics hold one counter fewer than this.
    static inline int countZombieKilledList = 50;
    static inline int pistolId = 0;

    // ---- Battle and shop tuning --------------------------------------------------------------
    static inline int countMaxUIBullets = 100;
    static inline int clipCountMaximum = 20;
    static inline int weaponsBonusClips = 2;
    static inline int boostersBonusAmmo = 1;
    static inline int countAvalableFireWeapon = 5;
    // Class of each GunType, indexed by its value.
    static inline std::vector<GunTypeType> currentListGunTypeType = {
        GunTypeType::Fire, GunTypeType::Fire, GunTypeType::Fire, GunTypeType::Fire,
        GunTypeType::Fire, GunTypeType::Fire, GunTypeType::Fire, GunTypeType::Fire,
        GunTypeType::Fire, GunTypeType::Fire, GunTypeType::None, GunTypeType::Cold,
        GunTypeType::Cold, GunTypeType::Cold, GunTypeType::Cold, GunTypeType::Cold,
        GunTypeType::Cold};
    // Coins of the shop's coin packs, by pack index.
    static inline std::vector<int> coinsCountExchageShop = {10000,  30000,  65000,  140000,
                                                            360000, 780000, 1900000};
    static inline int pauseBeforeSpawnNewItem = 20;
    static inline float waitStartCWhenCameraMoveDovn = 3;
    static inline int levelUpgradePistol = 3;
    static inline int firstUpgradePistolPrice = 100;
    static inline int levelGetEnergy = 4;
    static inline int minerId = 4;
    static inline float miner_coordXmin = -7.56f;
    static inline float miner_coordXmax = -4.55f;
    static inline float miner_spawnDelay = 2.66f;
    static inline float spawnDelay = 1;
    static inline float correctSpeedUnits = 0.75f;
    static inline float lenghtDieAnim = 2;
    // The fourth letter is the Cyrillic capital Es (U+0421).
    static inline int SetСountShowHelpRoomWin = 3;

    // ---- A/B difficulty lists ----------------------------------------------------------------
    static inline float percentLevelsCorrectParamsA = 50;
    static inline std::vector<float> levelsCorrectParams;
    static inline std::vector<float> levelsHelmetCorrectParams;
    static inline std::string abTestsStringParam;

    // ---- Application and run -----------------------------------------------------------------
    static inline engine::Handle<PlayerProfile> Instance;
    static inline std::string currentVersion;
    static inline bool stopAnalyticsForOldVersion = false;
    static inline bool isInternetAvailable = false;
    static inline float lastTimeInterstitionalShow = 0;
    static inline bool StopWatchExitSwipe = false;
    static inline bool isFirstOpenMainMenu = false;
    static inline float screenWidthInWorldUnits = 0;
    static inline bool isUnlockHorizontalMove = false;
    static inline bool isColorBgRoomHelthBar = true;
    static inline bool showRussianLanguageButton = true;
    static inline int checkClickEngButton = 0;
    static inline engine::Event<int, int> OnChangeCoins;
    static inline engine::Event<int, int> OnChangeGems;

    // Filled by the live services: the probe routine that CheckInternetConnection starts, and
    // the language a new game starts in (English until set).
    static inline std::function<engine::Routine()> CheckInternet;
    static inline std::function<int()> newGameLocale;

    // ---- Hub operations ----------------------------------------------------------------------
    // The persistent data folder joined with FolderName, then with FileName + typeFile when
    // FileName is not empty.
    static std::string GetFilePath(const std::string& FolderName, const std::string& FileName,
                                   const std::string& typeFile);
    // -1, 0 or 1, part by part as numbers; a missing part counts 0.
    static int CompareVersions(const std::string& version1, const std::string& version2);
    static int GetPriceForGemForCoins(int needCoins);
    static int SavedCoins();
    static void SavedCoins(int value);
    static int SavedGems();
    static void SavedGems(int value);
    static void CheckProfileNewLevelsAvlable();
    static void SetScreenSize();
    // Repeating call target: starts one connectivity probe on the profile.
    void CheckInternetConnection();
    static bool IsInternetAvailable() { return isInternetAvailable; }
    static int CheckLocale();
    static int setLocale();
    static void setLocale(int value);

    void RemoteSettingsUpdate(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse);
    engine::Routine WaitForRemoteSettings();
    static void OnDataChanged();

    // ---- Save file and requests --------------------------------------------------------------
    static std::string EncryptString(const std::string& plainText);
    // Nothing when the text is not Base64 or does not decrypt under Key and IV.
    static std::optional<std::string> DecryptString(const std::string& cipherText);
    static std::string CalculateMD5Hash(const std::string& input);
    static void LoadJson();
    static void SaveJson();
    static void SaveResult();
    static void SaveJsonMain();
    // Writes a waiting save request at once, so that a change that must not be lost (a
    // purchase that also changes the preferences, the game leaving the screen) does not wait for
    // the delay. Nothing while no request waits or while a lesson holds saving.
    static void SavePendingNow();
    static const PlrProfData& GetSaveSnapshot();
    static bool IsDelayedSaving() { return isDelayedSaving; }
    static void IsDelayedSaving(bool value);

    // ---- A/B groups --------------------------------------------------------------------------
    static std::string GetRandomLevelsCorrectParams();
    static bool ABTestsAddIfNotFound(std::vector<std::string>& list, AB_TESTS itemCheck,
                                     AB_TESTS otherItem);
    static std::vector<float> GetListFloatFromString(const std::string& defaultString);
    static void UpdateAbTestsString(const std::vector<std::string>& list);
    static const std::vector<std::string>& GameData_abTests() { return gameData->abTests; }
    static void GameData_abTests(const std::vector<std::string>& list);

    // ---- Saved values ------------------------------------------------------------------------
    LASTWALL_SAVED_PROPERTY(int, LevelPass, LevelReached)
    LASTWALL_SAVED_PROPERTY(int, RoomsLevelPass, RoomsLevelReached)
    LASTWALL_SAVED_PROPERTY(int, CurrentLevelPlay, CurrentLevelPlay)
    LASTWALL_SAVED_PROPERTY(int, CurrentLevelTryCount, CurrentLevelTryCount)
    LASTWALL_SAVED_PROPERTY(int, AllLevelsTryCount, AllLevelsTryCount)
    LASTWALL_SAVED_PROPERTY(int, CurrentLevelBuyContinue, CurrentLevelBuyContinue)
    LASTWALL_SAVED_PROPERTY(int, CountBuyContinue, CountBuyContinue)
    LASTWALL_SAVED_PROPERTY(int, CountRewardAd_Double, CountRewardAd_Double)
    LASTWALL_SAVED_PROPERTY(int, CountRewardAd_AddCoins, CountRewardAd_AddCoins)
    LASTWALL_SAVED_PROPERTY(int, CountRewardAd_AddEnergy, CountRewardAd_AddEnergy)
    LASTWALL_SAVED_PROPERTY(int, CountRewardAd_Continue, CountRewardAd_Continue)
    LASTWALL_SAVED_PROPERTY(int, CountRewardAd_SkipRoomLevel, CountRewardAd_SkipRoomLevel)
    LASTWALL_SAVED_PROPERTY(int, LevelBeforeDialog, LevelBeforeDialog)
    LASTWALL_SAVED_PROPERTY(bool, isSound, isSound)
    LASTWALL_SAVED_PROPERTY(bool, isMusic, isMusic)
    LASTWALL_SAVED_PROPERTY(bool, isNotNewGame, isNotNewGame)
    LASTWALL_SAVED_PROPERTY(bool, isFirstStartMode, firstStartMode)
    LASTWALL_SAVED_PROPERTY(bool, isResetTutorialEnergy, isResetTutorialEnergy)
    LASTWALL_SAVED_PROPERTY(bool, IsControlByJoystick, isControlByJoystick)
    LASTWALL_SAVED_PROPERTY(bool, ChoiseLevels, ChoiseLevels)
    LASTWALL_SAVED_PROPERTY(bool, RemoveAds, RemoveAds)
    LASTWALL_SAVED_PROPERTY(bool, debugManualSpawn, debugManualSpawn)
    LASTWALL_SAVED_PROPERTY(bool, debugButtonsFinishLevel, debugButtonsFinishLevel)
    LASTWALL_SAVED_PROPERTY(bool, debugButtonSpendEnergy, debugButtonSpendEnergy)
    LASTWALL_SAVED_PROPERTY(MODE_GAMEPLAY, VersionGame, versionGame)
    LASTWALL_SAVED_PROPERTY(std::string, VersionRemoteSettings, versionRemoteSettings)
    LASTWALL_SAVED_PROPERTY(std::string, OnDeviceVersion, onDeviceVersion)
    LASTWALL_SAVED_PROPERTY(bool, IsUpgradeVersion, upgradeVersion)
    // The first letter is the Cyrillic capital Es (U+0421).
    LASTWALL_SAVED_PROPERTY(int, СountShowHelpRoomWin, countShowHelpRoomWin)
    static bool isEarnCoin() { return gameData->isEarnCoin; }
    static DEVICE_GAMEPLAY DeviceGame() { return gameData->deviceGame; }
    static int16_t UserAge() { return gameData->userAge; }
    // These three also log every read and write.
    static int CurrentDialogueId_inLevel();
    static void CurrentDialogueId_inLevel(int value);
    static int CurrentTutorial();
    static void CurrentTutorial(int value);
    static int CurrentDialogueId_inTutorial();
    static void CurrentDialogueId_inTutorial(int value);

    // ---- Progress operations (levels are 1-based) --------------------------------------------
    static int LevelStar(int level);
    static void LevelStar(int level, int stars);
    static int LevelNumberOfAttempts(int level);
    static void LevelNumberOfAttempts(int level, int value);
    // Changes the kill statistics without a save request.
    static void killedZombieList_Add(int unitId);
    static int ItemCurrentUpgrade(int idItem, TYPE_ITEM typeIt);
    static void ItemCurrentUpgrade(int idItem, int tmp, TYPE_ITEM typeIt);
    // The ammunition pick-up; no save request.
    static void AddAmmoItem(int idItem, TYPE_ITEM typeIt);
    static bool CheckCurrentLevelAlready(int checkLevel);
    static bool CheckUpgradePistol();
    static void ResetStartTutorial();
    // The tutorial is over: no tutorial dialogue is saved as current and saving is let go.
    static void EndTutorial();

    // ---- Inventory and equipment slots -------------------------------------------------------
    // Item and slot ids are list indexes; an id outside its list logs an error and gives the
    // "nothing" answer of a kind without lists (none, 0 or -100), changing nothing.
    template <class T>
    static T* InfoItem(int idItem, TYPE_ITEM typeIt);
    template <class T>
    static void InfoItem(int idItem, const T& tmp, TYPE_ITEM typeIt);
    static SlotItemData* ItemSlot(int idSlot, TYPE_ITEM typeIt);
    static void ItemSlot(int idSlot, const SlotItemData& tmp, int oldItemId, TYPE_ITEM typeIt);
    template <class List>
    static List* GetSomeSlotData(TYPE_ITEM typeIt);
    static void EquipItem(int idSlot, int idItem, TYPE_ITEM typeIt);
    static int GetAmmoCountItem(int itemIdInSlot, TYPE_ITEM typeIt);
    static int GetAmmoOrBulletsCountWeapon(int itemIdInSlot, TYPE_ITEM typeIt);
    static int GetIdWeaponInSlot(int idSlot);
    static int GetFirstEmptyItemsSlot(TYPE_ITEM typeIt);
    static int GetFirstSlotWithWeapon(int currentSlot);
    static bool CheckMinNotEmptyWeaponSlot();
    static void ResetWeaponsAndSlots();
    static void ResetBoostersAndSlots();
    static void ResetDefendersAndSlots();
    static void ResetPlrProfData();
    static std::vector<PlayerWeapon>& ResetWeapons();
    static std::vector<SlotWeaponData>& ResetWeaponsSlots();

private:
    void BuildCatalogues();
    engine::Routine SaveJsonCoroutine();
    // Appends an id to the owned list of the kind, if it has one.
    static void AppendOwnedId(TYPE_ITEM typeIt, int idItem);
    // Clip size of the weapon's current upgrade step; 0 (with an error line) when the catalogue
    // has no such step.
    static int CurrentClipSize(int idItem, const PlayerWeapon& weapon);
};

template <class T>
T* PlayerProfile::InfoItem(int idItem, TYPE_ITEM typeIt) {
    if (typeIt == TYPE_ITEM::WEAPON) GetAmmoCountItem(idItem, typeIt);
    T* found = nullptr;
    WithItemList(*gameData, typeIt, [&](auto& list) {
        using Record = typename std::decay_t<decltype(list)>::value_type;
        if constexpr (std::is_base_of_v<T, Record>) {
            found = CheckedEntry(list, idItem, "InfoItem");
        } else {
            ReportRecordKindMismatch("InfoItem", typeIt);
        }
    });
    return found;
}

template <class T>
void PlayerProfile::InfoItem(int idItem, const T& tmp, TYPE_ITEM typeIt) {
    WithItemList(*gameData, typeIt, [&](auto& list) {
        using Record = typename std::decay_t<decltype(list)>::value_type;
        if constexpr (std::is_base_of_v<Record, T>) {
            if (Record* record = CheckedEntry(list, idItem, "InfoItem")) {
                *record = tmp;
                AppendOwnedId(typeIt, idItem);
            }
        } else {
            ReportRecordKindMismatch("InfoItem", typeIt);
        }
    });
    SaveJson();
}

template <class List>
List* PlayerProfile::GetSomeSlotData(TYPE_ITEM typeIt) {
    List* found = nullptr;
    WithSlotList(*gameData, typeIt, [&](auto& list) {
        if constexpr (std::is_same_v<std::decay_t<decltype(list)>, List>) {
            found = &list;
        } else {
            ReportRecordKindMismatch("GetSomeSlotData", typeIt);
        }
    });
    return found;
}

}  // namespace lastwall

#undef LASTWALL_SAVED_PROPERTY
