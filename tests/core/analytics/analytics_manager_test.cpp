/*
 * Sends events through the analytics manager and reads them back from the file the backend writes.
 * The manager turns an event, the caller's parameters and a list of groups into one line: the
 * caller's keys come first, then the standard keys, then those of the groups, and for the
 * level-end events a final completion. A key already present is kept, which is why the tests
 * compare key order as well as values. Profile fields are set before the call because the groups
 * take their values from them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/analytics/analytics_backend.h"
#include "core/analytics/analytics_manager.h"
#include "core/analytics/gameplay_values.h"
#include "core/profile/player_profile.h"
#include "core/profile/profile_test_support.h"
#include "engine/engine.h"
#include "platform/json/record.h"

using namespace lastwall;

namespace {

// A started profile with the analytics objects beside it; events land in analytics.jsonl.
class AnalyticsWorld : public ::testing::Test {
protected:
    // The profile is started first, and the manager and backend then share one object; the step
    // lets both start before a test sends anything.
    void SetUp() override {
        world_.StartWithProfile();
        engine::GameObject* holder = engine::CreateObject("AnalyticsManager");
        holder->AddComponent<AnalyticsManager>();
        holder->AddComponent<AnalyticsBackend>();
        world_.runtime().Step();
    }

    // Rereads the whole file on each call, and a file that does not exist gives an empty list.
    std::vector<std::string> Lines() const {
        std::ifstream file(world_.dataDir() / "analytics.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    // The parameters of the one event sent, as JSON.
    platform::Json LastParameters() const {
        const auto lines = Lines();
        // A fatal assert cannot be used in a function that returns a value, so the failure is
        // recorded and an empty object keeps the caller going.
        EXPECT_FALSE(lines.empty());
        if (lines.empty()) return platform::Json::object();
        return platform::Json::parse(lines.back())["parameters"];
    }

    // Relies on the JSON type keeping keys in file order, since tests compare the result with an
    // ordered list.
    static std::vector<std::string> Keys(const platform::Json& parameters) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : parameters.items()) keys.push_back(key);
        return keys;
    }

    lastwall::testing::ProfileWorld world_;
};

const std::string kVersion = engine::Application::version();

}  // namespace

TEST_F(AnalyticsWorld, StandardKeysAndGroupsOfOneEvent) {
    PlayerProfile::LevelPass(7);
    // The numbers sent differ from one another, so that a value written under the wrong key shows.
    PlayerProfile::SavedGems(15);
    PlayerProfile::SavedCoins(250);
    PlayerProfile::AllLevelsTryCount(9);
    PlayerProfile::CountBuyContinue(2);
    PlayerProfile::IsControlByJoystick(true);
    PlayerProfile::VersionRemoteSettings("Default");
    PlayerProfile::CurrentLevelTryCount(3);
    PlayerProfile::CurrentLevelBuyContinue(1);
    PlayerProfile::setLocale(1);
    PlayerProfile::abTestsStringParam = "levelsCorrectParamsA,";
    PlayerProfile::levelPlaying = 8;
    PlayerProfile::levelTotalZombie = 40;

    AnalyticsManager::MyCustomEvent(A_C_E::qn4_0_StartLevel, {},
                                    {T_A_D::playerProfile, T_A_D::deviceProfile, T_A_D::levelInfo});

    // After the three standard keys come the player group up to qn_versionGame, the device group
    // with qn_deviceGame and qn_upgradeVersion, and the level group with the last four. The device
    // group has a qn_versionGame of its own, as a later case shows, but here the key is already
    // there.
    EXPECT_EQ(
        Lines(),
        std::vector<std::string>{
            R"({"event":"qn4_0_StartLevel","parameters":{"qn_currentVersion":")" + kVersion +
            R"(","qn_localeType":"ru","qn_localeName":"RU","userLevel":"7",)"
            R"("qn_controlMode":"joystick","qn_countGems":"15","qn_countCoins":"250",)"
            R"("qn_AllLevelsTryCount":"9","qn_countBuyContinue":"2",)"
            R"("qn_abTests":"levelsCorrectParamsA,",)"
            R"("qn_versionGame":"VersionGame:NORMAL_GAMEPLAY;VersionRemoteSettings:Default;",)"
            R"("qn_deviceGame":"EDITOR_DEVICE","qn_upgradeVersion":"False",)"
            R"("userLevel_play":"8","userLevel_tryCount":"3",)"
            R"("userLevel_countBuyContinue":"1","levelTotalZombie":"40"}})"});
}

TEST_F(AnalyticsWorld, EachEventBuildsItsOwnParameters) {
    PlayerProfile::setLocale(16);
    AnalyticsManager::MyCustomEvent(A_C_E::qn0_OpenGame, {{"qn_mainPanelName", "shop"}},
                                    {T_A_D::playerProfile});
    AnalyticsManager::MyCustomEvent(A_C_E::qn3_SkipDialogue);

    // Nothing of the first event leaks into the second, which carries only the standard keys.
    EXPECT_EQ(Lines().back(), R"({"event":"qn3_SkipDialogue","parameters":{"qn_currentVersion":")" +
                                  kVersion + R"(","qn_localeType":"ar","qn_localeName":"AR"}})");
}

TEST_F(AnalyticsWorld, ACallersKeyIsNeverOverwrittenAndAGroupTwiceAddsNothing) {
    PlayerProfile::LevelPass(7);
    // The caller's 99 competes with the profile's level 7, and the player group is listed twice.
    AnalyticsManager::MyCustomEvent(
        A_C_E::qn4_EndLevelSuccess,
        {{A_C_P::userLevel, 99}, {A_C_P::qn_currentVersion, "caller"}, {A_C_P::qn_tutLevel, 1}},
        {T_A_D::playerProfile, T_A_D::tutorial_info, T_A_D::playerProfile});

    const auto parameters = LastParameters();
    EXPECT_EQ(parameters["userLevel"], "99");
    EXPECT_EQ(parameters["qn_currentVersion"], "caller");
    EXPECT_EQ(parameters["qn_tutLevel"], "1");
    EXPECT_EQ(parameters["qn_tutDialogueID"], "-100");
    // The order shows who added each key: the caller's three, the two missing standard keys, the
    // player group without userLevel, the tutorial group's qn_tutDialogueID, then the level-end
    // completion with qn_currentTypeGameplay and qn_deviceGame.
    EXPECT_EQ(Keys(parameters),
              (std::vector<std::string>{
                  "userLevel", "qn_currentVersion", "qn_tutLevel", "qn_localeType", "qn_localeName",
                  "qn_controlMode", "qn_countGems", "qn_countCoins", "qn_AllLevelsTryCount",
                  "qn_countBuyContinue", "qn_abTests", "qn_versionGame", "qn_tutDialogueID",
                  "qn_currentTypeGameplay", "qn_deviceGame"}));
}

// One row of the level-end table. The expected keys leave out the three standard ones and the
// gameplay key a caller passes, as the test strips those first.
struct LevelEndCase {
    const char* name;
    A_C_E event;
    const char* gameplay;  // nullptr: the caller does not say
    std::vector<T_A_D> groups;
    std::vector<std::string> expectedKeysAfterStandard;
    const char* versionGame;  // nullptr: not sent
};

class LevelEndEvents : public AnalyticsWorld, public ::testing::WithParamInterface<LevelEndCase> {};

TEST_P(LevelEndEvents, CarryTheirStatisticsOnlyForDefence) {
    const LevelEndCase& c = GetParam();
    PlayerProfile::levelPlaying = 4;
    // Attempts are stored per level, so they are set for level 4, the one being played.
    PlayerProfile::LevelNumberOfAttempts(4, 3);
    PlayerProfile::levelTotalZombie = 30;
    PlayerProfile::levelKilledZombie = 26;
    PlayerProfile::CountLevelCoinsVar = 120;
    PlayerProfile::healthFortrest = 55;
    PlayerProfile::healthFortrestStart = 100;
    AnalyticsParams params;
    if (c.gameplay) params.AddIfAbsent(A_C_P::qn_currentTypeGameplay, c.gameplay);
    AnalyticsManager::MyCustomEvent(c.event, params, c.groups);

    auto parameters = LastParameters();
    auto keys = Keys(parameters);
    const std::vector<std::string> standard{"qn_currentVersion", "qn_localeType", "qn_localeName"};
    // The caller's gameplay key is at the front; removing it brings the standard keys to positions
    // 0 to 2.
    if (c.gameplay) keys.erase(keys.begin());
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 3), standard);
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 3, keys.end()), c.expectedKeysAfterStandard);
    if (c.versionGame) {
        EXPECT_EQ(parameters["qn_versionGame"], c.versionGame);
    } else {
        EXPECT_FALSE(parameters.contains("qn_versionGame"));
    }
    // A missing statistic cannot slip through this condition, because the key list above has
    // already been compared in full.
    if (parameters.contains("levelKilledZombie")) {
        EXPECT_EQ(parameters["LevelNumberOfAttempts"], "3");
        EXPECT_EQ(parameters["levelKilledZombie"], "26");
        EXPECT_EQ(parameters["countLevelCoins"], "120");
        // 30 zombies in total less 26 killed leaves 4.
        EXPECT_EQ(parameters["levelNotKilledZombie"], "4");
        EXPECT_EQ(parameters["healthFortrest"], "55");
        EXPECT_EQ(parameters["healthFortrestStart"], "100");
    }
}

const std::vector<std::string> kStatistics{"LevelNumberOfAttempts", "levelKilledZombie",
                                           "countLevelCoins",       "levelNotKilledZombie",
                                           "healthFortrest",        "healthFortrestStart"};

std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// When the caller gives no gameplay, the completion adds that key but no statistics; with defence
// it adds the six, and with room none. The version text tells two sources apart: the completion
// writes NORMAL_GAMEPLAY, while the device group writes a longer text that the completion leaves
// alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelEndEvents,
    ::testing::Values(
        LevelEndCase{"UnsaidIsDefenceWithoutStatistics",
                     A_C_E::qn5_EndLevelContinue,
                     nullptr,
                     {},
                     {"qn_currentTypeGameplay", "qn_deviceGame", "qn_versionGame"},
                     "NORMAL_GAMEPLAY"},
        LevelEndCase{"DefenceCarriesTheSixStatistics",
                     A_C_E::qn5_EndLevelFailure,
                     "defence",
                     {},
                     With(kStatistics, {"qn_deviceGame", "qn_versionGame"}),
                     "NORMAL_GAMEPLAY"},
        LevelEndCase{"RoomHasNoStatistics",
                     A_C_E::qn5_EndLevelGiveUp,
                     "room",
                     {},
                     {"qn_deviceGame", "qn_versionGame"},
                     "NORMAL_GAMEPLAY"},
        LevelEndCase{"AGroupsVersionTextStays",
                     A_C_E::qn4_EndLevelSuccess,
                     "defence",
                     {T_A_D::deviceProfile},
                     With({"qn_deviceGame", "qn_versionGame", "qn_upgradeVersion"}, kStatistics),
                     "VersionGame:NORMAL_GAMEPLAY;VersionRemoteSettings:;"},
        LevelEndCase{
            "OtherEventsAreNotCompleted", A_C_E::qn5_RoomLevelAnalytics, nullptr, {}, {}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsWorld, NothingIsSentAtOrBelowTheCutOffVersion) {
    engine::LogCapture log;
    PlayerProfile::stopAnalyticsForOldVersion = true;
    // The cut-off lies above the running version, so the event is dropped before it reaches the
    // file and the log names both versions.
    PlrRemoteSettings::stopAnalyticsVersion = "9.9.9";
    AnalyticsManager::MyCustomEvent(A_C_E::qn0_OpenGame, {}, {T_A_D::playerProfile});

    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(log.Contains("Stop send Analytics for this App version=" + kVersion +
                             " before this=9.9.9"));
}
