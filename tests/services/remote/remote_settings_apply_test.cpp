// Writing a configuration over the remote settings, the profile and the preferences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/profile/player_profile.h"
#include "core/profile/profile_test_support.h"
#include "engine/engine.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/ads_world.h"
#include "services/remote/remote_settings_my.h"
#include "services/services_test_support.h"
#include "support/build_paths.h"

using lastwall::AdMediationManager;
using lastwall::GameState;
using lastwall::PlayerProfile;
using lastwall::PlrRemoteSettings;
using lastwall::RemoteSettingsMy;
using platform::ConfigOrigin;
using platform::Json;

namespace {

// Applies scripted configurations over a profile that is past the first level. No ad-mediation
// wrapper exists in this world, and the ads key test below relies on that.
class ApplySettings : public ::testing::Test {
protected:
    ApplySettings() {
        lastwall::testing::ResetServiceStandIns();
        auto scripted = std::make_unique<lastwall::testing::ScriptedConfigService>();
        // The service takes ownership on Install, so the raw pointer is kept first; tests use it
        // to change the configuration later.
        service = scripted.get();
        platform::RemoteConfigService::Install(std::move(scripted));
        world.StartPastFirstLevel();
    }

    // The response carries only the origin. The values themselves come from the installed service,
    // so its configuration has to be set before the call.
    void Apply(const std::string& config, ConfigOrigin origin = ConfigOrigin::Cached) {
        service->config = platform::RuntimeConfig(Json::parse(config));
        platform::ConfigResponse response;
        response.requestOrigin = origin;
        RemoteSettingsMy::ApplyRemoteSettings(response);
    }

    lastwall::testing::ProfileWorld world;
    lastwall::testing::ScriptedConfigService* service = nullptr;
    engine::LogCapture log;
};

}  // namespace

// Four settings of different types start from known values in each case, so a kept value can be
// told from a written one. A null counts as missing, while a wrong type is an error: "40" is no
// integer, 1 is no bool and 4.5 is not rounded. An integer above the limit of 10000 is refused and
// not clamped, so 2000000000 leaves 11.
TEST_F(ApplySettings, APresentKeyWinsEvenAtZeroAndAMissingOrMistypedOneKeepsTheValue) {
    struct Case {
        const char* config;
        int levels;
        float coins;
        bool debugPanel;
        std::string newVersion;
        const char* line;  // logged at `level`: a missing key is expected, a mistyped one a fault
        engine::LogLevel level = engine::LogLevel::Error;
    };
    for (
        const Case& c : {
            // Zero, false and the empty text are real values here. Treating them as absent would
            // leave 11, 3, true and "7.7" in place.
            Case{
                R"({"countAllLevels":0,"chanceCoins":0,"allowDebugPanel":false,"newVersionToUpdate":""})",
                0, 0, false, "", nullptr},
            Case{
                R"({"countAllLevels":40,"chanceCoins":2.5,"allowDebugPanel":true,"newVersionToUpdate":"9.0.0"})",
                40, 2.5f, true, "9.0.0", nullptr},
            Case{R"({})", 11, 3, true, "7.7", "Dont HAVE PARAM whith key=countAllLevels",
                 engine::LogLevel::Debug},
            Case{R"({"countAllLevels":null,"chanceCoins":null})", 11, 3, true, "7.7",
                 "Dont HAVE PARAM whith key=chanceCoins", engine::LogLevel::Debug},
            Case{
                R"({"countAllLevels":"40","chanceCoins":"x","allowDebugPanel":1,"newVersionToUpdate":5})",
                11, 3, true, "7.7", "PARAM whith key=countAllLevels is not of the setting's type"},
            Case{R"({"countAllLevels":4.5})", 11, 3, true, "7.7",
                 "PARAM whith key=countAllLevels is not of the setting's type; keeping 11"},
            Case{R"({"countAllLevels":2000000000})", 11, 3, true, "7.7",
                 "countAllLevels=2000000000 is more than 10000; keeping 11"},
        }) {
        SCOPED_TRACE(c.config);
        PlrRemoteSettings::countAllLevels = 11;
        PlrRemoteSettings::chanceCoins = 3;
        PlrRemoteSettings::allowDebugPanel = true;
        PlrRemoteSettings::newVersionToUpdate = "7.7";
        // Lines of an earlier case would otherwise satisfy this case's log check.
        log.Clear();
        Apply(c.config);
        EXPECT_EQ(PlrRemoteSettings::countAllLevels, c.levels);
        EXPECT_EQ(PlrRemoteSettings::chanceCoins, c.coins);
        EXPECT_EQ(PlrRemoteSettings::allowDebugPanel, c.debugPanel);
        EXPECT_EQ(PlrRemoteSettings::newVersionToUpdate, c.newVersion);
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.level, c.line));
        }
    }
}

// The configuration names settings that must stay as they are, next to lists and a label whose
// values belong in the profile. The raw texts in PlrRemoteSettings remain the defaults, and only
// the parsed numbers reach PlayerProfile.
TEST_F(ApplySettings, TheListTextsTheVersionAndTwoSettingsAreNeverWritten) {
    const std::string listA = PlrRemoteSettings::levelsCorrectParamsString;
    const std::string listB = PlrRemoteSettings::levelsCorrectParamsStringB;
    const std::string helmet = PlrRemoteSettings::levelsHelmetCorrectParamsString;
    // Both difficulty lists get the same text, so the expected {9, 9} does not depend on the
    // player's group.
    Apply(R"({"healthPercentByFree":1,"energyPriceForLevel":9,"levelsCorrectParamsString":"9,9",
              "levelsCorrectParamsStringB":"9,9","levelsHelmetCorrectParamsString":"8,8",
              "versionRemoteSettings":"v2"})",
          ConfigOrigin::Remote);
    EXPECT_EQ(PlrRemoteSettings::healthPercentByFree, 50);
    EXPECT_EQ(PlrRemoteSettings::energyPriceForLevel, 1);
    EXPECT_EQ(PlrRemoteSettings::levelsCorrectParamsString, listA);
    EXPECT_EQ(PlrRemoteSettings::levelsCorrectParamsStringB, listB);
    EXPECT_EQ(PlrRemoteSettings::levelsHelmetCorrectParamsString, helmet);
    EXPECT_EQ(PlrRemoteSettings::versionRemoteSettings, "");
    EXPECT_EQ(PlayerProfile::VersionRemoteSettings(), "v2");
    EXPECT_EQ(PlayerProfile::levelsCorrectParams, (std::vector<float>{9, 9}));
    EXPECT_EQ(PlayerProfile::levelsHelmetCorrectParams, (std::vector<float>{8, 8}));
}

// What the energy bar shows and what the preferences and the save file keep.
TEST_F(ApplySettings, HostileValuesAreHeldOrRefusedBeforeTheyAreShownOrStored) {
    struct Case {
        std::string maxEnergy;  // JSON values
        std::string version;
        int maxEnergyAfter;
        std::string versionAfter;
        const char* error;
    };
    // Exactly the longest label accepted; one more character makes the first refused one.
    const std::string longest(64, 'v');
    for (const Case& c : {
             Case{"7", R"("v1")", 7, "v1", nullptr},
             Case{"99", R"("v1")", 99, "v1", nullptr},
             Case{"2147483647", R"("v1")", 99, "v1",
                  "MaxEnergy=2147483647 is outside 1..99; using 99"},
             Case{"-2147483648", R"("v1")", 1, "v1",
                  "MaxEnergy=-2147483648 is outside 1..99; using 1"},
             Case{"0", R"("v1")", 1, "v1", "MaxEnergy=0 is outside 1..99; using 1"},
             Case{"3000000000", R"("v1")", 5, "v1",
                  "PARAM whith key=MaxEnergy is not of the setting's type; keeping 5"},
             Case{"1e12", R"("v1")", 5, "v1", "key=MaxEnergy is not of the setting's type"},
             Case{R"("7")", R"("v1")", 5, "v1", "key=MaxEnergy is not of the setting's type"},
             Case{"7", "\"" + longest + "\"", 7, longest, nullptr},
             Case{"7", "\"" + longest + "w\"", 7, "before",
                  "versionRemoteSettings of 65 characters is longer than 64; keeping before"},
             Case{"7", "\"" + std::string(100000, 'w') + "\"", 7, "before",
                  "versionRemoteSettings of 100000 characters is longer than 64"},
         }) {
        // The label is cut for the trace, or the case with 100000 characters would flood a failure
        // message.
        SCOPED_TRACE(c.maxEnergy + " " + c.version.substr(0, 70));
        // The setting and its stored copy start equal, so a refused value must leave 5 in both,
        // and a clamped one must reach both.
        PlrRemoteSettings::MaxEnergy = 5;
        engine::Prefs::SetInt(PlayerProfile::maxEnergyKey, 5);
        PlayerProfile::VersionRemoteSettings("before");
        log.Clear();
        // The case strings are spliced in as raw JSON, which lets a case choose the type as well
        // as the value: 7 is a number and "7" with its quotes is a text.
        Apply(R"({"MaxEnergy":)" + c.maxEnergy + R"(,"versionRemoteSettings":)" + c.version + "}",
              ConfigOrigin::Remote);
        EXPECT_EQ(PlrRemoteSettings::MaxEnergy, c.maxEnergyAfter);
        EXPECT_EQ(engine::Prefs::GetInt(PlayerProfile::maxEnergyKey), c.maxEnergyAfter);
        EXPECT_EQ(PlayerProfile::gameData->versionRemoteSettings, c.versionAfter);
        if (c.error) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        }
    }
}

// The new key is kept in the static appKey even though nothing can be restarted yet; the missing
// wrapper is only a warning.
TEST_F(ApplySettings, WithoutAWrapperANewKeyIsKeptForTheWrapperToStartWith) {
    Apply(R"({"AdsAppKey":"0a1b2c3d4"})");
    EXPECT_EQ(AdMediationManager::appKey, "0a1b2c3d4");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no ad-mediation wrapper to restart"));
}

// The wrapper of the scene over the local advertisement stand-in, with the configuration applied
// from a scripted configuration service.
class AdsKeyApply : public ::testing::Test {
protected:
    AdsKeyApply() {
        auto scripted = std::make_unique<lastwall::testing::ScriptedConfigService>();
        service = scripted.get();
        platform::RemoteConfigService::Install(std::move(scripted));
        ads.Start();
    }

    void Apply(const std::string& key) {
        service->config = platform::RuntimeConfig(Json{{"AdsAppKey", key}});
        platform::ConfigResponse response;
        response.requestOrigin = ConfigOrigin::Remote;
        RemoteSettingsMy::ApplyRemoteSettings(response);
    }

    lastwall::testing::AdsWorld ads;
    lastwall::testing::ScriptedConfigService* service = nullptr;
    engine::LogCapture log;
};

// The cases run in order on one wrapper, each starting from the key the previous one left. The
// accepted keys are nine lowercase hexadecimal digits; uppercase letters, other letters and
// lengths of 5 or 10 are refused.
TEST_F(AdsKeyApply, ANewWellFormedKeyReinitialisesTheWrapperOnceAndTheSameKeyNever) {
    ASSERT_EQ(ads.service->initCount(), 1);
    ASSERT_EQ(AdMediationManager::appKey, PlrRemoteSettings::AdsAppKey);
    struct Case {
        const char* key;
        bool accepted;
    };
    for (const Case& c : {Case{"0a1b2c3d4", true}, Case{"0a1b2c3d4", true},
                          Case{"0A1B2C3D4", false}, Case{"12345", false}, Case{"zzzzzzzzz", false},
                          Case{"0a1b2c3d45", false}, Case{"5d4c3b2a1", true}}) {
        SCOPED_TRACE(c.key);
        const std::string before = AdMediationManager::appKey;
        const int inits = ads.service->initCount();
        log.Clear();
        Apply(c.key);
        // A refused key must leave the previous one in the setting, the wrapper and the service
        // alike.
        const std::string expected = c.accepted ? c.key : before;
        EXPECT_EQ(PlrRemoteSettings::AdsAppKey, expected);
        EXPECT_EQ(AdMediationManager::appKey, expected);
        EXPECT_EQ(ads.service->appKey(), expected);
        // The second case repeats the first key, so expected equals before and the count must not
        // move, although the key is accepted.
        EXPECT_EQ(ads.service->initCount(), inits + (expected != before ? 1 : 0));
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "AdsAppKey of the configuration is not"),
                  !c.accepted);
        EXPECT_FALSE(log.Contains("no ad-mediation wrapper"));
        // The key's value must not appear in any log line, whether it was accepted or refused.
        for (const auto& line : log.lines())
            EXPECT_EQ(line.text.find(c.key), std::string::npos) << line.text;
    }
}

// Follows the new key past the wrapper's restart and into the parameters of the event sent when an
// interstitial is shown.
TEST_F(AdsKeyApply, TheWrapperReportsTheNewKeyInItsNextEvents) {
    ads.RunSeconds(0.5);
    Apply("0123abcde");
    PlayerProfile::LevelPass(12);
    PlayerProfile::levelPlaying = 13;
    ads.gate().ShowNormalAd(GameState::LoadNextLevel);
    ads.RunSeconds(0.2);
    const auto shown = ads.Events("qn7_ShowInterstitialAd_InterstitialAd");
    // Stops before shown[0] is read if no event came, and also rules out the event being sent
    // twice.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["parameters"]["qn_AdsAppKey"], "0123abcde");
}

// The first recorded group decides and later entries are dropped: {b, a} becomes {b} and reads the
// B text, giving {3, 3}. The two texts differ so that the list reveals which key was read.
TEST_F(ApplySettings, TheDifficultyListFollowsTheRecordedGroup) {
    struct Case {
        std::vector<std::string> before;
        std::vector<std::string> after;
        std::vector<float> list;
    };
    const std::string a = "levelsCorrectParamsA", b = "levelsCorrectParamsB";
    for (const Case& c : {Case{{b, a}, {b}, {3, 3}}, Case{{a}, {a}, {2, 2}}, Case{{b}, {b}, {3, 3}},
                          Case{{a, b}, {a}, {2, 2}}}) {
        PlayerProfile::gameData->abTests = c.before;
        Apply(R"({"levelsCorrectParamsString":"2,2","levelsCorrectParamsStringB":"3,3"})");
        EXPECT_EQ(PlayerProfile::gameData->abTests, c.after);
        EXPECT_EQ(PlayerProfile::levelsCorrectParams, c.list);
    }

    // An empty list draws a group, records it and reads its own key; its default is its own text.
    PlayerProfile::gameData->abTests.clear();
    Apply(R"({})");
    ASSERT_EQ(PlayerProfile::gameData->abTests.size(), 1u);
    // Either group may be drawn, so the expected text is picked from what was recorded.
    const bool groupA = PlayerProfile::gameData->abTests[0] == a;
    EXPECT_EQ(PlayerProfile::levelsCorrectParams,
              PlayerProfile::GetListFloatFromString(
                  groupA ? PlrRemoteSettings::levelsCorrectParamsString
                         : PlrRemoteSettings::levelsCorrectParamsStringB));
}

// The text splits into five pieces but gives four numbers. The space and the x each become 0 with
// an error, while the empty piece between two commas is skipped and takes no place in the list.
TEST_F(ApplySettings, AListEntryThatIsNoNumberGivesZeroWithItsOwnError) {
    Apply(R"({"levelsHelmetCorrectParamsString":"1.5, ,x,,2"})");
    EXPECT_EQ(PlayerProfile::levelsHelmetCorrectParams, (std::vector<float>{1.5f, 0, 0, 2}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to parse ' ' as float."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to parse 'x' as float."));
}

// The flag in Fields makes the fallback apply once per instance, while the label in the profile
// decides how it is reported. A second Fields over the same profile plays the part of a later
// session.
TEST_F(ApplySettings, TheFallbackAppliesOnceAsDefaultOnANewProfileAndAsCachedLater) {
    service->config =
        platform::RuntimeConfig(Json::parse(R"({"AdsAppKey":"0a1b2c3d4","countAllLevels":30})"));
    RemoteSettingsMy::Fields fields;
    RemoteSettingsMy::ApplyDefaultRS(fields);
    // The listing shows a number as "fallback", not as 30, yet the setting itself still becomes 30
    // below. For the ads key only the start of the line is matched.
    EXPECT_TRUE(log.Contains("Key: countAllLevels, Default Value: fallback"));
    EXPECT_TRUE(log.Contains("Key: AdsAppKey, Default Value: "));
    EXPECT_EQ(PlayerProfile::VersionRemoteSettings(), "Default");
    EXPECT_EQ(PlrRemoteSettings::countAllLevels, 30);
    EXPECT_TRUE(fields._applyRemoteSettings);
    log.Clear();
    RemoteSettingsMy::ApplyDefaultRS(fields);
    // With the log cleared, the absence of this line shows that the second call returned without
    // applying anything.
    EXPECT_FALSE(log.Contains("configResponse"));

    RemoteSettingsMy::Fields later;
    RemoteSettingsMy::ApplyDefaultRS(later);
    EXPECT_TRUE(
        log.Contains("RemoteSettings::ApplyRemoteSettings: configResponse = Cached(Default)"));
    EXPECT_EQ(PlayerProfile::VersionRemoteSettings(), "Default");
}

// Of 150 keys, 100 are listed and the other 50 are summed up in one line. The listing follows
// insertion order: sorted as text, key100 would come before key2 and be among the first hundred.
TEST_F(ApplySettings, TheFallbackListsAHundredKeysOfALargeConfiguration) {
    Json config = Json::object();
    for (int i = 0; i < 150; ++i) config["key" + std::to_string(i)] = i;
    service->config = platform::RuntimeConfig(std::move(config));
    RemoteSettingsMy::Fields fields;
    RemoteSettingsMy::ApplyDefaultRS(fields);
    EXPECT_EQ(log.Count("Key: key"), 100);
    EXPECT_TRUE(log.Contains("Key: key99, Default Value: fallback"));
    EXPECT_FALSE(log.Contains("Key: key100,"));
    EXPECT_TRUE(log.Contains("RemoteSettings:: 50 more keys not listed"));
}

// The packaged configuration names only keys the game reads, each with a value of its type.
TEST_F(ApplySettings, ThePackagedConfigurationAppliesWithoutAMistypedKey) {
    const std::string text = lastwall::testing::ReadText(lastwall::testing::ResourceDir() +
                                                         "/RemoteConfig/remoteConfig.json");
    // An empty text is not valid JSON, so a resource that could not be read fails here and not
    // inside the parser.
    ASSERT_FALSE(text.empty());
    Apply(text, ConfigOrigin::Remote);
    EXPECT_EQ(PlayerProfile::VersionRemoteSettings(), "lastwall-1");
    std::vector<std::string> errors, missing;
    for (const auto& line : log.lines()) {
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
        if (line.text.find("Dont HAVE PARAM") != std::string::npos) missing.push_back(line.text);
    }
    // Comparing against an empty list, not just its size, makes a failure print the offending
    // lines.
    EXPECT_EQ(errors, std::vector<std::string>{});
    // The store page and the ads key are build settings, not part of the packaged tuning.
    EXPECT_EQ(missing,
              (std::vector<std::string>{"RemoteSettings:: Dont HAVE PARAM whith key=googlePlayLink",
                                        "RemoteSettings:: Dont HAVE PARAM whith key=AdsAppKey"}));
    // The label goes to the profile, and one difficulty list is read: the player's group's.
    for (const std::string& key : service->config.GetKeys()) {
        // The prefix test skips both difficulty texts, since only one of them is read and which
        // one depends on the group.
        if (key == "versionRemoteSettings" || key.rfind("levelsCorrectParamsString", 0) == 0)
            continue;
        // The space after the key ends the name, so a line about a longer key that starts the same
        // way cannot pass for this one.
        EXPECT_TRUE(log.Contains("RemoteSettings:: For=" + key + " ")) << key;
    }
}
