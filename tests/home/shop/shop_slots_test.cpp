// The shop's equipment slots and tabs: replacing, clearing and unlocking slots, the records the
// shop repairs, the tab panels with their events, and the weapon list's scroll lock.
#include <string>

#include "engine/anim/animator.h"
#include "engine/ui/scroll_rect.h"
#include "tests/home/shop/shop_world.h"

namespace lastwall {
namespace {

using testing::kShop;
using testing::ShopWorld;
// Means "nothing" on both sides of the link: in an item it is no slot, in a slot it is no item.
// Zero is taken, because the pistol is item 0 and sits in slot 0.
constexpr int kNone = -100;
// A prefix, not a full path: the tests append the slot's index, so adding "2" gives the third
// slot.
const std::string kWeaponSlots = kShop + "/Panels/_ShopGuns/Slots/WeaponSlot";
const std::string kBoosterSlots = kShop + "/Panels/_ShopBoosters/Slots/BoosterSlot";

// Pistol in slot 0, Uzi in slot 1 (both open slots full), the shotgun owned and in no slot.
void TwoSlotsFull(PlrProfData& d) {
    // The inner braces hold item id, upgrade level, slot id and a flag; the clips and bullets
    // follow. The Uzi's slot id and the slot's item id in the next line have to agree, or the shop
    // would repair the records on its first frame and the tests would start from something else.
    d.playerWeapons[1] = {{1, 0, 1, false}, 5, 125};
    d.weaponSlots[1].itemIdSlot = 1;
    d.playerWeapons[2] = {{2, 0, kNone, false}, 4, 24};
}

// The parameter tells whether the card of the weapon being replaced is visible at the moment of
// the swap.
class FullSlotReplace : public ::testing::TestWithParam<bool> {};

// The last open slot takes the new weapon; the one it held goes back to the shop, whether or
// not its card is listening.
TEST_P(FullSlotReplace, TheLastSlotTakesTheNewWeaponAndReturnsTheOld) {
    const bool oldCardShown = GetParam();
    ShopWorld world(TwoSlotsFull);
    world.OpenShop();
    // Looked up while the weapons tab is open, because the hidden case switches tabs before it
    // uses the card.
    auto* shotgun =
        ShopWorld::Find<ShopItemWeapon>(ShopWorld::CardPath("_ShopGuns", "WeaponCard2"));
    ASSERT_NE(shotgun, nullptr);
    if (oldCardShown) {
        world.Tap(ShopWorld::CardPath("_ShopGuns", "WeaponCard2") + "/ButtonEquip");
    } else {
        // Opening the boosters tab hides all weapon cards. The equip button cannot be tapped then,
        // so its handler is called directly, and two frames are run in place of those a tap would
        // take.
        world.Tap(kShop + "/Tab_ShopBoosters");
        shotgun->ButEquipItem();
        world.Run(2);
    }
    const PlrProfData& d = world.data();
    // Slot 1 goes from the Uzi (1) to the shotgun (2), and both sides of the link must follow.
    // Slot 0 keeps the pistol, whose id is 0.
    EXPECT_EQ(d.weaponSlots[1].itemIdSlot, 2);
    EXPECT_EQ(d.playerWeapons[2].slotId, 1);
    EXPECT_EQ(d.playerWeapons[1].slotId, kNone) << "the Uzi left its slot";
    EXPECT_EQ(d.weaponSlots[0].itemIdSlot, 0);
    // A card on a closed tab does not count as shown, so the weapons tab must be open again before
    // the Uzi's card is checked.
    if (!oldCardShown) world.Tap(kShop + "/Tab_ShopGuns");
    const std::string uzi = ShopWorld::CardPath("_ShopGuns", "WeaponCard1");
    EXPECT_TRUE(ShopWorld::Shown(uzi + "/SelectedIndicator"));
    EXPECT_FALSE(ShopWorld::Shown(uzi + "/CheckboxEquip"));
    // And the Uzi can be equipped again: into the same last slot.
    world.Tap(uzi + "/ButtonEquip");
    // The records are read through the reference taken above, so these lines see the state after
    // the second swap, with the two weapons in opposite roles.
    EXPECT_EQ(d.weaponSlots[1].itemIdSlot, 1);
    EXPECT_EQ(d.playerWeapons[2].slotId, kNone);
}

INSTANTIATE_TEST_SUITE_P(Shop, FullSlotReplace, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "CardShown" : "CardHidden"; });

// Clears slot 1 first, which leaves the pistol as the only equipped weapon, and then tries the
// clears that must be refused. The refused ones call the handler directly, since their buttons are
// hidden: the rule has to hold in the handler, not just in what is displayed.
TEST(ShopSlots, TheLastWeaponAndLockedSlotsCannotBeCleared) {
    ShopWorld world(TwoSlotsFull);
    world.OpenShop();
    ASSERT_TRUE(ShopWorld::Shown(kWeaponSlots + "1/WeaponInSlot/ButClearSlot"));
    world.Tap(kWeaponSlots + "1/WeaponInSlot/ButClearSlot");
    EXPECT_EQ(world.data().weaponSlots[1].itemIdSlot, kNone);
    EXPECT_EQ(world.data().playerWeapons[1].slotId, kNone);
    EXPECT_TRUE(ShopWorld::Shown(kWeaponSlots + "1/EmptyText"));
    EXPECT_FALSE(ShopWorld::Shown(kWeaponSlots + "0/WeaponInSlot/ButClearSlot"))
        << "one weapon left: no clear buttons";
    ShopWorld::Find<SlotShop>(kWeaponSlots + "0")->ButClearSlot();
    // The 0 is the pistol's id, so the slot still holds it; a cleared slot would hold kNone.
    EXPECT_EQ(world.data().weaponSlots[0].itemIdSlot, 0);
    // A locked slot has no clear button and clearing it unlocks nothing.
    ShopWorld::Find<SlotShop>(kWeaponSlots + "2")->ButClearSlot();
    EXPECT_FALSE(world.data().weaponSlots[2].enableSlot);
    // The price must survive as well, or the slot could no longer be sold for the right amount.
    EXPECT_EQ(world.data().weaponSlots[2].priceSlotOnlook, 4999);
    world.Tap(kShop + "/Tab_ShopBoosters");
    ShopWorld::Find<SlotShopItem>(kBoosterSlots + "2")->ButClearSlot();
    EXPECT_FALSE(world.data().boosterSlots[2].enableSlot);
    EXPECT_FALSE(ShopWorld::Shown(kBoosterSlots + "2/ButClearSlot"));
    EXPECT_TRUE(ShopWorld::Shown(kBoosterSlots + "2/BuyButton"));
    EXPECT_EQ(ShopWorld::TextOf(kBoosterSlots + "3/BuyButton/Price"), "9999");
}

TEST(ShopSlots, ClearingAnEmptyBoosterSlotAnnouncesNoItem) {
    ShopWorld world;
    world.OpenShop();
    world.Tap(kShop + "/Tab_ShopBoosters");
    std::vector<int> left;
    SlotShopItem::OnClearSlot.Add([&](int, int item, TYPE_ITEM) { left.push_back(item); });
    world.Tap(kBoosterSlots + "0/ButClearSlot");
    // Clearing an empty slot still announces itself once, with kNone as the item. Listeners must
    // therefore expect an id that belongs to no item and must not use it as an index.
    EXPECT_EQ(left, std::vector<int>{kNone});
    EXPECT_TRUE(world.data().boosterSlots[0].enableSlot);
}

// The slot's path is a std::string because it is joined from a prefix and an index, while the
// other texts are literals. The gems flag selects the currency for the balance, the payment and
// the expected window.
struct SlotUnlock {
    const char* name;
    const char* tab;
    std::string slot;
    const char* button;
    bool gems;
    int balance;
    const char* event;
};

class ShopSlotUnlock : public ::testing::TestWithParam<SlotUnlock> {};

TEST_P(ShopSlotUnlock, PaysThePriceOrOpensTheWindowForTheRest) {
    const SlotUnlock& c = GetParam();
    ShopWorld world([&](PlrProfData& d) {
        // Only the tested currency gets a balance and the other stays at 0, so a payment can come
        // from one place only.
        d.Coins = c.gems ? 0 : c.balance;
        d.Gems = c.gems ? c.balance : 0;
    });
    world.OpenShop();
    if (*c.tab) world.Tap(kShop + "/" + c.tab);
    world.Tap(c.slot + "/BuyButton/" + c.button);
    const int left = c.gems ? PlayerProfile::SavedGems() : PlayerProfile::SavedCoins();
    // The third slot costs 4999 in either currency. A balance of 6000 leaves 1001 and sends one
    // event; 1000 stays as it is and asks for the missing 3999; 99 gems ask for 4900.
    const bool enough = c.balance >= 4999;
    EXPECT_EQ(left, enough ? c.balance - 4999 : c.balance);
    EXPECT_EQ(world.Events(c.event).size(), enough ? 1u : 0u);
    const std::vector<int> expected =
        enough ? std::vector<int>{} : std::vector<int>{4999 - c.balance};
    EXPECT_EQ(c.gems ? world.needGems : world.needCoins, expected);
    // The window for the other currency must stay closed, whether or not the slot was paid for.
    EXPECT_TRUE(c.gems ? world.needCoins.empty() : world.needGems.empty());
    EXPECT_EQ(ShopWorld::Shown(c.slot + "/BuyButton"), !enough);
}

// The two balances of 5000 lie just above the price, leaving 1. Paying for a booster slot with
// coins or with gems reports the same event.
INSTANTIATE_TEST_SUITE_P(
    Shop, ShopSlotUnlock,
    ::testing::Values(SlotUnlock{"WeaponForCoins", "", kWeaponSlots + "2", "ButExpandSlot", false,
                                 6000, "qn10_Weapon5_BuySlot"},
                      SlotUnlock{"WeaponShortOfCoins", "", kWeaponSlots + "2", "ButExpandSlot",
                                 false, 1000, "qn10_Weapon5_BuySlot"},
                      SlotUnlock{"BoosterForCoins", "Tab_ShopBoosters", kBoosterSlots + "2",
                                 "ButExpandSlot", false, 5000, "qn8_Booster5_BuySlot"},
                      SlotUnlock{"BoosterForGems", "Tab_ShopBoosters", kBoosterSlots + "2",
                                 "ButExpandSlotGems", true, 5000, "qn8_Booster5_BuySlot"},
                      SlotUnlock{"BoosterShortOfGems", "Tab_ShopBoosters", kBoosterSlots + "2",
                                 "ButExpandSlotGems", true, 99, "qn8_Booster5_BuySlot"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShopSlots, AClipPurchaseHighlightsOnlyItsSlot) {
    ShopWorld world([](PlrProfData& d) {
        TwoSlotsFull(d);
        // Opens the third slot with the shotgun in it, and the next line sets the weapon's side to
        // match. Slots 0, 1 and 2 are then all filled, so a highlight on the wrong slot would be
        // noticed.
        d.weaponSlots[2] = {true, 2, kNone, 0, {}};
        d.playerWeapons[2].slotId = 2;
    });
    world.OpenShop();
    world.Tap(ShopWorld::CardPath("_ShopGuns", "WeaponCard2") + "/ButtonAmmo", 2);
    for (int i = 0; i < 4; ++i) {
        auto* animator = ShopWorld::Find<engine::Animator>(kWeaponSlots + std::to_string(i));
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).IsName("Pulse"), i == 2) << i;
    }
    // The shotgun starts with 4 clips, so the slot must show the one just bought.
    EXPECT_EQ(ShopWorld::TextOf(kWeaponSlots + "2/WeaponInSlot/CountClips/WeaponClips"), "5");
}

// Records that contradict each other are put right on the shop's first frame.
TEST(ShopSlots, ContradictingRecordsAreRepairedWithAWarning) {
    // The capture has to exist before the shop opens, because the warnings are written during the
    // repair.
    engine::LogCapture log;
    ShopWorld world([](PlrProfData& d) {
        d.playerWeapons[1] = {{1, -3, 0, false}, 5, 125};  // names the pistol's slot
        d.boosterSlots[1].itemIdSlot = 4;                  // a booster not owned
    });
    world.OpenShop();
    // Slot 0 names the pistol while the Uzi claims the same slot. The slot's record wins: the
    // pistol stays and the Uzi ends up in no slot. The negative level is raised to 0.
    EXPECT_EQ(world.data().playerWeapons[1].slotId, kNone);
    EXPECT_EQ(world.data().playerWeapons[1].itemUpLevel, 0);
    EXPECT_EQ(world.data().weaponSlots[0].itemIdSlot, 0);
    EXPECT_EQ(world.data().boosterSlots[1].itemIdSlot, kNone);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "WEAPON 1 named slot 0"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "BOOSTER slot 1 named item 4"));
}

struct TabCase {
    const char* tab;
    const char* panel;
    const char* event;
    int index;
};

class ShopTabs : public ::testing::TestWithParam<TabCase> {};

TEST_P(ShopTabs, ShowOnePanelLightOneTabAndReportIt) {
    const TabCase& c = GetParam();
    ShopWorld world;
    world.OpenShop();
    // Tab and light names are built from the panel's name: "_ShopGuns" gives "Tab_ShopGuns" and
    // "Light_ShopGuns". Renaming a panel in the scene means renaming all three.
    world.Tap(kShop + "/Tab" + std::string(c.panel));
    // The order must match the index in the rows, since the loop compares positions.
    const char* panels[] = {"_ShopGuns", "_ShopBoosters", "_ShopDefenders", "_ShopCoins"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ShopWorld::Shown(kShop + "/Panels/" + panels[i]), i == c.index) << panels[i];
        EXPECT_EQ(ShopWorld::Shown(kShop + "/Light" + std::string(panels[i])), i == c.index);
    }
    // The shop already opens on the weapons panel, so for that row the opening and the tap
    // together must give a single event.
    EXPECT_EQ(world.Events(c.event).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Shop, ShopTabs,
    ::testing::Values(TabCase{"", "_ShopGuns", "qn12_openWinShopGuns", 0},
                      TabCase{"", "_ShopBoosters", "qn12_openWinShopBoosters", 1},
                      TabCase{"", "_ShopDefenders", "qn12_openWinShopDefenders", 2},
                      TabCase{"", "_ShopCoins", "qn12_openWinShopCoins", 3}),
    [](const auto& info) { return std::string(info.param.panel).substr(1); });

TEST(ShopTabs, UnknownPanelsAndASecondController) {
    ShopWorld world;
    engine::LogCapture log;
    world.OpenShop();
    ShopManager* shop = ShopManager::Instance.get();
    ASSERT_NE(shop, nullptr);
    engine::GameObject* stranger = engine::CreateObject("Stranger");
    shop->SwichPanel(stranger);
    EXPECT_TRUE(ShopWorld::Shown(kShop + "/Panels/_ShopGuns")) << "not a panel: nothing changes";
    // The renamed object is still one of the shop's panels, so it opens. The event is chosen by
    // name, however, so the switch logs an error and reports "none" together with the unknown
    // name.
    shop->shopPanels[2]->SetName("_Elsewhere");
    shop->SwichPanel(shop->shopPanels[2].get());
    EXPECT_TRUE(shop->shopPanels[2]->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "SwichPanel::A_C_E.none::No Analytics Id for obj.name=_Elsewhere"));
    ASSERT_EQ(world.Events("none").size(), 1u);
    EXPECT_EQ(world.Events("none")[0]["parameters"]["qn_mainPanelName"], "_Elsewhere");

    engine::GameObject* second = engine::CreateObject("SecondShop");
    second->AddComponent<ShopManager>();
    // The second controller removes its whole object within these frames, and Instance keeps
    // pointing to the first.
    world.Run(2);
    EXPECT_EQ(engine::GameObject::Find("/SecondShop"), nullptr);
    EXPECT_EQ(ShopManager::Instance.get(), shop);
}

// The weapon list stays still until the pistol's first upgrade, and scrolls from the next
// opening of the shop on.
TEST(ShopTabs, TheWeaponListScrollsOnlyAfterThePistolsUpgrade) {
    ShopWorld world;
    world.OpenShop();
    auto* scroll = ShopWorld::Find<engine::ScrollRect>(kShop + "/Panels/_ShopGuns/Cards");
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->enabled());
    world.Tap(ShopWorld::CardPath("_ShopGuns", "WeaponCard0") + "/ButtonUpgrade");
    // The upgrade alone does not release the list; the lock is decided when the shop opens.
    EXPECT_FALSE(scroll->enabled());
    world.Tap(kShop + "/BtnShopClose");
    world.OpenShop();
    EXPECT_TRUE(scroll->enabled());
}

// The mouse wheel over a card moves its row like a drag: the booster cards a notch at a time, the
// weapon cards only once their list scrolls, and no row past its ends.
TEST(ShopTabs, TheWheelOverTheCardsMovesTheirRow) {
    ShopWorld world;
    world.OpenShop();
    auto row = [](const std::string& panel) {
        engine::GameObject* content =
            engine::GameObject::Find(kShop + "/Panels/" + panel + "/Cards/Content");
        return content ? content->GetComponent<engine::RectTransform>()->anchoredPosition().x
                       : -1e9f;
    };
    auto wheel = [&world](const std::string& card, float notches) {
        // The wheel is scheduled for the coming frame, so frames have to run before the row's
        // position is read. A negative notch moves the row towards its end, which lowers x.
        world.frontEnd().timeline().WheelOverObject(engine::Time::frameCount() + 1, card,
                                                    {0, notches}, "test");
        world.Run(3);
    };
    const std::string pistol = ShopWorld::CardPath("_ShopGuns", "WeaponCard0");
    const float weaponsAtStart = row("_ShopGuns");
    wheel(pistol, -1);
    EXPECT_EQ(row("_ShopGuns"), weaponsAtStart) << "the list waits for the pistol's upgrade";
    world.Tap(pistol + "/ButtonUpgrade");
    world.Tap(kShop + "/BtnShopClose");
    world.OpenShop();
    // A notch is worth 80 units, as the booster row shows below, but here the end of the row stops
    // it after 5.
    wheel(pistol, -1);
    // The six weapon cards leave 5 units of the 960-unit row outside the 955-unit view.
    EXPECT_FLOAT_EQ(row("_ShopGuns"), weaponsAtStart - 5);

    world.Tap(kShop + "/Tab_ShopBoosters");
    const std::string grenade = ShopWorld::CardPath("_ShopBoosters", "BoosterCard0");
    const float boostersAtStart = row("_ShopBoosters");
    wheel(grenade, -1);
    EXPECT_FLOAT_EQ(row("_ShopBoosters"), boostersAtStart - 80);
    // Three notches back would be 240 units, but the row is only 80 from its start and must stop
    // there.
    wheel(grenade, 3);
    EXPECT_FLOAT_EQ(row("_ShopBoosters"), boostersAtStart);
}

}  // namespace
}  // namespace lastwall
