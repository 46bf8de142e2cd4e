// Every screen a player meets around the shop, laid out at 1280 x 720 and 800 x 600 (the shop
// also in German, whose long words must never break): its texts readable and inside their
// boxes, its buttons and texts inside their panels, nothing drawn over anything else of its
// panel (see LayoutFaults).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/waves/game_level_setup.h"
#include "core/locale/localization_manager.h"
#include "core/tables/locale_list.h"
#include "engine/core/application.h"
#include "engine/core/prefs.h"
#include "support/battle_scene.h"
#include "support/layout_check.h"
#include "tests/home/shop/shop_world.h"

namespace lastwall {
namespace {

using testing::kShop;
using testing::ShopWorld;

struct Screen {
    int width, height;
    LOCALE_LIST language;
};

std::string Joined(const std::vector<std::string>& faults) {
    std::string out;
    for (const std::string& fault : faults) out += "\n  " + fault;
    return out;
}

std::string NameOf(const Screen& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height) + "_" +
           std::string(platform::EnumName(s.language));
}

class ScreenLayout : public ::testing::TestWithParam<Screen> {
protected:
    void SetScreen(const std::function<void(int)>& run) {
        engine::Screen::SetResolution(GetParam().width, GetParam().height);
        run(2);
    }
    void ExpectNoFaults(const std::string& screen) {
        const std::vector<std::string> faults = testing::LayoutFaults();
        EXPECT_TRUE(faults.empty())
            << screen << " at " << NameOf(GetParam()) << ":" << Joined(faults);
    }
};

// Owned, equipped, buyable and locked cards on every tab, the info popups, the coin packs and
// the energy window (energy below its maximum, so its "+" shows) over the home screen.
TEST_P(ScreenLayout, TheHomeScreenTheShopTabsAndPopupsAndTheEnergyWindow) {
    ShopWorld world(
        [](PlrProfData& d) {
            d.playerWeapons[1] = {{1, 2, 1, false}, 5, 125};
            d.weaponSlots[1].itemIdSlot = 1;
            d.playerBoosters[0].itemId = 0;
            d.playerBoosters[0].ammoCount = 3;
            d.playerBoosters[0].slotId = 0;
            d.boosterSlots[0].itemIdSlot = 0;
            d.playerDefenders[0].itemId = 0;
            d.playerDefenders[0].ammoCount = 1;
            d.LevelReached = 12;
        },
        [] { engine::Prefs::SetInt("EnergyCount", 2); });
    LocalizationManager::Instance->ButSetLanguage(static_cast<int>(GetParam().language));
    SetScreen([&](int frames) { world.Run(frames); });
    ExpectNoFaults("the home screen");
    world.OpenShop();
    struct Tab {
        const char* button;
        const char* panel;
        const char* popupCard;  // a card whose info popup opens, or none
        const char* popup;
    };
    for (const Tab& tab :
         {Tab{"Tab_ShopGuns", "_ShopGuns", "WeaponCard0", "WeaponInfoPopup"},
          Tab{"Tab_ShopBoosters", "_ShopBoosters", "BoosterCard0", "BoosterInfoPopup"},
          Tab{"Tab_ShopDefenders", "_ShopDefenders", "DefenderCard0", "DefenderInfoPopup"},
          Tab{"Tab_ShopCoins", "_ShopCoins", nullptr, nullptr}}) {
        world.Tap(kShop + "/" + tab.button);
        ExpectNoFaults(std::string("the shop's tab ") + tab.panel);
        if (tab.popupCard) {
            world.Tap(ShopWorld::CardPath(tab.panel, tab.popupCard) + "/ButInfoShow");
            ExpectNoFaults(std::string("the info popup of ") + tab.popupCard);
            world.Tap(kShop + "/" + tab.popup + "/Frame/ButClose");
        }
        world.ScrollToEnd(tab.panel);
        ExpectNoFaults(std::string("the far end of the shop's tab ") + tab.panel);
    }
    world.Tap(kShop + "/BtnShopClose");
    world.Tap("/EnergyManager/EnergyBar/_addEnergyButton");
    ASSERT_TRUE(ShopWorld::Shown("/EnergyManager/_winBuyEnergy"));
    ExpectNoFaults("the energy window");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout,
                         ::testing::Values(Screen{1280, 720, LOCALE_LIST::en_us},
                                           Screen{800, 600, LOCALE_LIST::en_us},
                                           Screen{1280, 720, LOCALE_LIST::de}),
                         [](const auto& info) { return NameOf(info.param); });

class ResultPanelLayout : public ScreenLayout {};

// The victory panel with its stars, coins and double-coins offer, and the defeat panel.
TEST_P(ResultPanelLayout, TheVictoryAndDefeatPanels) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "victory" : "defeat");
        testing::BattleScene scene([] { PlayerProfile::gameData->LevelReached = 6; }, 7);
        SetScreen([&](int frames) { scene.runtime().RunFrames(frames); });
        engine::CreateObject("GameLevelSetup")->AddComponent<GameLevelSetup>();
        PlayerProfile::levelReward = 40;
        scene.EndLevel(won);
        scene.RunSeconds(9);
        ExpectNoFaults(won ? "the victory panel" : "the defeat panel");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ResultPanelLayout,
                         ::testing::Values(Screen{1280, 720, LOCALE_LIST::en_us},
                                           Screen{800, 600, LOCALE_LIST::en_us}),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace lastwall
