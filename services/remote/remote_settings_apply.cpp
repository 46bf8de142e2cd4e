/*
 * Carries the current remote configuration into the game's settings and the player's profile.
 * OnRemoteConfigFetched handles the answer to a fetch and ApplyDefaultRS applies what is held
 * without one; both end in ApplyRemoteSettings. That function needs a loaded profile, settles the
 * version label by the answer's origin, then walks the field table, storing plain settings
 * directly and sending the other rows through ApplyRow. The values come from CurrentRemoteConfig;
 * of the answer itself only the origin is used. Two flags in Fields keep either entry from
 * repeating work it has finished.
 */
#include <algorithm>
#include <exception>
#include <variant>

#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/remote/remote_config_reads.h"
#include "services/remote/remote_setting_fields.h"
#include "services/remote/remote_settings_my.h"

namespace lastwall {

namespace {

using platform::ConfigOrigin;

bool Holds(const std::vector<std::string>& list, AB_TESTS group) {
    return std::find(list.begin(), list.end(), platform::EnumName(group)) != list.end();
}

// The player's difficulty list of their A/B group; the group is recorded in the saved profile.
void ApplyDifficultyList() {
    // A reference, so the group added below lands in the profile itself. The caller must have
    // checked gameData.
    std::vector<std::string>& groups = PlayerProfile::gameData->abTests;
    const auto a =
        std::find(groups.begin(), groups.end(), platform::EnumName(AB_TESTS::levelsCorrectParamsA));
    // A recorded group A settles the choice without a draw, unless it stands at index 1; then the
    // draw below decides, as it does when A is missing.
    bool groupA = a != groups.end() && a - groups.begin() != 1;
    if (!groupA) {
        // The comparison is strict: with a percentage of 50, a draw of 49 gives A and a draw of 50
        // gives B, and a percentage of 0 gives B. A player already recorded in B stays there
        // whatever the draw.
        const int draw = engine::Random::Range(0, 100);
        groupA = PlayerProfile::percentLevelsCorrectParamsA > static_cast<float>(draw) &&
                 !Holds(groups, AB_TESTS::levelsCorrectParamsB);
    }
    const AB_TESTS chosen =
        groupA ? AB_TESTS::levelsCorrectParamsA : AB_TESTS::levelsCorrectParamsB;
    const AB_TESTS rival = groupA ? AB_TESTS::levelsCorrectParamsB : AB_TESTS::levelsCorrectParamsA;
    PlayerProfile::ABTestsAddIfNotFound(groups, chosen, rival);
    // Each group has its own key, but both share one fallback text, which is fetched even when the
    // key is present.
    PlayerProfile::levelsCorrectParams =
        GetListFloatFromString(groupA ? "levelsCorrectParamsString" : "levelsCorrectParamsStringB",
                               PlayerProfile::GetRandomLevelsCorrectParams());
}

// An ad-mediation app key: 9 lowercase hexadecimal digits.
bool IsAdsAppKey(const std::string& key) {
    // Local to this file. Including ads_key_link.h here as well would make the call below
    // ambiguous, since that header declares a function of the same name and parameters.
    return key.size() == 9 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

void ApplyAdsAppKey() {
    // The key in use is the default, so a configuration without this key puts the present one
    // through the same check.
    const std::string key = GetConfigValue<std::string>("AdsAppKey", PlrRemoteSettings::AdsAppKey);
    if (!IsAdsAppKey(key)) {
        // The rejected value is left out of the message, just as GetConfigValue keeps this key's
        // value out of its own log lines.
        engine::Log::Error(
            "RemoteSettings:: AdsAppKey of the configuration is not 9 lowercase "
            "hexadecimal digits; the key in use stays");
        return;
    }
    PlrRemoteSettings::AdsAppKey = key;
    // An unchanged key must not restart the wrapper, since this runs again with every apply.
    if (AdMediationManager::appKey == key) return;
    AdMediationManager::appKey = key;
    if (AdMediationManager::Instance) {
        AdMediationManager::Instance->ButtonRestartInit();
    } else {
        engine::Log::Warning(
            "RemoteSettings:: no ad-mediation wrapper to restart with the new key");
    }
}

// The level count sizes the saved stars and attempts lists: a document asking for more than this
// would have every start allocate and save gigabytes.
constexpr int kMostLevels = 10'000;

void ApplyLevelCount() {
    const int count = GetConfigValue("countAllLevels", PlrRemoteSettings::countAllLevels);
    // A count over the limit is dropped, not cut down: 10,000 is accepted, while 10,001 leaves the
    // present count in place.
    if (count > kMostLevels) {
        engine::Log::Error("RemoteSettings:: countAllLevels=", count, " is more than ", kMostLevels,
                           "; keeping ", PlrRemoteSettings::countAllLevels);
        return;
    }
    PlrRemoteSettings::countAllLevels = count;
}

void ApplyMaxEnergy() {
    const int read = GetConfigValue("MaxEnergy", PlrRemoteSettings::MaxEnergy);
    // Unlike the level count, a value out of range is moved to the nearer bound and used. The
    // clamp needs the lower bound to be no greater than the upper one.
    const int held =
        std::clamp(read, PlrRemoteSettings::kFewestMaxEnergy, PlrRemoteSettings::kMostMaxEnergy);
    if (held != read)
        engine::Log::Error("RemoteSettings:: MaxEnergy=", read, " is outside ",
                           PlrRemoteSettings::kFewestMaxEnergy, "..",
                           PlrRemoteSettings::kMostMaxEnergy, "; using ", held);
    PlrRemoteSettings::MaxEnergy = held;
    // Written at every apply, even when the key is missing and the maximum has not changed.
    engine::Prefs::SetInt(PlayerProfile::maxEnergyKey, held);
}

// The version label goes into the save file, which every save writes whole.
constexpr std::size_t kLongestVersion = 64;

void ApplyRemoteVersion(const platform::RuntimeConfig& config) {
    // A missing label reads as empty text, which passes the length check and replaces the stored
    // label.
    const std::string version = config.GetString("versionRemoteSettings", "");
    // A label of 64 bytes is accepted; one of 65 leaves the previous label standing.
    if (version.size() > kLongestVersion) {
        engine::Log::Error("RemoteSettings:: versionRemoteSettings of ", version.size(),
                           " characters is longer than ", kLongestVersion, "; keeping ",
                           PlayerProfile::VersionRemoteSettings());
        return;
    }
    PlayerProfile::VersionRemoteSettings(version);
}

// The fallback lists the keys of the held configuration up to this many (the game reads fewer
// than 50): a configuration of thousands would write as many log lines at every such start.
constexpr std::size_t kMostListedKeys = 100;

void ApplyRow(RemoteSettingRow row) {
    // There is no default case, so compilers can warn when a new RemoteSettingRow has no branch
    // here.
    switch (row) {
        case RemoteSettingRow::LevelCount:
            ApplyLevelCount();
            break;
        case RemoteSettingRow::DifficultyList:
            ApplyDifficultyList();
            break;
        case RemoteSettingRow::HelmetList:
            // Only the parsed list in the profile changes. The settings text stays as it is and
            // remains the fallback for the next apply.
            PlayerProfile::levelsHelmetCorrectParams =
                GetListFloatFromString("levelsHelmetCorrectParamsString",
                                       PlrRemoteSettings::levelsHelmetCorrectParamsString);
            break;
        case RemoteSettingRow::MaxEnergy:
            ApplyMaxEnergy();
            break;
        case RemoteSettingRow::AdsAppKey:
            ApplyAdsAppKey();
            break;
    }
}

}  // namespace

void RemoteSettingsMy::OnRemoteConfigFetched(Fields& fields,
                                             const platform::ConfigResponse& response) {
    // The first answer that is not Default closes this entry for later ones. A Default answer is
    // applied too but leaves it open, so a later successful fetch still gets through.
    if (fields._isConfigFetched) return;
    try {
        if (response.requestOrigin == ConfigOrigin::Default) {
            engine::Log::Debug(
                "RemoteSettings::Используются дефолтные настройки (нет интернета "
                "или ошибка загрузки)");
        } else {
            // Set before applying, so a failure part way is logged and not tried again; settings
            // stored before the exception keep their new values.
            fields._isConfigFetched = true;
        }
        ApplyRemoteSettings(response);
    } catch (const std::exception& e) {
        engine::Log::Error("RemoteSettings:: applying the fetched configuration failed: ",
                           e.what());
    }
}

void RemoteSettingsMy::ApplyDefaultRS(Fields& fields) {
    if (fields._applyRemoteSettings) return;
    platform::ConfigResponse response;
    // An empty label means that no configuration has been recorded in this profile, so the
    // defaults are applied as such. With a label, or without a profile, the origin is reported as
    // Cached.
    if (PlayerProfile::gameData && PlayerProfile::VersionRemoteSettings().empty()) {
        const platform::RuntimeConfig& config = CurrentRemoteConfig();
        const std::vector<std::string> keys = config.GetKeys();
        // With 130 keys, 100 are listed and one closing line reports the other 30.
        const std::size_t listed = std::min(keys.size(), kMostListedKeys);
        for (std::size_t i = 0; i < listed; ++i) {
            const std::string& key = keys[i];
            // The key is listed without its value, which must stay out of the log.
            if (key == "AdsAppKey") {
                engine::Log::Debug("Key: ", key, ", Default Value: ");
            } else {
                engine::Log::Debug("Key: ", key,
                                   ", Default Value: ", config.GetString(key, "fallback"));
            }
        }
        if (keys.size() > listed)
            engine::Log::Debug("RemoteSettings:: ", keys.size() - listed, " more keys not listed");
        response.requestOrigin = ConfigOrigin::Default;
    } else {
        response.requestOrigin = ConfigOrigin::Cached;
    }
    ApplyRemoteSettings(response);
    // Set last: nothing is caught here, so an exception from the apply reaches the caller and
    // leaves the flag unset for another attempt.
    fields._applyRemoteSettings = true;
}

void RemoteSettingsMy::ApplyRemoteSettings(const platform::ConfigResponse& response) {
    // The difficulty row dereferences gameData, so this check has to come before the table is
    // walked.
    if (!PlayerProfile::gameData) {
        engine::Log::Warning("RemoteSettings:: no player profile in this run; nothing is applied");
        return;
    }
    const platform::RuntimeConfig& config = CurrentRemoteConfig();
    engine::Log::Debug("RemoteSettings::ApplyRemoteSettings: configResponse = ",
                       platform::EnumName(response.requestOrigin), "(",
                       PlayerProfile::VersionRemoteSettings(), ")");
    switch (response.requestOrigin) {
        case ConfigOrigin::Remote:
            // Only a Remote answer brings a new label; it is stored first so that the log line
            // below shows it. Cached keeps the label it finds.
            ApplyRemoteVersion(config);
            engine::Log::Debug(
                "RemoteSettings:: ApplyRemoteSettings Remote New settings loaded "
                "this session; update values accordingly. ",
                PlayerProfile::VersionRemoteSettings());
            break;
        case ConfigOrigin::Cached:
            engine::Log::Debug(
                "RemoteSettings:: ApplyRemoteSettings Cached No settings loaded this "
                "session; using cached values from a previous session. ",
                PlayerProfile::VersionRemoteSettings());
            break;
        case ConfigOrigin::Default:
            engine::Log::Debug(
                "RemoteSettings:: ApplyRemoteSettings Default No settings loaded; "
                "using default values. ",
                PlayerProfile::VersionRemoteSettings());
            // Replaces the empty label, so while this one stays, ApplyDefaultRS takes its Cached
            // branch. The log line above still shows the old label.
            PlayerProfile::VersionRemoteSettings("Default");
            break;
    }
    engine::Log::Debug("RemoteSettings:: environment ads_environment_version=",
                       config.GetInt("ads_environment_version", 0),
                       " my_environment_version=", config.GetString("my_environment_version", ""));

    for (const RemoteSettingField& field : RemoteSettingFields()) {
        std::visit(
            [&field](auto target) {
                // The lambda is compiled once for each variant alternative, and the enum cannot be
                // dereferenced, so the choice must be made at compile time. For pointers, the
                // setting's type selects the typed read and its present value is the default: a
                // missing key keeps what an earlier apply stored, not the built-in value.
                if constexpr (std::is_same_v<decltype(target), RemoteSettingRow>) {
                    ApplyRow(target);
                } else {
                    *target = GetConfigValue(field.key, *target);
                }
            },
            field.target);
    }
    // Logged after the loop, so both lines show the values now in force.
    engine::Log::Debug("RemoteSettings PlayerProfile.minimalCurrentVersion=",
                       PlrRemoteSettings::minimalCurrentVersion);
    engine::Log::Debug("RemoteSettings PlayerProfile.newVersionToUpdate=",
                       PlrRemoteSettings::newVersionToUpdate);
}

}  // namespace lastwall
