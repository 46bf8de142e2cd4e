// The currency windows of the home screen: the exchange of gems for coins, the need-gems window
// and its waiting exchange, closing, and the energy window's gem offer.
#include <gtest/gtest.h>

#include "core/profile/player_profile.h"
#include "engine/ui/text.h"
#include "home/menu/main_menu_home_scene.h"
#include "home/menu/win_buy_energy.h"
#include "home_world.h"
#include "services/energy/energy_manager.h"

namespace lastwall {
namespace {

using testing::HomeWorld;

constexpr const char* kCoinWindow = "/HomeWindows/NeedCoinsWin_buyForGems";
constexpr const char* kGemWindow = "/HomeWindows/NeedGemsWin";
constexpr int kNeedCoins = 3000;

// A failed lookup gives "<hidden>" instead of a crash, so a test can compare the text of a window
// that is not open.
std::string TextAt(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go ? go->GetComponent<engine::Text>()->text() : "<hidden>";
}

// A returning player at home with `gems`, the coins-for-gems window open for kNeedCoins.
struct WindowWorld {
    // The opening frames must run before the menu's Instance is used. The window then gets two
    // frames before a test reads or clicks it.
    explicit WindowWorld(int gems) : world(Player(gems), 3) {
        world.Frames(30);
        MainMenuHomeScene::Instance->OpenNeedCoinsWin_buyForGems(kNeedCoins);
        world.Frames(2);
    }
    static PlrProfData Player(int gems) {
        PlrProfData record = testing::ReturningPlayer(7);
        record.Gems = gems;
        return record;
    }
    void Buy() { world.Click(std::string(kCoinWindow) + "/BG/ButtonBuyGreen_Gem", 4); }
    HomeWorld world;
};

// The price comes from the game's own function, so the tests follow a change of the rate. It is
// worked out before any world exists, so the function must not depend on a loaded profile.
const int kPrice = PlayerProfile::GetPriceForGemForCoins(kNeedCoins);

TEST(CurrencyWindows, ExactGemsBuyTheCoinsAndOneShortShowsTheMissingGem) {
    // With the exact price, the gems go to 0 and 3,000 coins arrive. With one gem less nothing is
    // spent, and the second window asks for the 1 that is missing.
    for (int shortBy : {0, 1}) {
        WindowWorld w(kPrice - shortBy);
        EXPECT_EQ(TextAt(std::string(kCoinWindow) + "/BG/PopupWindow/Panel/needCoinsText"),
                  "3,000");
        w.Buy();
        EXPECT_EQ(PlayerProfile::SavedCoins(), shortBy ? 0 : kNeedCoins) << shortBy;
        EXPECT_EQ(PlayerProfile::SavedGems(), shortBy ? kPrice - 1 : 0);
        EXPECT_EQ(HomeWorld::Shown(kGemWindow), shortBy == 1);
        // Each attempt reports one of the two events: the purchase or the opening of the need-gems
        // window.
        EXPECT_EQ(w.world.Events("qn11_BuyCoinsSome"), shortBy ? 0 : 1);
        EXPECT_EQ(w.world.Events("qn12_openWinNeedGems"), shortBy);
        EXPECT_EQ(TextAt(std::string(kGemWindow) + "/BG/needGemsText"), shortBy ? "1" : "<hidden>");
    }
}

// Gems arriving while the need-gems window waits: it closes 1.5 s after the amount reaches 0,
// the waiting exchange runs once, and the coin window closes 2 s after that.
TEST(CurrencyWindows, ArrivingGemsCloseTheWindowsAndRunTheWaitingExchangeOnce) {
    WindowWorld w(kPrice - 3);
    w.Buy();
    ASSERT_TRUE(HomeWorld::Shown(kGemWindow));
    // Exactly the 3 missing gems are added, so the exchange spends all of them and the balance
    // ends at 0.
    PlayerProfile::SavedGems(PlayerProfile::SavedGems() + 3);
    // At 60 frames a second, 80 frames stay under the wait of 1.5 s and the next 20 pass it.
    // Checking on both sides pins the delay as well as the closing.
    w.world.Frames(80);
    EXPECT_TRUE(HomeWorld::Shown(kGemWindow)) << "1.33 s";
    w.world.Frames(20);
    EXPECT_FALSE(HomeWorld::Shown(kGemWindow)) << "1.67 s";
    EXPECT_EQ(PlayerProfile::SavedCoins(), kNeedCoins);
    EXPECT_EQ(PlayerProfile::SavedGems(), 0);
    EXPECT_TRUE(HomeWorld::Shown(kCoinWindow));
    // Another 130 frames are about 2.17 s, past the coin window's own 2 s. The single event at the
    // end shows that the exchange was not run again as that window closed.
    w.world.Frames(130);
    EXPECT_FALSE(HomeWorld::Shown(kCoinWindow));
    EXPECT_EQ(w.world.Events("qn11_BuyCoinsSome"), 1);
}

TEST(CurrencyWindows, AfterTheWindowsAreClosedAGemChangeSpendsNothing) {
    WindowWorld w(kPrice - 3);
    w.Buy();
    // The gem window is closed first because it lies over the coin window.
    w.world.Click(std::string(kGemWindow) + "/BG/ButtonClose", 4);
    EXPECT_TRUE(HomeWorld::Shown(kCoinWindow)) << "the coin window stays under it";
    w.world.Click(std::string(kCoinWindow) + "/BG/ButtonClose", 4);
    // 50 gems more than cover the 3 missing ones, so an exchange that was still waiting would go
    // through. The 300 frames are 5 s, longer than both delays together.
    PlayerProfile::SavedGems(PlayerProfile::SavedGems() + 50);
    w.world.Frames(300);
    EXPECT_EQ(PlayerProfile::SavedCoins(), 0);
    EXPECT_EQ(PlayerProfile::SavedGems(), kPrice - 3 + 50);
    EXPECT_EQ(w.world.Events("qn11_BuyCoinsSome"), 0);
    // Closing also clears the remembered amount, so no later gem change finds an exchange to
    // finish.
    EXPECT_EQ(MainMenuHomeScene::Instance->needCoinsParam, 0);
}

TEST(WinBuyEnergy, TheGemPriceOfEnergy) {
    // The rows fit energy * 10 / 3 rounded down: 3 costs exactly 10, 4 costs 13 and 5 costs 16,
    // not 17.
    const std::pair<int, int> prices[] = {{0, 0},  {1, 3},  {2, 6},  {3, 10},
                                          {4, 13}, {5, 16}, {10, 33}};
    for (auto [energy, gems] : prices)
        EXPECT_EQ(WinBuyEnergy::GetPriceForGemForEnergy(energy), gems) << energy;
}

// The offer buys what is missing; with nothing missing its button does nothing.
TEST(WinBuyEnergy, TheBuyButtonBuysTheMissingEnergyOrNothing) {
    // Energy 1 of 5 lacks 4, which cost 13 gems and leave 87. Energy 5 lacks nothing, so the gems
    // stay at 100 and no purchase is reported.
    for (int energy : {1, 5}) {
        PlrProfData record = testing::ReturningPlayer(7);
        record.Gems = 100;
        HomeWorld world(record, energy);
        world.Frames(30);
        auto* offer = EnergyManager::Instance()->_winBuyEnergy->GetComponent<WinBuyEnergy>();
        ASSERT_NE(offer, nullptr);
        if (energy < 5) {
            world.Click("/EnergyManager/EnergyBar/_addEnergyButton", 10);
            const std::string path = "/EnergyManager/_winBuyEnergy/Panel/_PanelEnergyBuy/";
            EXPECT_EQ(TextAt(path + "_Text_numEnergy"), "+4");
            world.Click(path + "_ButtonBuyGreen_GemBig", 10);
        } else {
            // With full energy the handler is called directly, without opening the window, so the
            // handler itself has to refuse a purchase of nothing.
            offer->But_BuyEnergyForGems();
            world.Frames(10);
        }
        EXPECT_EQ(PlayerProfile::SavedGems(), energy == 1 ? 100 - 13 : 100) << energy;
        EXPECT_EQ(EnergyManager::Instance()->energyCountPublic(), 5);
        EXPECT_EQ(world.Events("qn11_BuyForGems_Energy"), energy == 1 ? 1 : 0);
    }
}

}  // namespace
}  // namespace lastwall
