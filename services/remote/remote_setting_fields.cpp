/*
 * Holds the table that ties each remote configuration key to what the apply does with it. A plain
 * row carries a pointer to the setting to overwrite; a row with a RemoteSettingRow value names
 * work that the apply does in a function of its own. The apply walks the table from top to bottom,
 * so the order here is the order of reading.
 */
#include "services/remote/remote_setting_fields.h"

#include <array>

#include "core/settings/plr_remote_settings.h"

namespace lastwall {

// The setting's name serves as both key and target: healthHelmet gives the key "healthHelmet" and
// the address of PlrRemoteSettings::healthHelmet. Renaming a setting therefore renames its remote
// key. The setting must be a static int, float, bool or std::string, or the variant cannot take
// its address.
#define LASTWALL_FIELD(name)            \
    RemoteSettingField {                \
#name, &PlrRemoteSettings::name \
    }

std::span<const RemoteSettingField> RemoteSettingFields() {
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static const std::array fields = {
        LASTWALL_FIELD(coinBonusGiveMin),
        LASTWALL_FIELD(coinBonusGiveMax),
        LASTWALL_FIELD(coinRewardedAds),
        LASTWALL_FIELD(startShowAds),
        LASTWALL_FIELD(startShowAdsForFirstLevelLoosers),
        LASTWALL_FIELD(BeforeLevelShowAdsForFirstLevelLoosers),
        LASTWALL_FIELD(timeInterstitionalShowInterval),
        LASTWALL_FIELD(chanceNothing),
        LASTWALL_FIELD(chanceCoins),
        LASTWALL_FIELD(chanceWeapons),
        LASTWALL_FIELD(chanceBoosters),
        LASTWALL_FIELD(needUpdateGame),
        LASTWALL_FIELD(howOfftenShowAdsContinue),
        LASTWALL_FIELD(speedDialogue),
        LASTWALL_FIELD(speedDialogueSound),
        LASTWALL_FIELD(energyWhenSpendForLevel),
        LASTWALL_FIELD(healthPercentByAds),
        LASTWALL_FIELD(healthPercentByGems),
        LASTWALL_FIELD(healthPriceByGems),
        LASTWALL_FIELD(levelShowGemContinue),
        LASTWALL_FIELD(levelShowFreeContinue),
        RemoteSettingField{"countAllLevels", RemoteSettingRow::LevelCount},
        RemoteSettingField{"MaxEnergy", RemoteSettingRow::MaxEnergy},
        LASTWALL_FIELD(waitSecondsToShowNextButtonVictoryWin),
        LASTWALL_FIELD(stopAnalyticsVersion),
        LASTWALL_FIELD(minimalCurrentVersion),
        LASTWALL_FIELD(newVersionToUpdate),
        RemoteSettingField{"levelsCorrectParamsString", RemoteSettingRow::DifficultyList},
        LASTWALL_FIELD(allowDebugPanel),
        LASTWALL_FIELD(offsetTargetPointY),
        LASTWALL_FIELD(lastLevelToShowFreeDouble),
        LASTWALL_FIELD(showAdGameOverCounter),
        RemoteSettingField{"levelsHelmetCorrectParamsString", RemoteSettingRow::HelmetList},
        LASTWALL_FIELD(healthHelmet),
        LASTWALL_FIELD(joystickMoveSpeed),
        LASTWALL_FIELD(joystickMoveFreeSpeed),
        LASTWALL_FIELD(accurateShotToAimPoint),
        LASTWALL_FIELD(googlePlayLink),
        RemoteSettingField{"AdsAppKey", RemoteSettingRow::AdsAppKey},
        LASTWALL_FIELD(headShotMoreParam),
        LASTWALL_FIELD(roomLevelReward),
        LASTWALL_FIELD(maxPowerObjecsToShortcutsNumber),
        LASTWALL_FIELD(FirstRoomLevelsToSkipNext),
        LASTWALL_FIELD(NumFirstAutoRoomLevels),
    };
    return fields;
}

#undef LASTWALL_FIELD

}  // namespace lastwall
