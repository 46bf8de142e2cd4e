// What the battle screen shows: the home screen's energy bar stays off it, and a drop lands where
// the player can see and tap it.
#include <gtest/gtest.h>

#include "content/templates/energy_manager.h"
#include "engine/ui/canvas.h"
#include "services/energy/energy_manager.h"
#include "support/battle_scene.h"

using namespace lastwall;
using lastwall::testing::BattleScene;

// The energy module comes from the home screen with its bar and buy window: the battle hides
// both (the module keeps counting) and the next scene has them back.
TEST(BattleScreen, TheHomeScreensEnergyBarStaysOffTheBattle) {
    EnergyManager* energy = nullptr;
    BattleScene scene([&] { energy = content::AddEnergyManager(10); });
    ASSERT_NE(energy, nullptr);
    auto* display = energy->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->isActiveAndEnabled()) << "no bar and no buy window over the battle";
    EXPECT_TRUE(energy->isActiveAndEnabled()) << "the module runs on";
    scene.runtime().LoadSceneNow("AdsTest");
    scene.runtime().RunFrames(2);
    EXPECT_TRUE(display->isActiveAndEnabled()) << "back once the battle is left";
}
