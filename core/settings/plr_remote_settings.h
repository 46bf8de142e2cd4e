#pragma once

#include <string>

#include "engine/core/component.h"

namespace lastwall {

// Every tunable number of the game, with its built-in value. The remote-settings fetch overwrites
// most of them from the configuration key of the same name (see remote_setting_fields.h); until a
// configuration is applied, and for every key it lacks, the built-in value holds.
class PlrRemoteSettings : public engine::Component {
public:
    static inline int countAllLevels = 100;
    // Enemy-count divisors per level, entry n - 1 for level n, for A/B groups A and B.
    static inline std::string levelsCorrectParamsString =
        "1.6,1.6,1.5,1.5,1.7,1.6,1.5,1.5,1.5,1.7,1.5,1.5,1.4,1.4,1.3,1.3,1.2,1.2,1.1,1.1,"
        "1,1,1,1,1.0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,"
        "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,"
        "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1";
    static inline std::string levelsCorrectParamsStringB =
        "1.7,1.7,1.5,1.5,1.7,1.8,1.5,1.5,1.5,1.7,1.8,1.8,1.7,1.7,1.6,1.5,1.5,1.4,1.4,1.3,"
        "1,1,1,1,1.0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,"
        "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,"
        "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1";
    static inline std::string versionRemoteSettings;
    static inline float speedDialogue = 0.008f;
    static inline int speedDialogueSound = 6;
    static inline int healthPercentByAds = 30;
    static inline int healthPercentByFree = 50;
    static inline int healthPercentByGems = 40;
    static inline int healthPriceByGems = 15;
    static inline int howOfftenShowAdsContinue = 1;
    static inline int levelShowGemContinue = 5;
    static inline int levelShowFreeContinue = 4;
    static inline int coinBonusGiveMin = 50;
    static inline int coinBonusGiveMax = 150;
    static inline float waitSecondsToShowNextButtonVictoryWin = 1.5f;
    static inline int coinRewardedAds = 150;
    static inline int startShowAds = 10;
    static inline int startShowAdsForFirstLevelLoosers = 0;
    static inline int BeforeLevelShowAdsForFirstLevelLoosers = 3;
    static inline int FirstRoomLevelsToSkipNext = 5;
    static inline int NumFirstAutoRoomLevels = 5;
    static inline int timeInterstitionalShowInterval = 20;
    static inline float chanceNothing = 74;
    static inline float chanceCoins = 20;
    static inline float chanceWeapons = 5;
    static inline float chanceBoosters = 1;
    static inline int energyPriceForLevel = 1;
    static inline int energyWhenSpendForLevel = 4;
    static inline int MaxEnergy = 5;
    // The range the energy maximum is held to: the energy bar shows it as "count/maximum".
    static constexpr int kFewestMaxEnergy = 1;
    static constexpr int kMostMaxEnergy = 99;
    static inline bool needUpdateGame = false;
    static inline std::string minimalCurrentVersion = "1.0.71";
    static inline std::string newVersionToUpdate = "1.0.71";
    static inline std::string stopAnalyticsVersion = "0.0.0";
    static inline bool allowDebugPanel = true;
    static inline int offsetTargetPointY = 25;
    static inline int lastLevelToShowFreeDouble = 2;
    static inline float headShotMoreParam = 1.12f;
    static inline int showAdGameOverCounter = 1;
    // Percent chance per level that a spawned enemy wears a helmet.
    static inline std::string levelsHelmetCorrectParamsString =
        "0.0,7,7,7,6,7,6,7,7,8,5,5,6,6,10,5,6,7,7,12,"
        "5,6,7,8,15,5,6,7,8,15,5,6,7,8,15,5,6,7,8,15,5,6,7,8,15,5,6,7,8,15,5,6,7,8,15,5,6,7,8,15,"
        "5,6,7,8,15,5,6,7,8,15,5,6,7,8,15,5,6,7,8,15,5,6,7,8,15,5,6,7,8,15,5,6,7,8,15,5,6,7,8,15";
    static inline std::string googlePlayLink = LASTWALL_STORE_PAGE_URL;
    static inline std::string AdsAppKey = LASTWALL_ADS_APP_KEY;
    static inline int healthHelmet = 60;
    static inline float joystickMoveSpeed = 20;
    static inline float joystickMoveFreeSpeed = 2;
    static inline bool accurateShotToAimPoint = false;
    static inline int roomLevelReward = 100;
    static inline int maxPowerObjecsToShortcutsNumber = 100000;
};

}  // namespace lastwall
