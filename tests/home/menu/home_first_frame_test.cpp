// What the home scene does on its first frame, by the player's progress: the first-start road,
// the early-level autopilot and its room detour, the two lessons and the update gems.
#include <gtest/gtest.h>

#include "core/profile/player_profile.h"
#include "engine/core/prefs.h"
#include "engine/ui/button.h"
#include "home/menu/main_menu_home_scene.h"
#include "home_world.h"
#include "platform/net/network.h"
#include "services/dialogue/dialogue_manager.h"
#include "services/energy/energy_manager.h"
#include "services/services_test_support.h"

namespace lastwall {
namespace {

using testing::HomeWorld;

struct FirstFrameCase {
    const char* name;
    int levels;
    int rooms;
    bool firstStart;
    bool lessonDone;
    bool versionSeen;
    int energy;
    // Expected.
    const char* scene;
    int levelPlaying;
    int energyAfter;
    int gemsAdded;
    bool menuShown;
    int startEvents;
    int updateEvents;
};

class HomeFirstFrame : public ::testing::TestWithParam<FirstFrameCase> {};

TEST_P(HomeFirstFrame, RunsTheRoadOfThePlayersProgress) {
    const FirstFrameCase& c = GetParam();
    PlrProfData record = testing::ReturningPlayer(c.levels, c.rooms);
    record.firstStartMode = c.firstStart;
    record.isNotNewGame = !c.firstStart;
    record.isResetTutorialEnergy = c.lessonDone;
    record.Gems = 10;
    if (!c.versionSeen) record.onDeviceVersion = "0.0.1";
    HomeWorld world(record, c.energy);
    ASSERT_TRUE(world.arrived());
    world.Frames(150);

    EXPECT_EQ(HomeWorld::Scene(), c.scene);
    const std::string scene = c.scene;
    if (scene == "Playing") {
        EXPECT_EQ(PlayerProfile::levelPlaying, c.levelPlaying);
    }
    if (scene == "RoomGame") {
        EXPECT_EQ(PlayerProfile::levelRoomPlaying, c.rooms);
    }
    EXPECT_EQ(engine::Prefs::GetInt("EnergyCount", -1), c.energyAfter);
    EXPECT_EQ(PlayerProfile::SavedGems(), 10 + c.gemsAdded);
    if (scene == "Menu") {
        EXPECT_EQ(HomeWorld::Shown("/HomeMenu$$/SafeArea/MenuScene"), c.menuShown);
    }
    EXPECT_EQ(world.Events("qn0_StartGameTutorial"), c.startEvents);
    EXPECT_EQ(world.Events("qn0_UpdateGame"), c.updateEvents);
    if (c.firstStart) {
        EXPECT_TRUE(HomeWorld::Shown("/HomeWindows/SetLanguage")) << "the language chooser opens";
        EXPECT_EQ(PlayerProfile::OnDeviceVersion(), PlayerProfile::currentVersion);
    }
}

// With the defaults: 5 energy at most, levels from the fifth cost 1, two room levels packaged.
INSTANTIATE_TEST_SUITE_P(
    Home, HomeFirstFrame,
    ::testing::Values(FirstFrameCase{"ANewGame", 0, 0, true, false, false, 2, "Menu", 0, 5, 0,
                                     false, 1, 0},
                      FirstFrameCase{"NoLevelPassedAfterTheFirstStart", 0, 0, false, false, true, 3,
                                     "Menu", 0, 3, 0, true, 0, 0},
                      FirstFrameCase{"OneLevelDetoursToTheFirstRoom", 1, 0, false, false, true, 3,
                                     "RoomGame", 0, 3, 0, false, 0, 0},
                      FirstFrameCase{"TwoLevelsWithTheRoomsDoneStartLevelThreeFree", 2, 2, false,
                                     false, true, 3, "Playing", 3, 3, 0, false, 0, 0},
                      FirstFrameCase{"TwoLevelsAndOneRoomDetourToTheSecondRoom", 2, 1, false, false,
                                     true, 0, "RoomGame", 0, 0, 0, false, 0, 0},
                      // The lesson's dialogue hands the menu to the tutorial.
                      FirstFrameCase{"ThePistolLessonStaysHome", 3, 1, false, false, true, 3,
                                     "Menu", 0, 3, 0, false, 0, 0},
                      FirstFrameCase{"TheEnergyLessonSpendsTheEnergyAndGrantsGems", 4, 5, false,
                                     false, true, 5, "Menu", 0, 0, 21, false, 0, 0},
                      FirstFrameCase{"AfterTheEnergyLessonTheNextLevelCostsOne", 4, 5, false, true,
                                     true, 2, "Playing", 5, 1, 0, false, 0, 0},
                      FirstFrameCase{"AfterTheEnergyLessonNoEnergyKeepsTheMenu", 4, 5, false, true,
                                     true, 0, "Menu", 0, 0, 0, true, 0, 0},
                      FirstFrameCase{"ANewVersionGrantsFiveGems", 7, 5, false, true, false, 3,
                                     "Menu", 0, 3, 5, true, 0, 1},
                      FirstFrameCase{"AFirstStartGetsNoUpdateGems", 7, 5, true, true, false, 3,
                                     "Menu", 0, 5, 0, false, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HomeFirstFrame, TheEnergyLessonHidesTheShopAndTheDialoguesSkipButton) {
    PlrProfData record = testing::ReturningPlayer(4);
    record.isResetTutorialEnergy = false;
    HomeWorld world(record, 5);
    // Seen on the frame the lesson starts: its dialogue then hands over to the tutorial.
    ASSERT_TRUE(world.runtime().RunUntil([] { return PlayerProfile::isResetTutorialEnergy(); }, 3));
    EXPECT_FALSE(HomeWorld::Shown("/HomeMenu$$/SafeArea/MenuScene/ShopUI"));
    ASSERT_TRUE(DialogueManager::Instance);
    EXPECT_TRUE(PlayerProfile::IsDelayedSaving()) << "held while the lesson's dialogue runs";
    ASSERT_NE(DialogueManager::Instance->skipButton, nullptr);
    EXPECT_FALSE(DialogueManager::Instance->skipButton->gameObject()->activeSelf());
}

// The energy lesson's gems from a stored maximum that is not whole, below 1, or huge (held to
// 1..99 as the energy bar holds it).
TEST(HomeFirstFrame, TheEnergyLessonReadsABadStoredMaximumSafely) {
    struct Case {
        nlohmann::json stored;
        int gemsAfter;
    };
    const Case cases[] = {
        {{{"string", "five"}}, 10 + 21}, {{{"int", 0}}, 10 + 8}, {{{"int", 2000000000}}, 10 + 335}};
    for (const Case& c : cases) {
        PlrProfData record = testing::ReturningPlayer(4);
        record.isResetTutorialEnergy = false;
        record.Gems = 10;
        // The remote settings store their maximum on a wall-clock delay, maybe before the
        // lesson. Offline, with no configuration held, they store the setting, which is the
        // case's value: the outcome does not hang on the race.
        testing::ResetServiceStandIns();
        platform::Network::mode = platform::NetworkMode::offline;
        const int remoteMaximum = PlrRemoteSettings::MaxEnergy;
        PlrRemoteSettings::MaxEnergy = c.stored.contains("int") ? c.stored["int"].get<int>() : 5;
        HomeWorld world(record, 3, {{"MaxEnergy", c.stored}});
        const bool lessonRan =
            world.runtime().RunUntil([] { return PlayerProfile::isResetTutorialEnergy(); }, 3);
        PlrRemoteSettings::MaxEnergy = remoteMaximum;
        ASSERT_TRUE(lessonRan);
        EXPECT_EQ(PlayerProfile::SavedGems(), c.gemsAfter) << c.stored.dump();
    }
    platform::Network::mode = platform::NetworkMode::automatic;
}

TEST(HomeFirstFrame, TheUpdateGemsComeOncePerVersion) {
    PlrProfData record = testing::ReturningPlayer(7);
    record.onDeviceVersion = "0.0.1";
    HomeWorld world(record, 3);
    world.Frames(60);
    const int gems = PlayerProfile::SavedGems();
    engine::SceneManager::LoadScene("Menu");
    world.Frames(60);
    EXPECT_EQ(PlayerProfile::SavedGems(), gems);
    EXPECT_EQ(world.Events("qn0_UpdateGame"), 1);
}

}  // namespace
}  // namespace lastwall
