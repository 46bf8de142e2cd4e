// The home play road's energy payment: from the level after energyWhenSpendForLevel on, a level
// start costs energyPriceForLevel through the energy module, and a start it cannot pay waits.
#include <gtest/gtest.h>

#include "home/menu/main_menu_home_scene.h"
#include "tests/services/energy/energy_world.h"

namespace lastwall {
namespace {

struct PaymentCase {
    const char* name;
    int levelPass;
    int energy;
    bool loads;
    int energyAfter;
};

class StartBattlePayment : public ::testing::TestWithParam<PaymentCase> {};

TEST_P(StartBattlePayment, ChargesTheLevelsEnergyOrWaitsForIt) {
    const PaymentCase& c = GetParam();
    testing::EnergyWorld world;
    engine::SceneManager::Register("Playing", 2, [](engine::Scene&) {});
    engine::Prefs::SetInt("EnergyCount", c.energy);
    EnergyManager* energy = world.Start();
    // A returning player past the lessons and the room levels of these levels.
    PlayerProfile::isFirstStartMode(false);
    PlayerProfile::isResetTutorialEnergy(true);
    PlayerProfile::RoomsLevelPass(c.levelPass);
    auto* home = engine::CreateObject("HomeMenu$$")->AddComponent<MainMenuHomeScene>();
    PlayerProfile::LevelPass(c.levelPass);
    PlayerProfile::levelPlaying = 0;

    home->StartBattle();
    // The loader waits half a second, then the scene loads.
    for (int frame = 0; frame < 6; ++frame) world.Play(0.5);

    EXPECT_EQ(energy->energyCountPublic(), c.energyAfter);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name == "Playing", c.loads);
    EXPECT_EQ(PlayerProfile::levelPlaying, c.loads ? c.levelPass + 1 : 0);
    EXPECT_EQ(energy->_winBuyEnergy->activeSelf(), !c.loads) << "the buy window offers energy";
}

INSTANTIATE_TEST_SUITE_P(Home, StartBattlePayment,
                         ::testing::Values(PaymentCase{"AnEarlyLevelIsFree", 3, 0, true, 0},
                                           PaymentCase{"ALaterLevelCostsItsEnergy", 4, 3, true, 2},
                                           PaymentCase{"AStartWithoutEnergyWaits", 4, 0, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartBattle, WithoutAnEnergyModuleTheLevelStartsWithAWarning) {
    testing::EnergyWorld world;
    engine::LogCapture log;
    engine::SceneManager::Register("Playing", 2, [](engine::Scene&) {});
    PlayerProfile::isFirstStartMode(false);
    PlayerProfile::RoomsLevelPass(9);
    auto* home = engine::CreateObject("HomeMenu$$")->AddComponent<MainMenuHomeScene>();
    PlayerProfile::LevelPass(9);
    home->StartBattle();
    // The loader waits half a second, then the scene loads.
    for (int frame = 0; frame < 6; ++frame) world.Play(0.5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Playing");
    EXPECT_EQ(PlayerProfile::levelPlaying, 10);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no energy module"));
}

}  // namespace
}  // namespace lastwall
