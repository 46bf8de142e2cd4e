// The hidden test panel: the tap lock that opens it, the names its buttons answer to, its
// cheats, the drop simulator and the reset.
#include <gtest/gtest.h>

#include <functional>

#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "home/debug/helper_testing_game.h"
#include "home/debug/reset_data.h"
#include "home/debug/test_bonuses_random.h"
#include "home/menu/home_world.h"
#include "home/menu/main_menu_home_scene.h"
#include "services/energy/energy_manager.h"

namespace lastwall {
namespace {

using testing::HomeWorld;

constexpr const char* kSettings = "/HomeWindows/Settings/BG/";
constexpr const char* kHolder = "/HomeWindows/Settings/DebugHelperButtonAndPanel";

void Taps(HomeWorld& world, const std::string& button, int count) {
    for (int i = 0; i < count; ++i) world.Click(kSettings + button, 3);
}

TEST(TestPanel, TheTapLockOpensOnlyWithTheRemoteSwitchOn) {
    struct Case {
        bool allowed;
        int titleTaps, shadowTaps;
        bool opens;
    };
    // The lock wants exact counts, not minimums: a sixth title tap keeps the panel closed just as
    // a fourth does. The second case has the right taps but the remote switch off.
    const Case cases[] = {{true, 5, 5, true},
                          {false, 5, 5, false},
                          {true, 4, 5, false},
                          {true, 5, 4, false},
                          {true, 6, 5, false}};
    for (const Case& c : cases) {
        // A new world for each case lets the tap counts start from zero, which the comparison with
        // shadowTaps below relies on.
        HomeWorld world(testing::ReturningPlayer(7), 3);
        world.Frames(30);
        PlrRemoteSettings::allowDebugPanel = c.allowed;
        world.Click("/HomeMenu$$/SafeArea/MenuScene/MainMenuUI/Setting", 5);
        Taps(world, "ButtonDebugSettingsTtl", c.titleTaps);
        Taps(world, "ButtonDebugSettingsShadow", c.shadowTaps);
        EXPECT_EQ(HomeWorld::Shown(kHolder), c.opens)
            << c.allowed << " " << c.titleTaps << " " << c.shadowTaps;
        const MainMenuHomeScene& home = *MainMenuHomeScene::Instance;
        if (!c.opens) {
            // Shadow taps are counted even when the switch is off or the title count is wrong, so
            // a closed panel does not mean that the taps were missed.
            EXPECT_EQ(home.countClickButtonDebugSettingsShadow, c.shadowTaps) << "the counts run";
        }
        // The switch is static and outlives the world, so it is put back for the tests that
        // follow.
        PlrRemoteSettings::allowDebugPanel = true;
    }
}

TEST(TestPanel, ButtonNamesAreCleanedAndNamesOutsideTheListStayUnbound) {
    struct Case {
        const char* name;
        bool acts;
    };
    // The dollar sign and the space are dropped before the name is looked up, so the first two
    // both become MaxCoin. MaxCoins differs by one letter and must not match as a near name.
    const Case cases[] = {{"$MaxCoin", true}, {"Max Coin", true}, {"MaxCoins", false}};
    for (const Case& c : cases) {
        HomeWorld world(testing::ReturningPlayer(7), 3);
        engine::GameObject* panel = engine::CreateObject("Panel");
        engine::GameObject* button = engine::CreateObject(c.name, panel->transform());
        auto* clicks = button->AddComponent<engine::Button>();
        int ownClicks = 0;
        clicks->onClick.AddListener([&ownClicks] { ++ownClicks; });
        // The capture starts before the helper exists, so the error is caught whether binding or
        // clicking writes it.
        engine::LogCapture log;
        auto* helper = engine::CreateObject("Helper")->AddComponent<HelperTestingGame>();
        // The panel must be set before the frames run, because the helper finds and binds the
        // buttons under it during them.
        helper->TestOptionsPanel = panel;
        world.Frames(2);
        clicks->onClick.Invoke();
        EXPECT_EQ(PlayerProfile::SavedCoins(), c.acts ? 9999999 : 0) << c.name;
        // Binding replaces the listeners a button had. The unknown name keeps its own, so its
        // click is counted once and gives no coins.
        EXPECT_EQ(ownClicks, c.acts ? 0 : 1) << "a bound button loses its own listeners";
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Нет такой кнопки"), !c.acts) << c.name;
    }
}

TEST(TestPanel, CheatsMarkADebugGameAndTheUnlocksStopAtTheLevelCount) {
    struct Case {
        const char* button;
        int levelsAfter;
        int coinsAfter;
    };
    // The player starts with 7 levels passed and no coins. Unlock5levels gives 7 + 5 = 12, the
    // full unlocks give 100, and Add500coin leaves the levels at 7.
    const Case cases[] = {{"UnlockAll", 100, 0},
                          {"CoinAndUnclock", 100, 9999999},
                          {"Unlock5levels", 12, 0},
                          {"Add500coin", 7, 500}};
    for (const Case& c : cases) {
        HomeWorld world(testing::ReturningPlayer(7), 3);
        world.Frames(30);
        auto* helper = engine::CreateObject("Helper")->AddComponent<HelperTestingGame>();
        // The action is chosen by the object's name alone, so a bare object without a Button
        // component is enough. The spelling of the name must match the helper's list.
        engine::GameObject* button = engine::CreateObject(c.button);
        helper->OnButtonClick(button);
        EXPECT_EQ(PlayerProfile::LevelPass(), c.levelsAfter) << c.button;
        EXPECT_EQ(PlayerProfile::SavedCoins(), c.coinsAfter) << c.button;
        // Adding coins marks the game as a debug one just as unlocking does.
        EXPECT_EQ(PlayerProfile::VersionGame(), MODE_GAMEPLAY::DEBUG_GAMEPLAY) << c.button;
        EXPECT_FALSE(PlayerProfile::isFirstStartMode());
    }
}

// From no level passed the attempts and stars pass starts at level 1: levels count from 1.
TEST(TestPanel, UnlockingFromNoLevelPassedTouchesNoLevelZero) {
    PlrProfData record = testing::ReturningPlayer(0, 0);
    HomeWorld world(record, 3);
    world.Frames(30);
    // Started after the opening frames, so the search for the error covers just the unlocking. A
    // pass that began at level 0 would log that the level does not exist.
    engine::LogCapture log;
    engine::CreateObject("Helper")->AddComponent<HelperTestingGame>()->OnButtonClick(
        engine::CreateObject("CoinAndUnclock"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "does not exist"));
    EXPECT_EQ(PlayerProfile::LevelPass(), 100);
}

// A new game written by the panel or the reset component is what the next run loads, though
// no level is passed.
TEST(TestPanel, ANewGameFromAResetSurvivesARestart) {
    // The resets are kept as functions because their objects must be created inside the world of
    // each round, after it has started.
    const std::function<void()> resets[] = {
        [] {
            engine::CreateObject("Helper")->AddComponent<HelperTestingGame>()->OnButtonClick(
                engine::CreateObject("ResetAllNewBut"));
        },
        [] { engine::CreateObject("Reset")->AddComponent<ResetData>()->Reset(); }};
    for (const auto& reset : resets) {
        HomeWorld world(testing::ReturningPlayer(7), 3);
        world.Frames(30);
        reset();
        world.Frames(5);
        EXPECT_EQ(PlayerProfile::LevelPass(), 0);
        // The file is read directly because the profile in memory could be right while nothing was
        // written. The first line must hold the whole JSON object; an empty or broken line makes
        // parse throw and fails the test.
        std::ifstream in(world.data().path() / "gameData.json");
        std::string line;
        std::getline(in, line);
        const nlohmann::json saved = nlohmann::json::parse(line);
        EXPECT_EQ(saved["LevelReached"], 0);
        EXPECT_EQ(saved["firstStartMode"], true);
    }
}

TEST(DropSimulator, WeaponIndexesStayInTheListsAndNeverZero) {
    // A fixed seed is set before the rolls so that the counts below can be repeated.
    engine::Random::InitState(11);
    TestBonusesRandom simulator;
    for (int i = 0; i < TestBonusesRandom::kRolls; ++i) simulator.GiveCoin();
    // Slot 0 exists in the list but must stay unused, so weapon rolls have to start at index 1.
    EXPECT_EQ(simulator.WeaponsL[0], 0);
    int boosters = 0, weapons = 0;
    for (int count : simulator.BoostersL) boosters += count;
    for (int count : simulator.WeaponsL) weapons += count;
    // The default chances: 74 % nothing, 20 % coins, 5 % weapons, the rest boosters.
    EXPECT_NEAR(weapons, 5000, 400);
    // The expected counts are 5 % and 1 % of 100,000 rolls. The margins of 400 and 200 are about
    // six standard deviations, wide enough for chance but not for a wrong percentage.
    EXPECT_NEAR(boosters, 1000, 200);
    for (int i = 0; i < 1000; ++i) {
        // Both bounds are allowed results, so a list indexed this way needs one more entry than
        // the upper bound.
        const int id = TestBonusesRandom::GenerateRandomId(0, 7);
        EXPECT_GE(id, 0);
        EXPECT_LE(id, 7);
    }
}

}  // namespace
}  // namespace lastwall
