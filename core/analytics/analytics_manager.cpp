/*
 * Builds one analytics event at a time in the static dicParams and hands it to the current
 * platform. MyCustomEvent starts from the caller's parameters, then adds the version and language
 * keys, the requested groups and the end-of-level values, and only then sends. Additions go
 * through CheckAndAddKeyToDictionary, so the first writer of a key wins and the order of these
 * steps decides which value goes out. The map and the chosen platform are static, so reporting
 * needs no AnalyticsManager object, but sending needs a live AnalyticsBackend.
 */
#include "core/analytics/analytics_manager.h"

#include <string>

#include "core/analytics/analytics_backend.h"
#include "core/analytics/gameplay_values.h"
#include "core/profile/player_profile.h"
#include "core/settings/plr_remote_settings.h"
#include "core/tables/locale_list.h"
#include "engine/core/log.h"
#include "engine/core/persistent_instance.h"

namespace lastwall {

namespace {

// Events listed here get the extra values of AddLevelEndParams; a new end-of-level event has to be
// added to this list to receive them.
bool IsLevelEnd(A_C_E nameEvent) {
    return nameEvent == A_C_E::qn4_EndLevelSuccess || nameEvent == A_C_E::qn5_EndLevelContinue ||
           nameEvent == A_C_E::qn5_EndLevelFailure || nameEvent == A_C_E::qn5_EndLevelGiveUp;
}

}  // namespace

void AnalyticsManager::Awake() {
    engine::ClaimPersistentInstance(Instance, this);
}

void AnalyticsManager::CheckAndAddKeyToDictionary(const AnalyticsKey& key, AnalyticsValue value) {
    dicParams.AddIfAbsent(key, std::move(value));
}

// Several groups call this for one event. The text is built each time, but only the first call
// stores it: playerProfile followed by deviceProfile leaves a single qn_versionGame entry.
void AnalyticsManager::AddVersionParam() {
    CheckAndAddKeyToDictionary(
        A_C_P::qn_versionGame,
        "VersionGame:" + std::string(platform::EnumName(PlayerProfile::VersionGame())) +
            ";VersionRemoteSettings:" + PlayerProfile::VersionRemoteSettings() + ";");
}

void AnalyticsManager::MyCustomEvent(A_C_E nameEvent, AnalyticsParams dicParams_tmp,
                                     const std::vector<T_A_D>& typeAddData) {
    // Replacing the whole map drops the previous event's keys. If they stayed, the add-if-absent
    // rule would keep their old values in this event.
    dicParams = std::move(dicParams_tmp);
    // A caller that set a standard key itself keeps its value.
    const int locale = PlayerProfile::setLocale();
    CheckAndAddKeyToDictionary(A_C_P::qn_currentVersion, PlayerProfile::currentVersion);
    // One number is read through two enumerations, so both must give the same language the same
    // value, or the type and the name sent would disagree.
    CheckAndAddKeyToDictionary(A_C_P::qn_localeType, static_cast<LOCALE_LIST>(locale));
    CheckAndAddKeyToDictionary(A_C_P::qn_localeName, static_cast<Avalable_Lang_keys>(locale));
    // Groups are added in the order given, and where two share a key the earlier one supplies it.
    // With levelInfo before levelRoomInfo, userLevel_play holds levelPlaying and the room number
    // is dropped.
    for (T_A_D group : typeAddData) AddGroup(group);
    if (IsLevelEnd(nameEvent)) AddLevelEndParams();

    // The cut-off is tested after the parameters are complete, so dicParams describes this event
    // even when it is not sent.
    if (PlayerProfile::stopAnalyticsForOldVersion) {
        engine::Log::Debug(
            "Stop send Analytics for this App version=", PlayerProfile::currentVersion,
            " before this=", PlrRemoteSettings::stopAnalyticsVersion);
        return;
    }
    Send(nameEvent);
}

void AnalyticsManager::AddGroup(T_A_D group) {
    switch (group) {
        case T_A_D::playerProfile:
            CheckAndAddKeyToDictionary(A_C_P::userLevel, PlayerProfile::LevelPass());
            CheckAndAddKeyToDictionary(A_C_P::qn_controlMode, PlayerProfile::IsControlByJoystick()
                                                                  ? CONTROL_MODE::joystick
                                                                  : CONTROL_MODE::oneTouch);
            CheckAndAddKeyToDictionary(A_C_P::qn_countGems, PlayerProfile::SavedGems());
            CheckAndAddKeyToDictionary(A_C_P::qn_countCoins, PlayerProfile::SavedCoins());
            CheckAndAddKeyToDictionary(A_C_P::qn_AllLevelsTryCount,
                                       PlayerProfile::AllLevelsTryCount());
            CheckAndAddKeyToDictionary(A_C_P::qn_countBuyContinue,
                                       PlayerProfile::CountBuyContinue());
            CheckAndAddKeyToDictionary(A_C_P::qn_abTests, PlayerProfile::abTestsStringParam);
            AddVersionParam();
            break;
        case T_A_D::deviceProfile:
            CheckAndAddKeyToDictionary(A_C_P::qn_deviceGame, PlayerProfile::DeviceGame());
            AddVersionParam();
            CheckAndAddKeyToDictionary(A_C_P::qn_upgradeVersion, PlayerProfile::IsUpgradeVersion());
            break;
        case T_A_D::levelInfo:
            CheckAndAddKeyToDictionary(A_C_P::userLevel_play, PlayerProfile::levelPlaying);
            CheckAndAddKeyToDictionary(A_C_P::userLevel_tryCount,
                                       PlayerProfile::CurrentLevelTryCount());
            CheckAndAddKeyToDictionary(A_C_P::userLevel_countBuyContinue,
                                       PlayerProfile::CurrentLevelBuyContinue());
            CheckAndAddKeyToDictionary(A_C_P::levelTotalZombie, PlayerProfile::levelTotalZombie);
            CheckAndAddKeyToDictionary(A_C_P::qn_abTests, PlayerProfile::abTestsStringParam);
            AddVersionParam();
            break;
        case T_A_D::levelRoomInfo:
            // Rooms are sent one higher than stored, so a levelRoomPlaying of 0 goes out as 1. The
            // key is the one levelInfo fills with levelPlaying unchanged.
            CheckAndAddKeyToDictionary(A_C_P::userLevel_play, PlayerProfile::levelRoomPlaying + 1);
            CheckAndAddKeyToDictionary(A_C_P::qn_abTests, PlayerProfile::abTestsStringParam);
            AddVersionParam();
            break;
        case T_A_D::tutorial_info:
            CheckAndAddKeyToDictionary(A_C_P::qn_tutLevel, PlayerProfile::CurrentTutorial());
            CheckAndAddKeyToDictionary(A_C_P::qn_tutDialogueID,
                                       PlayerProfile::CurrentDialogueId_inTutorial());
            break;
    }
}

void AnalyticsManager::AddLevelEndParams() {
    // Points into the storage of dicParams, which an addition may move, so it must not be read
    // after one. The value already holds the mode's name as text, which is why it is compared with
    // a name and not with an enumeration value.
    const AnalyticsValue* gameplay = dicParams.Find(A_C_P::qn_currentTypeGameplay);
    if (!gameplay) {
        CheckAndAddKeyToDictionary(A_C_P::qn_currentTypeGameplay, TYPE_GAMEPLAY::defence);
    } else if (gameplay->Text() != platform::EnumName(TYPE_GAMEPLAY::room)) {
        CheckAndAddKeyToDictionary(
            A_C_P::LevelNumberOfAttempts,
            PlayerProfile::LevelNumberOfAttempts(PlayerProfile::levelPlaying));
        CheckAndAddKeyToDictionary(A_C_P::levelKilledZombie, PlayerProfile::levelKilledZombie);
        CheckAndAddKeyToDictionary(A_C_P::countLevelCoins, PlayerProfile::CountLevelCoinsVar);
        // Derived from the two counters: with 30 zombies in the level and 22 killed, 8 is sent.
        CheckAndAddKeyToDictionary(
            A_C_P::levelNotKilledZombie,
            PlayerProfile::levelTotalZombie - PlayerProfile::levelKilledZombie);
        CheckAndAddKeyToDictionary(A_C_P::healthFortrest, PlayerProfile::healthFortrest);
        CheckAndAddKeyToDictionary(A_C_P::healthFortrestStart, PlayerProfile::healthFortrestStart);
    }
    CheckAndAddKeyToDictionary(A_C_P::qn_deviceGame, PlayerProfile::DeviceGame());
    // Takes effect only when qn_versionGame is still absent, and then sends the bare value name.
    // If a group has already run AddVersionParam, its longer text with the remote-settings version
    // stays.
    CheckAndAddKeyToDictionary(A_C_P::qn_versionGame, PlayerProfile::VersionGame());
}

void AnalyticsManager::Send(A_C_E nameEvent) {
    const std::string name(platform::EnumName(nameEvent));
    switch (currentPlatform) {
        case AnManPlatform::Backend:
            // The event is dropped here, not queued, so the backend object has to exist before the
            // first event is reported.
            if (!AnalyticsBackend::Instance) {
                engine::Log::Error("AnalyticsManager:: no AnalyticsBackend, event ", name,
                                   " is not sent");
                return;
            }
            AnalyticsBackend::Instance->LogCustomEventDict(name, dicParams);
            return;
        case AnManPlatform::EngineService:
            // Leads to the error after the switch; the Backend case returns by itself and never
            // reaches it.
            break;
    }
    engine::Log::Error("Unsupported analytics platform.");
}

void AnalyticsManager::SwitchAnalyticsPlatform(AnManPlatform target) {
    if (target == currentPlatform) {
        engine::Log::Debug("Already using the specified analytics platform.");
        return;
    }
    // Has to run before currentPlatform changes, because DisableCurrentPlatform reads it to find
    // out what to turn off.
    DisableCurrentPlatform();
    if (target == AnManPlatform::Backend) {
        EnableBackendPlatform();
    } else {
        engine::Log::Error("Unsupported analytics platform.");
    }
    currentPlatform = target;
    engine::Log::Debug("Analytics platform switched to: ", platform::EnumName(target));
}

void AnalyticsManager::DisableCurrentPlatform() {
    if (currentPlatform == AnManPlatform::Backend && AnalyticsBackend::Instance) {
        AnalyticsBackend::Instance->SetEnabled(false);
    }
}

void AnalyticsManager::EnableBackendPlatform() {
    // Does nothing without a backend object; the switch to this platform still goes through, and
    // Send reports the missing backend for each event.
    if (AnalyticsBackend::Instance) AnalyticsBackend::Instance->SetEnabled(true);
}

}  // namespace lastwall
