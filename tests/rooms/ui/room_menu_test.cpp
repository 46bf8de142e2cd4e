// The room scene's menu from its builder: the ways out of a room level with their energy and
// analytics, the lessons of the first room levels, the result panels and the developer panel.
#include "rooms/ui/room_menu_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/audio/sound_manager.h"
#include "core/settings/plr_remote_settings.h"
#include "engine/core/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "platform/net/network.h"
#include "platform/services/local_ad_mediation_service.h"
#include "rooms/room_run.h"
#include "rooms/ui/room_ui_manager.h"
#include "services/ads/rewarded_ads.h"
#include "services/energy/energy_manager.h"
#include "services/services_test_support.h"

using namespace engine;
using lastwall::GameState;
using lastwall::PlayerProfile;
using lastwall::PlrRemoteSettings;
using lastwall::RoomMenuManager;
using lastwall::testing::RoomRun;

namespace {
// Click, Shown and TextOf put this before the path they are given, so the tests write paths from
// the safe area down and without a leading slash.
constexpr const char* kMenu = "/RoomMenuManager/SafeArea/";

// Remote settings and run-wide values the tests change, restored afterwards.
struct Restore {
    // The member initialisers copy the settings at construction, so a test makes its Restore
    // before it changes any of them. Standing before the RoomRun, it is also destroyed after it,
    // and a failed ASSERT that leaves the test early still restores.
    int energyWhen = PlrRemoteSettings::energyWhenSpendForLevel;
    int price = PlrRemoteSettings::energyPriceForLevel;
    int reward = PlrRemoteSettings::roomLevelReward;
    int autoLevels = PlrRemoteSettings::NumFirstAutoRoomLevels;
    // The four settings get their saved values back, while the run-wide values below them get
    // fixed ones whatever they were before. -100 is the value with which the developer panel's
    // test clears a forced level.
    ~Restore() {
        PlrRemoteSettings::energyWhenSpendForLevel = energyWhen;
        PlrRemoteSettings::energyPriceForLevel = price;
        PlrRemoteSettings::roomLevelReward = reward;
        PlrRemoteSettings::NumFirstAutoRoomLevels = autoLevels;
        PlayerProfile::loadNeedlevelRoomPlaying = -100;
        RoomMenuManager::showUIAfterStart = false;
        platform::Network::mode = platform::NetworkMode::automatic;
        platform::LocalAdMediationService::modes = {};
    }
};

// The tap is booked for the next frame, and three frames are run so that it has been handled when
// the caller checks the outcome.
void Click(RoomRun& run, const std::string& path) {
    run.input().TapObject(Time::frameCount() + 1, kMenu + path, "test");
    run.runtime().RunFrames(3);
}

// An object that does not exist counts as hidden, and so does one whose parent is inactive. A
// false result therefore does not tell a hidden panel from a path that matches nothing.
bool Shown(const std::string& path) {
    GameObject* go = GameObject::Find(kMenu + path);
    return go && go->activeInHierarchy();
}

std::string TextOf(const std::string& path) {
    GameObject* go = GameObject::Find(kMenu + path);
    Text* text = go ? go->GetComponent<Text>() : nullptr;
    return text ? text->text() : "<none>";
}

// The room level events sent so far, parsed.
std::vector<nlohmann::json> RoomEvents(const RoomRun& run, const std::string& event) {
    std::vector<nlohmann::json> found;
    std::istringstream lines(run.Analytics());
    for (std::string line; std::getline(lines, line);) {
        // The name is matched anywhere in the raw line before parsing, so a longer event name that
        // contains it is taken as well.
        if (line.find(event) == std::string::npos) continue;
        // With exceptions off, a broken line comes back as a discarded value and is skipped
        // instead of ending the test.
        auto json = nlohmann::json::parse(line, nullptr, false);
        if (!json.is_discarded()) found.push_back(json);
    }
    return found;
}

// The value of `key` anywhere in an event's record.
const nlohmann::json* Find(const nlohmann::json& json, const std::string& key) {
    // A key at this level wins over the same key deeper down, and nested objects are then searched
    // depth first. Arrays are not entered. The result points into the given record, which must
    // outlive it.
    if (json.is_object()) {
        if (auto it = json.find(key); it != json.end()) return &*it;
        for (const auto& [name, value] : json.items())
            if (const nlohmann::json* found = Find(value, key)) return found;
    }
    return nullptr;
}

// A number of an event's record, sent as text or as a number.
double Number(const nlohmann::json& json, const std::string& key) {
    // A missing key reads -1, which fails the checks for a positive or an expected time. Text that
    // is no number makes std::stod throw.
    const nlohmann::json* value = Find(json, key);
    if (!value) return -1;
    return value->is_string() ? std::stod(value->get<std::string>()) : value->get<double>();
}

// Steps until the room scene was loaded again (a new room manager) or another scene is up.
std::string NextScene(RoomRun& run) {
    // A reload keeps the scene's name, so a changed manager pointer is what reveals it. If nothing
    // happens before the wait runs out, the current name is returned all the same: "RoomGame" can
    // mean a reload or no change at all.
    lastwall::RoomGameManager* before = run.manager();
    run.runtime().RunUntil(
        [&] {
            return SceneManager::GetActiveScene().name != "RoomGame" ||
                   (run.manager() && run.manager() != before);
        },
        10);
    // The new scene's objects get a few frames to start before the caller looks at them.
    run.runtime().RunFrames(3);
    return SceneManager::GetActiveScene().name;
}

void Pause(RoomRun& run) {
    // The pause button is not up while the HUD is hidden, so a tap before this wait would miss.
    // The ASSERT below leaves just this helper; the calling test goes on after a failure.
    run.runtime().RunUntil([] { return Shown("UI/btnPause"); }, 10);
    Click(run, "UI/btnPause");
    ASSERT_TRUE(Shown("PauseUI"));
}
}  // namespace

TEST(RoomMenu, TheHudCountsTheCoinsWithTheLevelsRewardAndChests) {
    Restore restore;
    RoomRun run;
    run.Open(0);
    // The label adds the chests' coins to the stored ones before they are booked: 250 + 30 = 280.
    PlayerProfile::SavedCoins(250);
    PlayerProfile::levelRewardFromBonus = 30;
    run.runtime().RunUntil([] { return Shown("UI"); }, 10);
    run.runtime().RunFrames(1);
    EXPECT_EQ(TextOf("UI/CoinPanel/coinTxt"), "280");
}

TEST(RoomMenu, ARestartPaysEnergyBeforeTheInterstitialOrSendsThePlayerHome) {
    struct Case {
        // The cases pin two conditions for paying: more than four levels passed, and at least
        // spendFrom of them. With 6 passed and a start of 4 both hold, so zero energy leads home;
        // with 5 passed and a start of 6 the second fails and the restart is free.
        int levelPass, spendFrom, stored;
        const char* scene;
        int energyAfter;
    } cases[] = {
        {6, 4, 0, "Menu", 0},      // no energy: home
        {4, 4, 0, "RoomGame", 0},  // four levels passed: free whatever the energy
        {5, 4, 3, "RoomGame", 2},  // paid
        {5, 6, 0, "RoomGame", 0},  // fewer levels passed than the paying start: free
    };
    for (const Case& c : cases) {
        Restore restore;
        RoomRun run;
        run.Open(0);
        PlayerProfile::LevelPass(c.levelPass);
        // A returning player: the home screen's first-start road would fill the energy.
        PlayerProfile::isFirstStartMode(false);
        PlrRemoteSettings::energyWhenSpendForLevel = c.spendFrom;
        PlrRemoteSettings::energyPriceForLevel = 1;
        lastwall::EnergyManager::SetEnergyCount(c.stored);
        Pause(run);
        // A double tap pays once.
        run.input().TapObject(Time::frameCount() + 1,
                              kMenu + std::string("PauseUI/Frame/btnRestarLevel"), "test");
        run.input().TapObject(Time::frameCount() + 3,
                              kMenu + std::string("PauseUI/Frame/btnRestarLevel"), "test");
        // These frames cover the first tap alone, so the energy is checked once before the second
        // tap and again after the scene change. With 3 stored and a price of 1 both checks expect
        // 2; a second payment would leave 1.
        run.runtime().RunFrames(2);
        EXPECT_EQ(Prefs::GetInt("EnergyCount", -1), c.energyAfter) << c.levelPass;
        EXPECT_EQ(NextScene(run), c.scene) << c.levelPass;
        EXPECT_EQ(Prefs::GetInt("EnergyCount", -1), c.energyAfter) << c.levelPass;
        // The restart is reported once in every case, also when the player is sent home and
        // despite the second tap.
        EXPECT_EQ(RoomEvents(run, "qn5_RestartLevel").size(), 1u) << c.levelPass;
    }
}

TEST(RoomMenu, MissingOrBrokenStoredEnergyReadsZero) {
    Restore restore;
    RoomRun run;
    run.Open(0);
    RoomMenuManager& menu = *RoomMenuManager::Instance;
    Prefs::DeleteKey("EnergyCount");
    // The capture starts after the key is deleted and covers both failing reads, the missing key
    // and the text "three". Each logs one line, hence the count of 2.
    LogCapture log;
    EXPECT_EQ(menu.GetEnergy(), 0);
    Prefs::SetString("EnergyCount", "three");
    EXPECT_EQ(menu.GetEnergy(), 0);
    EXPECT_EQ(log.Count("no whole number stored under EnergyCount"), 2);
    Prefs::SetInt("EnergyCount", 3);
    EXPECT_EQ(menu.GetEnergy(), 3);
}

TEST(RoomMenu, GivingUpIsLockedOnTheFirstRoomLevelsAndReportsThePlayTime) {
    {
        Restore restore;
        RoomRun run;
        // The second argument is the number of room levels already passed: 4 still locks giving
        // up, and 5, in the second half of the test, unlocks it. The inner block ends the first
        // run before the second one begins.
        run.Open(0, 4);
        Pause(run);
        EXPECT_FALSE(RoomMenuManager::Instance->btnGiveUpPause->interactable);
        Click(run, "PauseUI/Frame/btnGiveUpPause");
        EXPECT_EQ(NextScene(run), "RoomGame");  // nothing happened within the wait
        EXPECT_TRUE(RoomEvents(run, "qn5_EndLevelGiveUp").empty());
    }
    Restore restore;
    RoomRun run;
    run.Open(0, 5);
    lastwall::RoomGameManager* manager = run.manager();
    // Play is timed from the manager's startTime. The small allowance keeps float rounding from
    // costing one more frame at the 90 second mark.
    run.runtime().RunUntil([&] { return Time::time() - manager->startTime >= 90 - 1e-3f; }, 100);
    Pause(run);
    run.runtime().RunFrames(600);  // ten paused seconds do not count
    Click(run, "PauseUI/Frame/btnGiveUpPause");
    EXPECT_EQ(NextScene(run), "Menu");
    const auto events = RoomEvents(run, "qn5_EndLevelGiveUp");
    ASSERT_EQ(events.size(), 1u);
    // The time is sent in minutes: 90 / 60 = 1.5. Had the ten paused seconds counted, it would be
    // about 1.67, far outside the tolerance of 0.06 seconds.
    EXPECT_NEAR(Number(events[0], "qn_timeLevelPlay"), 1.5, 0.001) << events[0].dump();
    EXPECT_EQ(*Find(events[0], "qn_currentTypeGameplay"), "room");
}

TEST(RoomMenu, TheLessonStepsFollowTheEnemiesTaken) {
    Restore restore;
    RoomRun run;
    run.Open(0);
    RoomMenuManager& menu = *RoomMenuManager::Instance;
    EXPECT_TRUE(Shown("ListTutor00/Step0"));
    EXPECT_FALSE(Shown("ListTutor00/Step1"));
    // The hero is locked at the start of the level, so the drop has to wait until the lock is
    // released.
    run.runtime().RunUntil([&] { return !run.hero()->isLockMovePlayer; }, 10);
    run.Drop(1);  // meets the enemy 3: the step hides, and one second after the kill the next
    run.Settle();
    // Seventy frames are a little more than the one second between the kill and the next step.
    run.runtime().RunFrames(70);
    EXPECT_EQ(PlayerProfile::levelKilledZombie, 1);
    EXPECT_FALSE(Shown("ListTutor00/Step0"));
    EXPECT_TRUE(Shown("ListTutor00/Step1"));

    // A step beyond the list only hides the last one.
    PlayerProfile::levelKilledZombie = 2;
    LogCapture log;
    // The number of killed enemies picks the step to show, so each call below is preceded by the
    // count it should read. Two kills point past Step1, the last entry.
    menu.ShowNextTutorial(true);
    EXPECT_FALSE(Shown("ListTutor00/Step1"));
    EXPECT_EQ(log.Count("No instanceObject"), 0);

    // An empty list and a missing overlay.
    menu.ListTutor00.clear();
    PlayerProfile::levelKilledZombie = 0;
    menu.ShowNextTutorial(true);
    menu.ListTutor00 = {nullptr};
    menu.ShowNextTutorial(true);
    EXPECT_EQ(log.Count("MySetActive:: No instanceObject"), 1);
    // Room levels from 2 on have no lessons.
    PlayerProfile::levelRoomPlaying = 2;
    menu.ShowNextTutorial(true);
    EXPECT_EQ(log.Count("MySetActive:: No instanceObject"), 1);
}

TEST(RoomMenu, TheVictoryPanelBooksTheLevelAndCountsTheRewardWithTheChests) {
    Restore restore;
    RoomRun run;
    run.Open(0, 2);
    PlayerProfile::LevelPass(1);
    PlayerProfile::SavedCoins(500);
    PlayerProfile::levelRewardFromBonus = 30;
    run.manager()->Victory();
    run.runtime().RunFrames(3);
    ASSERT_TRUE(Shown("VictotyUI"));
    // The panel opens with the stored coins and the chests', 500 + 30, and counts up from there.
    // The level's own reward joins later.
    EXPECT_EQ(TextOf("VictotyUI/Frame/Text_PlayerCoins"), "530");
    EXPECT_EQ(PlayerProfile::RoomsLevelPass(), 3);
    // Room level 0 is the player's first bonus level.
    EXPECT_EQ(TextOf("VictotyUI/Frame/Text_ttlDay"), "Bonus level 1");
    run.runtime().RunFrames(60);
    // Booking adds the level reward of 100 and the 30 from the chests: 500 + 130 = 630. The labels
    // need the further frames below to count up to it.
    EXPECT_EQ(PlayerProfile::SavedCoins(), 630);
    EXPECT_EQ(PlayerProfile::CountLevelCoinsVar, 130);
    run.runtime().RunFrames(120);
    // The reward label leaves the chests out, so it reads 100 although 130 coins were booked.
    EXPECT_EQ(TextOf("VictotyUI/Frame/ParamVictoryAllRevard/Text_VictoryAllRevard"), "100");
    EXPECT_EQ(TextOf("VictotyUI/Frame/Text_PlayerCoins"), "630");
    EXPECT_TRUE(Shown("VictotyUI/PanelButtons/NextRoomLevel"));
    for (const char* hidden : {"Menu", "Restart", "Next"})
        EXPECT_FALSE(Shown(std::string("VictotyUI/PanelButtons/") + hidden)) << hidden;
    const auto events = RoomEvents(run, "qn4_EndLevelSuccess");
    // Calling back() on an empty vector is undefined, so the test has to stop here if no event was
    // sent.
    ASSERT_FALSE(events.empty());
    EXPECT_GT(Number(events.back(), "qn_timeLevelPlay"), 0);

    // The first levels double the reward for free.
    ASSERT_TRUE(Shown("VictotyUI/PanelButtons/DoubleCoins/FreeDouble"));
    Click(run, "VictotyUI/PanelButtons/DoubleCoins/FreeDouble");
    // Doubling pays the level reward a second time but not the chests: 630 + 100 = 730. The coins
    // are booked at once, while the labels take the frames below to reach 200 and 730.
    EXPECT_EQ(PlayerProfile::SavedCoins(), 730);
    run.runtime().RunFrames(100);
    EXPECT_EQ(TextOf("VictotyUI/Frame/ParamVictoryAllRevard/Text_VictoryAllRevard"), "200");
    EXPECT_EQ(TextOf("VictotyUI/Frame/Text_PlayerCoins"), "730");
}

TEST(RoomMenu, ANegativeRoomRewardPaysNothingAndTheCoinSumSaturates) {
    struct Case {
        // A reward of -50 is paid as nothing, so 500 stays 500. With the coins 10 below the
        // largest int, adding 100 would overflow, and the sum stops at the maximum instead.
        int reward, coins, paidTo;
    } cases[] = {{-50, 500, 500},
                 {100, std::numeric_limits<int>::max() - 10, std::numeric_limits<int>::max()}};
    for (const Case& c : cases) {
        Restore restore;
        // The reward is set before the room opens, so the whole run works with it.
        PlrRemoteSettings::roomLevelReward = c.reward;
        RoomRun run;
        run.Open(0);
        PlayerProfile::SavedCoins(c.coins);
        LogCapture log;
        run.manager()->Victory();
        run.runtime().RunFrames(200);
        EXPECT_EQ(PlayerProfile::SavedCoins(), c.paidTo) << c.reward;
        // The warning is expected exactly when the reward is negative; the saturating case must
        // not log it.
        EXPECT_EQ(log.Contains(LogLevel::Warning, "roomLevelReward -50 is negative"), c.reward < 0);
    }
}

TEST(RoomMenu, TheFailPanelsButtonsFollowTheLevelAndTheEnergy) {
    struct Case {
        // The way home appears from current level 4 on. The retry button goes away when a retry
        // costs energy and none is stored: 6 levels passed with 0 stored hides it, while 4 passed
        // is still free and keeps it.
        int currentLevel, levelPass, stored;
        bool home, again;
    } cases[] = {
        {3, 6, 1, false, true},
        {4, 6, 1, true, true},
        {4, 6, 0, true, false},
        {4, 4, 0, true, true},
    };
    for (const Case& c : cases) {
        Restore restore;
        RoomRun run;
        run.Open(0);
        PlayerProfile::CurrentLevelPlay(c.currentLevel);
        PlayerProfile::LevelPass(c.levelPass);
        lastwall::EnergyManager::SetEnergyCount(c.stored);
        run.manager()->GameOver();
        run.runtime().RunFrames(100);
        ASSERT_TRUE(Shown("FailUI"));
        EXPECT_EQ(Shown("FailUI/Frame/but_GoToMainMenu"), c.home) << c.currentLevel;
        EXPECT_EQ(Shown("FailUI/Frame/btnAgain"), c.again) << c.stored;
        EXPECT_TRUE(Shown("FailUI/Frame/Next"));
    }
}

// Both panels' next buttons lead to the level after the last one won, whatever level an earlier
// run left as the one being played (0 after a fresh start), or home from three levels passed.
TEST(RoomMenu, TheNextButtonsLeadToTheLevelAfterTheLastWonOrHome) {
    struct Case {
        bool won;
        int passed;
        const char* scene;
    } cases[] = {
        {true, 1, "Playing"},  {true, 2, "Playing"},  {true, 3, "Menu"},
        {false, 1, "Playing"}, {false, 2, "Playing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.won ? "victory" : "fail") + " panel, levels passed " +
                     std::to_string(c.passed));
        Restore restore;
        RoomRun run;
        run.Open(0);
        PlayerProfile::LevelPass(c.passed);
        // A leftover 0 would lead to level 1 if the button counted from the level being played.
        // Counting from the levels passed gives 2 after one and 3 after two.
        PlayerProfile::levelPlaying = 0;
        if (c.won)
            run.manager()->Victory();
        else
            run.manager()->GameOver();
        run.runtime().RunFrames(200);
        LogCapture log;
        const std::string button =
            c.won ? "VictotyUI/PanelButtons/NextRoomLevel" : "FailUI/Frame/Next";
        Click(run, button);
        // The second click must not start another load; the count of one LoadAsynchronously line
        // at the end checks this.
        Click(run, button);
        EXPECT_EQ(NextScene(run), c.scene);
        if (std::string(c.scene) == "Playing") {
            EXPECT_EQ(PlayerProfile::levelPlaying, c.passed + 1);
        }
        EXPECT_EQ(log.Count("LoadAsynchronously"), 1);
    }
}

// With no advertisement to show, the room panels' rewarded buttons say why on the toast.
TEST(RoomMenu, ARewardedButtonWithoutAnAdvertisementSaysWhy) {
    struct Case {
        bool online;
        bool won;
        const char* button;
        const char* toast;
    };
    for (const Case& c : {
             Case{false, true, "VictotyUI/PanelButtons/DoubleCoins/AdButton", "_messageNoInternet"},
             Case{true, true, "VictotyUI/PanelButtons/DoubleCoins/AdButton",
                  "_messageNoAdAvailable"},
             Case{false, false, "FailUI/Frame/SkipRoomLevel/AdButton", "_messageNoInternet"},
             Case{true, false, "FailUI/Frame/SkipRoomLevel/AdButton", "_messageNoAdAvailable"},
         }) {
        SCOPED_TRACE(c.button);
        Restore restore;
        lastwall::testing::ResetServiceStandIns();
        platform::Network::mode =
            c.online ? platform::NetworkMode::online : platform::NetworkMode::offline;
        platform::LocalAdMediationService::modes.fill = platform::AdStandInModes::Fill::never;
        RoomRun run;
        run.Open(0);
        // Eight levels passed lie beyond the first ones, which double the reward for free, so the
        // victory panel offers the advertisement button instead.
        PlayerProfile::LevelPass(8);
        if (c.won)
            run.manager()->Victory();
        else
            run.manager()->GameOver();
        run.runtime().RunFrames(200);
        ASSERT_TRUE(Shown(c.button));
        // The toast must be empty before the click, or the key found afterwards could come from
        // something earlier.
        EXPECT_EQ(lastwall::testing::ToastKey(), "");
        Click(run, c.button);
        EXPECT_EQ(lastwall::testing::ToastKey(), c.toast);
    }
}

// The skip advertisement's grant (its own tests) books the room level and calls the menu.
TEST(RoomMenu, TheSkipLoadsTheNextRoomLevelWithoutAnInterstitial) {
    Restore restore;
    RoomRun run;
    run.Open(0, 2);
    PlayerProfile::LevelPass(5);
    run.runtime().RunUntil([] { return Shown("UI"); }, 10);
    run.manager()->GameOver();
    run.runtime().RunFrames(100);
    EXPECT_TRUE(Shown("FailUI/Frame/SkipRoomLevel/AdButton"));
    LogCapture log;
    // This stands for the grant's booking and raises the count from 2 to 3. LoadNextLevelProceed
    // must not book again, so the count is still 3 after the load.
    PlayerProfile::RoomsLevelPass(PlayerProfile::RoomsLevelPass() + 1);
    RoomMenuManager::Instance->LoadNextLevelProceed();
    EXPECT_EQ(NextScene(run), "RoomGame");
    // The next room level follows the one being played, 0 + 1, and not the three already booked.
    EXPECT_EQ(PlayerProfile::levelRoomPlaying, 1);
    EXPECT_EQ(run.manager()->avalableCellsList.size(), 5u);  // room level 1's board
    EXPECT_EQ(PlayerProfile::RoomsLevelPass(), 3);
    EXPECT_EQ(log.Count("InterstitialADSuccess"), 0);
}

TEST(RoomMenu, TheDeveloperPanelForcesATypedLevelUntilItIsCleared) {
    Restore restore;
    RoomRun run;
    const std::string level =
        "{\"columns\":[{\"columnCells\":[{\"cellObjects\":[{\"type\":0,"
        "\"value\":5},{\"type\":8,\"value\":1}]}]}]}";
    // Two levels are written before the room opens: 12 is the one forced by typing, and 13 is the
    // one that follows once the forcing is cleared.
    run.WriteLevel(12, level);
    run.WriteLevel(13, level);
    run.Open(0);
    auto* tools = GameObject::Find("RoomUiManager")->GetComponent<lastwall::RoomUiManager>();
    // Types the text, runs the given step and waits for the scene. A reload replaces the scene's
    // objects, so the panel is looked up again at the end; the old pointer must not be used after
    // it.
    auto load = [&](const std::string& typed, void (lastwall::RoomUiManager::*step)()) {
        tools->InputField->SetText(typed);
        (tools->*step)();
        EXPECT_EQ(NextScene(run), "RoomGame") << typed;
        tools = GameObject::Find("RoomUiManager")->GetComponent<lastwall::RoomUiManager>();
    };
    load("12", &lastwall::RoomUiManager::LoadNeededLevelProceed);
    EXPECT_EQ(PlayerProfile::loadNeedlevelRoomPlaying, 12);
    EXPECT_EQ(PlayerProfile::levelRoomPlaying, 12);
    EXPECT_EQ(tools->InputField->text(), "12");
    {
        LogCapture log;
        // A level that does not exist and text that is no whole number are both refused, and the
        // forced level stays 12. For refused input the scene name alone does not prove a reload.
        load("900", &lastwall::RoomUiManager::LoadNeededLevelProceed);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "there is no room level 900"));
        load("1x", &lastwall::RoomUiManager::LoadNeededLevelProceed);
        EXPECT_EQ(PlayerProfile::loadNeedlevelRoomPlaying, 12);
    }
    // Typing -100 clears the forced level, and the next step then counts on from the level being
    // played: 12 + 1 = 13.
    load("-100", &lastwall::RoomUiManager::NextLevelProceed);
    EXPECT_EQ(PlayerProfile::loadNeedlevelRoomPlaying, -100);
    EXPECT_EQ(PlayerProfile::levelRoomPlaying, 13);
}

TEST(RoomMenu, OnceALevelNeededNoCameraFlightLaterLevelsShowTheHudAtOnce) {
    Restore restore;
    RoomMenuManager::showUIAfterStart = false;
    RoomRun run;
    // One column four rooms high: the camera flies over it first.
    run.WriteLevel(905,
                   "{\"columns\":[{\"columnCells\":[{\"cellObjects\":[{\"type\":0,\"value\":5}]},"
                   "{\"cellObjects\":[{\"type\":8,\"value\":1}]},{\"cellObjects\":[{\"type\":8,"
                   "\"value\":2}]},{\"cellObjects\":[{\"type\":8,\"value\":3}]}]}]}");
    // One room: no flight.
    run.WriteLevel(906,
                   "{\"columns\":[{\"columnCells\":[{\"cellObjects\":[{\"type\":0,"
                   "\"value\":5},{\"type\":8,\"value\":1}]}]}]}");
    run.Open(905);
    EXPECT_TRUE(run.hero()->isLockMovePlayer);
    EXPECT_FALSE(Shown("UI"));
    // The order matters: 906 needs no flight and makes the HUD show at once from then on, so 905,
    // which kept it hidden on the first opening, now shows it during its flight.
    for (int level : {906, 905}) {
        PlayerProfile::levelRoomPlaying = level;
        run.runtime().LoadSceneNow("RoomGame");
        run.runtime().RunFrames(3);
        EXPECT_TRUE(Shown("UI")) << level;
    }
    EXPECT_TRUE(run.hero()->isLockMovePlayer);  // the flight is still on
}

TEST(RoomMenu, TheMusicSwitchUsesTheRoomsVolume) {
    Restore restore;
    RoomRun run;
    run.Open(0);
    lastwall::SoundManager& sound = *lastwall::SoundManager::Instance;
    // The two volumes differ so that the check can tell which one was used: 0.3 for rooms, 0.8 for
    // the other levels.
    sound.musicsRoomVolume = 0.3f;
    sound.musicsGameVolume = 0.8f;
    // Music starts switched off, so the first TurnMusic switches it on and the second one off
    // again, down to volume 0.
    PlayerProfile::isMusic(false);
    RoomMenuManager::Instance->TurnMusic();
    EXPECT_TRUE(PlayerProfile::isMusic());
    EXPECT_FLOAT_EQ(lastwall::SoundManager::MusicVolume(), 0.3f);
    RoomMenuManager::Instance->TurnMusic();
    EXPECT_FLOAT_EQ(lastwall::SoundManager::MusicVolume(), 0);
}
