// The play buttons of the home screen: what a start costs, a second tap while loading, the
// loading bar, the room play button, and the music switch.
#include <gtest/gtest.h>

#include "core/audio/sound_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "home/map/map_controller_ui.h"
#include "home/menu/coins_manager.h"
#include "home/menu/home_world.h"
#include "home/menu/main_menu_home_scene.h"
#include "services/energy/energy_manager.h"

namespace lastwall {
namespace {

using testing::HomeWorld;

constexpr const char* kPlay = "/HomeMenu$$/SafeArea/MenuScene/MainMenuUI/ButPlayBattle";
constexpr const char* kRoomPlay = "/HomeMenu$$/SafeArea/MenuScene/MainMenuUI/ButPlayRoomGame";

// Two taps on the play button pay one start; the bar moves at most 0.5 a second, twice that once
// the load is past 0.9 of 0.9.
TEST(PlayRouting, ADoubleTapPaysOnceAndTheBarNeverJumps) {
    HomeWorld world(testing::ReturningPlayer(7), 3);
    world.Frames(30);
    const int tap = engine::Time::frameCount() + 1;
    world.input().TapObject(tap, kPlay, "test").TapObject(tap + 3, kPlay, "test");
    float shown = 0;
    bool loading = false;
    for (int frame = 0; frame < 200 && HomeWorld::Scene() == "Menu"; ++frame) {
        world.Frames(1);
        auto* home = MainMenuHomeScene::Instance.get();
        if (!home || !home->slider) continue;
        const float value = home->slider->value();
        EXPECT_LE(value - shown, 1.0f / 60 + 1e-4f) << "frame " << frame;
        EXPECT_GE(value, shown);
        shown = value;
        loading = loading || home->isLoading();
    }
    EXPECT_TRUE(loading);
    EXPECT_EQ(HomeWorld::Scene(), "Playing");
    EXPECT_EQ(PlayerProfile::levelPlaying, 8);
    EXPECT_EQ(engine::Prefs::GetInt("EnergyCount"), 2) << "one start paid";
}

TEST(PlayRouting, WithoutEnergyTheBuyWindowOpensAndTheLevelStartsWhenEnergyComes) {
    HomeWorld world(testing::ReturningPlayer(7), 0);
    world.Frames(30);
    world.Click(kPlay, 60);
    EXPECT_EQ(HomeWorld::Scene(), "Menu");
    ASSERT_TRUE(EnergyManager::Instance()->_winBuyEnergy->activeSelf());
    // A point bought or earned; the window closes and hands the waiting start back.
    EnergyManager::Instance()->AddSomeEnergy(1);
    EnergyManager::Instance()->But_CloseWinBuyEnergy(true);
    world.Frames(120);
    EXPECT_EQ(HomeWorld::Scene(), "Playing");
    EXPECT_EQ(PlayerProfile::levelPlaying, 8);
}

// The room play button shows, and the room start pays, only while the next room level exists.
TEST(PlayRouting, TheRoomButtonFollowsTheRoomLevelFiles) {
    // Far past the last packaged room level.
    constexpr int kUnpackaged = 100000;
    for (int rooms : {1, kUnpackaged}) {
        HomeWorld world(testing::ReturningPlayer(7, rooms), 3);
        world.Frames(30);
        engine::LogCapture log;
        EXPECT_EQ(HomeWorld::Shown(kRoomPlay), rooms == 1);
        MainMenuHomeScene::Instance->StartRoomGame();
        world.Frames(90);
        EXPECT_EQ(HomeWorld::Scene(), rooms == 1 ? "RoomGame" : "Menu") << rooms;
        EXPECT_EQ(engine::Prefs::GetInt("EnergyCount"), rooms == 1 ? 2 : 3);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "no room level 100000"),
                  rooms == kUnpackaged);
    }
}

TEST(PlayRouting, TheMusicSwitchMutesTheMusicAndLeavesTheSound) {
    HomeWorld world(testing::ReturningPlayer(7), 3);
    world.Frames(30);
    PlayerProfile::isSound(true);
    PlayerProfile::isMusic(true);
    world.Frames(2);
    MainMenuHomeScene& home = *MainMenuHomeScene::Instance;
    const auto soundPicture = home.soundImage->sprite;
    home.TurnMusic();
    world.Frames(2);
    EXPECT_FALSE(PlayerProfile::isMusic());
    EXPECT_EQ(home.musicImage->sprite, home.musicImageOff);
    EXPECT_EQ(SoundManager::MusicVolume(), 0);
    EXPECT_EQ(SoundManager::SoundVolume(), 1);
    EXPECT_EQ(home.soundImage->sprite, soundPicture);
}

TEST(MapDebug, UnlockingAllLevelsStopsAtTheLevelCount) {
    HomeWorld world(testing::ReturningPlayer(7), 3);
    world.Frames(30);
    engine::CreateObject("Map")->AddComponent<MapControllerUI>()->UnlockAllLevels();
    world.Frames(2);
    EXPECT_EQ(PlayerProfile::LevelPass(), PlrRemoteSettings::countAllLevels);
}

TEST(CoinPacks, AnUnknownPackIsHiddenWithAnErrorAndTheFirstPackHasNoBonus) {
    HomeWorld world(testing::ReturningPlayer(7), 3);
    engine::LogCapture log;
    auto* unknown = engine::CreateObject("Pack")->AddComponent<CoinsManager>();
    unknown->productId = 42;
    world.Frames(2);
    EXPECT_FALSE(unknown->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "productId 42"));
    EXPECT_EQ(CoinsManager::ShownBonus(PlayerProfile::coinsCountExchageShop[0]), 0);
    for (int coins : PlayerProfile::coinsCountExchageShop)
        EXPECT_EQ(CoinsManager::ShownBonus(coins) % 1000, 0) << coins;
}

}  // namespace
}  // namespace lastwall
