// Purchases in the shop of the real home scene: what each costs, what it leaves in the saved
// records and on the card, and what it reports.
#include <set>
#include <string>

#include "home/menu/coins_manager.h"
#include "home/menu/main_menu_home_scene.h"
#include "platform/net/network.h"
#include "platform/services/local_ad_mediation_service.h"
#include "tests/home/shop/shop_world.h"

namespace lastwall {
namespace {

using testing::ShopWorld;
// Marks an owned item that sits in no slot. Zero cannot do this job, because 0 is a real id here:
// booster 0 in booster slot 0 is a valid pair, and the booster row below expects exactly that.
constexpr int kNone = -100;

// One row of the purchase table. The rows are written as positional initialisers, so a field that
// is added or moved has to be added or moved in every row. The expected price is left out on
// purpose of the type: the test reads it from the card.
struct Purchase {
    const char* name;
    const char* tab;  // the tab to open first, or empty for the weapons tab
    const char* panel;
    const char* card;
    // Path of the button below the card, so it may have more than one part, as in
    // "LockedObj/ButtonUnlock".
    const char* button;
    int id;
    const char* event;
    // In the upgrade rows this is the level reached, not the one left behind: the booster going
    // from level 1 to 2 reports 2.
    int idCurrentUpgrade;  // reported with the event
    ShopWorld::Prepare prepare;
    // Runs after the tap with the changed records. Some rows also look at the cards in the scene,
    // so it has to be called while the ShopWorld still lives.
    std::function<void(const PlrProfData&)> after;
};

// Owned but not equipped: no weapon slot is given this item, which agrees with the slot id set
// here. The 125 bullets belong to 5 clips, 25 each. The upgrade level is not touched, so a row
// that needs another level sets it after this call.
void OwnUzi(PlrProfData& d) {
    d.playerWeapons[1].itemId = 1;
    d.playerWeapons[1].clipsCount = 5;
    d.playerWeapons[1].bulletsCount = 125;
    d.playerWeapons[1].slotId = kNone;
}

// The booster rows count on from these numbers: a charge turns the 3 into 4, and an upgrade turns
// level 1 into 2.
void OwnGrenade(PlrProfData& d) {
    d.playerBoosters[0].itemId = 0;
    d.playerBoosters[0].itemUpLevel = 1;
    d.playerBoosters[0].ammoCount = 3;
    d.playerBoosters[0].slotId = kNone;
}

// Owned but not hired. An ammoCount of 0 means that no hire is held, so the hire can still be
// bought; buying it makes the count 1 and ends the sale.
void OwnSoldier(PlrProfData& d) {
    d.playerDefenders[1].itemId = 1;
    d.playerDefenders[1].ammoCount = 0;
    d.playerDefenders[1].slotId = kNone;
}

class ShopPurchase : public ::testing::TestWithParam<Purchase> {};

// Plays one row from start to end: prepare the records, open the right tab, read the price from
// the button, tap it, then compare the balance, the records and the event. Because the price comes
// from the label, the test ties what the player sees to what is charged, and a new price list
// needs no change here.
TEST_P(ShopPurchase, ChargesThePriceShownAndChangesTheRecord) {
    const Purchase& c = GetParam();
    ShopWorld world(c.prepare);
    world.OpenShop();
    if (*c.tab) world.Tap(testing::kShop + "/" + c.tab);
    const std::string card = ShopWorld::CardPath(c.panel, c.card);
    const int price = ShopWorld::PriceOn(card + "/" + c.button);
    // A price of 0 would make the balance check below pass without anything being charged, so the
    // test stops here and prints the label's text instead.
    ASSERT_GT(price, 0) << ShopWorld::TextOf(card + "/" + c.button + "/VerticalGroup/Panel/Price");
    const int before = PlayerProfile::SavedCoins();

    world.Tap(card + "/" + c.button);

    EXPECT_EQ(PlayerProfile::SavedCoins(), before - price);
    c.after(world.data());
    const auto events = world.Events(c.event);
    // Exactly one event is required, so a purchase reported twice fails too. The test has to stop
    // on a wrong count, because the next lines index the first event.
    ASSERT_EQ(events.size(), 1u) << c.event;
    // The event's parameters are compared as text, which is why the numbers are converted first.
    // The id needs its own check, since the event name does not carry it: item 1 is bought as
    // "Weapon1" but upgraded as "Weapon2".
    EXPECT_EQ(events[0]["parameters"]["qn_idItem"], std::to_string(c.id));
    EXPECT_EQ(events[0]["parameters"]["qn_idCurrentUpgrade"], std::to_string(c.idCurrentUpgrade));
    // A purchase that can be paid must not ask for the need-coins window as well; ShopShortfall
    // covers the other case.
    EXPECT_TRUE(world.needCoins.empty());
}

// The last argument turns each row's name into the test's name, so names must be unique and hold
// only characters that GoogleTest accepts. Rows without a prepare step start from the records
// ShopWorld sets up by itself.
INSTANTIATE_TEST_SUITE_P(
    Shop, ShopPurchase,
    ::testing::Values(
        Purchase{"BuyAWeapon",
                 "",
                 "_ShopGuns",
                 "WeaponCard1",
                 "ButtonBuy",
                 1,
                 "qn10_Weapon1_Buy",
                 0,
                 {},
                 [](const PlrProfData& d) {
                     // An owned record carries its own index as itemId, so 1 at index 1 means that
                     // the weapon now belongs to the player.
                     EXPECT_EQ(d.playerWeapons[1].itemId, 1);
                     EXPECT_EQ(d.playerWeapons[1].slotId, 1) << "equipped into the empty slot";
                     // Equipping is stored twice, as the slot id in the weapon and as the item id
                     // in the slot. Both sides are checked, because a change to only one of them
                     // would leave records that contradict each other.
                     EXPECT_EQ(d.weaponSlots[1].itemIdSlot, 1);
                     EXPECT_GT(d.playerWeapons[1].clipsCount, 0);
                     EXPECT_TRUE(ShopWorld::Shown(ShopWorld::CardPath("_ShopGuns", "WeaponCard1") +
                                                  "/ButtonUpgrade"));
                 }},
        Purchase{"UnlockALockedWeapon",
                 "",
                 "_ShopGuns",
                 "WeaponCard3",
                 "LockedObj/ButtonUnlock",
                 3,
                 "qn10_Weapon3_Unlock",
                 0,
                 {},
                 [](const PlrProfData& d) {
                     EXPECT_EQ(d.playerWeapons[3].itemId, 3);
                     EXPECT_FALSE(ShopWorld::Shown(ShopWorld::CardPath("_ShopGuns", "WeaponCard3") +
                                                   "/LockedObj"));
                 }},
        Purchase{"UpgradeAWeapon", "", "_ShopGuns", "WeaponCard1", "ButtonUpgrade", 1,
                 "qn10_Weapon2_Upgrade", 1, OwnUzi,
                 [](const PlrProfData& d) {
                     EXPECT_EQ(d.playerWeapons[1].itemUpLevel, 1);
                     // The bullets are counted at the clip size of the level before.
                     EXPECT_EQ(d.playerWeapons[1].bulletsCount,
                               5 * PlayerProfile::weaponsList[1].UpgradeSteps[0].clipSize);
                 }},
        Purchase{"BuyAClip", "", "_ShopGuns", "WeaponCard1", "ButtonAmmo", 1,
                 "qn10_Weapon4_BuyAmmo", 0, OwnUzi,
                 [](const PlrProfData& d) {
                     // One clip more than the five from OwnUzi. The bullets are expected as clips
                     // times clip size, so the total has to follow the new clip count.
                     EXPECT_EQ(d.playerWeapons[1].clipsCount, 6);
                     EXPECT_EQ(d.playerWeapons[1].bulletsCount,
                               6 * PlayerProfile::weaponsList[1].UpgradeSteps[0].clipSize);
                 }},
        Purchase{"BuyABooster",
                 "Tab_ShopBoosters",
                 "_ShopBoosters",
                 "BoosterCard0",
                 "ButtonBuy",
                 0,
                 "qn8_Booster1_Buy",
                 0,
                 {},
                 [](const PlrProfData& d) {
                     EXPECT_EQ(d.playerBoosters[0].itemId, 0);
                     EXPECT_EQ(d.playerBoosters[0].ammoCount,
                               PlayerProfile::boostersList[0].defaultAmmo);
                     // The 0 is the booster's id, not an empty slot, which would hold kNone.
                     EXPECT_EQ(d.boosterSlots[0].itemIdSlot, 0);
                 }},
        Purchase{"ChargeABooster", "Tab_ShopBoosters", "_ShopBoosters", "BoosterCard0",
                 "ButtonAmmo", 0, "qn8_Booster4_BuyAmmo", 1, OwnGrenade,
                 [](const PlrProfData& d) {
                     // The 3 charges from OwnGrenade plus the one bought. countBuyed goes up
                     // separately from the charges held.
                     EXPECT_EQ(d.playerBoosters[0].ammoCount, 4);
                     EXPECT_EQ(d.playerBoosters[0].countBuyed, 1);
                 }},
        Purchase{"UpgradeABooster", "Tab_ShopBoosters", "_ShopBoosters", "BoosterCard0",
                 "ButtonUpgrade", 0, "qn8_Booster2_Upgrade", 2, OwnGrenade,
                 [](const PlrProfData& d) { EXPECT_EQ(d.playerBoosters[0].itemUpLevel, 2); }},
        Purchase{
            "BuyADefender", "Tab_ShopDefenders", "_ShopDefenders", "DefenderCard1", "ButtonBuy", 1,
            "qn9_Defender1_Buy", 0, [](PlrProfData& d) { d.LevelReached = 12; },
            [](const PlrProfData& d) {
                EXPECT_EQ(d.playerDefenders[1].itemId, 1);
                EXPECT_EQ(d.playerDefenders[1].ammoCount, 0) << "a bought defender has no hire";
                // The defender's id is 1 and the slot's index is 0, so a mix-up of the two would
                // show here.
                EXPECT_EQ(d.defenderSlots[0].itemIdSlot, 1);
            }},
        Purchase{"UpgradeADefender", "Tab_ShopDefenders", "_ShopDefenders", "DefenderCard1",
                 "ButtonUpgrade", 1, "qn9_Defender2_Upgrade", 1, OwnSoldier,
                 [](const PlrProfData& d) { EXPECT_EQ(d.playerDefenders[1].itemUpLevel, 1); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The hire sends no event of its own; the soldier stays hired once.
TEST(ShopHire, AHireIsPaidPlacesTheDefenderAndShowsTheDoneState) {
    ShopWorld world(OwnSoldier);
    world.OpenShop();
    world.Tap(testing::kShop + "/Tab_ShopDefenders");
    const std::string card = ShopWorld::CardPath("_ShopDefenders", "DefenderCard1");
    // Here the expected price is computed from the defender's list entry, not read from the button
    // as in ShopPurchase.
    const int price =
        ShopItemDefender::ComputeParams(PlayerProfile::defendersList[1], 0, 0).priceAmmo;
    const int before = PlayerProfile::SavedCoins();
    world.Tap(card + "/ButtonAmmo");
    EXPECT_EQ(PlayerProfile::SavedCoins(), before - price);
    EXPECT_EQ(world.data().playerDefenders[1].ammoCount, 1);
    EXPECT_EQ(world.data().playerDefenders[1].countBuyed, 1);
    // OwnSoldier leaves the defender in no slot, so it is the hire that fills slot 0.
    EXPECT_EQ(world.data().defenderSlots[0].itemIdSlot, 1);
    auto* button = ShopWorld::Find<engine::Button>(card + "/ButtonAmmo");
    EXPECT_FALSE(button->enabled());
    EXPECT_FALSE(button->interactable);
}

// Has the same leading fields as Purchase but no expected event or result, because a refused
// purchase must leave the records as they were.
struct Shortfall {
    const char* name;
    const char* tab;
    const char* panel;
    const char* card;
    const char* button;
    ShopWorld::Prepare prepare;
};

class ShopShortfall : public ::testing::TestWithParam<Shortfall> {};

TEST_P(ShopShortfall, OpensTheNeedCoinsWindowWithTheMissingAmountAndKeepsTheRecord) {
    const Shortfall& c = GetParam();
    // The coins are set after the row's own preparation, so no row can change the balance of 30
    // that the missing amount is worked out from. A row without preparation holds an empty
    // function, which must not be called.
    ShopWorld world([&](PlrProfData& d) {
        if (c.prepare) c.prepare(d);
        d.Coins = 30;
    });
    world.OpenShop();
    if (*c.tab) world.Tap(testing::kShop + "/" + c.tab);
    const std::string card = ShopWorld::CardPath(c.panel, c.card);
    const int price = ShopWorld::PriceOn(card + "/" + c.button);
    // The price must be above 30, not equal to it: at 30 the balance would cover the purchase and
    // nothing would be missing.
    ASSERT_GT(price, 30);
    // The whole profile is compared as text, so a change to any saved field fails the test, not
    // just one to the coins. It is taken after the shop and tab are open, so that changes made by
    // opening them do not count.
    const std::string before = platform::ToJson(world.data());

    world.Tap(card + "/" + c.button);

    ASSERT_EQ(world.needCoins.size(), 1u);
    EXPECT_EQ(world.needCoins[0], price - 30);
    EXPECT_EQ(platform::ToJson(world.data()), before);
    // The home scene's own window shows the amount.
    EXPECT_TRUE(ShopWorld::Shown("/HomeWindows/NeedCoinsWin_buyForGems"));
    // The same amount is checked in two places: in the request that ShopWorld recorded and in the
    // window's parameter. With a price of 100, both would be 70.
    EXPECT_EQ(MainMenuHomeScene::Instance->needCoinsParam, price - 30);
}

// The shop's requests reach the home scene's windows only while that scene lives.
TEST(ShopWindowRequests, AfterTheHomeSceneIsGoneOpenNothing) {
    ShopWorld world;
    world.LoadScene("EnemyWalk");
    engine::LogCapture log;
    // The caller is created after the new scene is loaded, so it belongs to a living scene and
    // only the home scene is missing.
    engine::Component* caller =
        engine::CreateObject("Caller")->AddComponent<engine::RectTransform>();
    ShopWindows::OpenNeedCoins(*caller, 100);
    ShopWindows::OpenNeedGems(5, NEED_GEMS_FOR::weapon_slot);
    world.Run(2);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "the home scene is gone; no coins-for-gems"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the home scene is gone; no need-gems"));
}

INSTANTIATE_TEST_SUITE_P(
    Shop, ShopShortfall,
    ::testing::Values(
        Shortfall{"Buy", "", "_ShopGuns", "WeaponCard1", "ButtonBuy", {}},
        Shortfall{"Unlock", "", "_ShopGuns", "WeaponCard4", "LockedObj/ButtonUnlock", {}},
        Shortfall{"Upgrade", "", "_ShopGuns", "WeaponCard1", "ButtonUpgrade", OwnUzi},
        Shortfall{"Clip", "", "_ShopGuns", "WeaponCard1", "ButtonAmmo",
                  [](PlrProfData& d) {
                      // The level is set on top of OwnUzi's records. The clip must still cost more
                      // than 30 coins at this level, or the test stops at its price check.
                      OwnUzi(d);
                      d.playerWeapons[1].itemUpLevel = 6;
                  }},
        Shortfall{"Charge", "Tab_ShopBoosters", "_ShopBoosters", "BoosterCard3", "ButtonAmmo",
                  [](PlrProfData& d) {
                      // OwnGrenade fills record 0 only, so this row writes record 3 itself: owned,
                      // no charges left and 20 purchases counted.
                      d.playerBoosters[3].itemId = 3;
                      d.playerBoosters[3].countBuyed = 20;
                      d.playerBoosters[3].ammoCount = 0;
                  }},
        Shortfall{"Hire", "Tab_ShopDefenders", "_ShopDefenders", "DefenderCard1", "ButtonAmmo",
                  OwnSoldier}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lastwall

namespace lastwall {
namespace {
// The coins tab holds every pack; one bought with gems adds its coins at its shown price.
TEST(ShopCoins, APackBoughtWithGemsAddsItsCoins) {
    ShopWorld world([](PlrProfData& d) { d.Gems = 1000; });
    world.OpenShop();
    world.Tap(testing::kShop + "/Tab_ShopCoins");
    // The packs sold for gems are numbered from 0 without gaps, one for each entry of the list.
    // The advertisement pack has a number outside this range and is tested separately.
    for (size_t i = 0; i < PlayerProfile::coinsCountExchageShop.size(); ++i)
        EXPECT_TRUE(
            ShopWorld::Shown(ShopWorld::CardPath("_ShopCoins", "CoinsPack" + std::to_string(i))))
            << i;
    const std::string pack = ShopWorld::CardPath("_ShopCoins", "CoinsPack1");
    EXPECT_EQ(ShopWorld::TextOf(pack + "/TEXTCountCoins"), "30,000");
    const int price = ShopWorld::PriceOn(pack + "/ButExchangeCoins4Gems");
    ASSERT_GT(price, 0);
    world.Tap(pack + "/ButExchangeCoins4Gems");
    // The world starts with 20000 coins, so this pack brings the balance to 50000. Coins and gems
    // are both settled by the time the tap returns, unlike the advertisement pack below.
    EXPECT_EQ(world.data().Coins, 20000 + 30000);
    EXPECT_EQ(world.data().Gems, 1000 - price);
}
}  // namespace
}  // namespace lastwall

namespace lastwall {
namespace {
// The advertisement pack shows the coins of a rewarded advertisement and pays them when the
// advertisement has been watched, not inside the tap; every pack has its own name.
TEST(ShopCoins, TheAdvertisementPackPaysItsCoinsAfterTheAdvertisement) {
    platform::Network::mode = platform::NetworkMode::online;
    // The frame counts below depend on these times: the 30 frames before the shop opens must cover
    // the loading, and the 60 after the tap must cover the showing.
    platform::LocalAdMediationService::modes = {.loadSeconds = 0.1, .showSeconds = 0.5};
    ShopWorld world;
    world.Run(30);  // a rewarded advertisement loads
    world.OpenShop();
    world.Tap(testing::kShop + "/Tab_ShopCoins");
    std::set<std::string> names;
    for (int pack : {0, 1, 2, 3, 4, 5, 6, CoinsManager::kAdvertisementPack}) {
        const std::string path =
            ShopWorld::CardPath("_ShopCoins", "CoinsPack" + std::to_string(pack));
        const std::string name = ShopWorld::TextOf(path + "/TextName");
        // A label that still contains this text shows its translation key instead of a name.
        EXPECT_EQ(name.find("_coinsExchange"), std::string::npos) << "untranslated: " << name;
        names.insert(name);
        EXPECT_FALSE(ShopWorld::TextOf(path + "/TextDescription").empty()) << pack;
    }
    // The set drops duplicates, so two packs with the same name would leave only 7 entries.
    EXPECT_EQ(names.size(), 8u);
    const std::string ad = ShopWorld::CardPath("_ShopCoins", "CoinsPack999");
    EXPECT_EQ(ShopWorld::TextOf(ad + "/TEXTCountCoins"),
              std::to_string(PlrRemoteSettings::coinRewardedAds));
    ASSERT_TRUE(ShopWorld::Shown(ad + "/ButShowAd"));
    world.ScrollToEnd("_ShopCoins");
    world.Tap(ad + "/ButShowAd", 1);
    // The advertisement is still showing here, so the balance must be unchanged. Paying at the tap
    // would reward a player who has not watched it.
    EXPECT_EQ(world.data().Coins, 20000) << "no coins inside the tap";
    world.Run(60);
    EXPECT_EQ(world.data().Coins, 20000 + PlrRemoteSettings::coinRewardedAds);
    platform::LocalAdMediationService::modes = {};
    platform::Network::mode = platform::NetworkMode::automatic;
}
}  // namespace
}  // namespace lastwall
