// What the shop's cards show and refuse: the pistol's first upgrade, levels past the last,
// the clip and charge limits, the defenders' prices and hire states, catalogue records that
// cannot be sold, and the info popup.
#include <climits>
#include <string>

#include "core/feedback/floating_text.h"
#include "core/locale/localized_text.h"
#include "engine/ui/image.h"
#include "services/dialogue/dialogue_manager.h"
#include "tests/home/shop/shop_world.h"

namespace lastwall {
namespace {

using testing::kShop;
using testing::ShopWorld;
// Stands for "no value": the catalogue uses it for a defender without an unlock level, and the
// weapon records below are filled with it.
constexpr int kNone = -100;
const std::string kPistol = ShopWorld::CardPath("_ShopGuns", "WeaponCard0");
const std::string kUzi = ShopWorld::CardPath("_ShopGuns", "WeaponCard1");
const std::string kGrenade = ShopWorld::CardPath("_ShopBoosters", "BoosterCard0");

// `paid` is `coins` rounded down to a hundred, and is expected both as the button's price and as
// the amount taken.
struct FirstUpgrade {
    int coins, paid;
};

class PistolFirstUpgrade : public ::testing::TestWithParam<FirstUpgrade> {};

// All whole hundreds of the coins held, whatever the step price; the floating text shows the
// step price.
TEST_P(PistolFirstUpgrade, TakesTheWholeHundredsHeld) {
    const FirstUpgrade c = GetParam();
    ShopWorld world([&](PlrProfData& d) { d.Coins = c.coins; });
    world.OpenShop();
    EXPECT_EQ(ShopWorld::TextOf(kPistol + "/ButtonUpgrade/VerticalGroup/Panel/Price"),
              std::to_string(c.paid));
    world.Tap(kPistol + "/ButtonUpgrade");
    EXPECT_EQ(PlayerProfile::SavedCoins(), c.coins - c.paid);
    EXPECT_EQ(world.data().playerWeapons[0].itemUpLevel, 1);
    EXPECT_TRUE(world.needCoins.empty());
    // The upgrade goes from level 0 to 1, so the step price is that of step 1. It is read from the
    // catalogue and may differ from `paid`.
    const std::string stepPrice =
        "-" + std::to_string(PlayerProfile::weaponsList[0].UpgradeSteps[1].price);
    // Other floating texts may be alive at the same time, so one match among them is enough.
    bool shown = false;
    for (auto* text : engine::FindObjectsOfType<FloatingText>())
        shown = shown || text->floatingText->text() == stepPrice;
    EXPECT_TRUE(shown) << stepPrice;
}

// 250 pays 200 and keeps 50, and 5000 is taken whole. With 80 there is no whole hundred, so the
// upgrade costs nothing and still goes through without the need-coins window.
INSTANTIATE_TEST_SUITE_P(Shop, PistolFirstUpgrade,
                         ::testing::Values(FirstUpgrade{250, 200}, FirstUpgrade{5000, 5000},
                                           FirstUpgrade{80, 0}));

// Coins that come while the card is shown (a gem pack bought from the need-coins window) change
// the price on the button, and the tap takes what the button says.
TEST(ShopCards, ThePistolsFirstUpgradeShowsTheCoinsHeldAsTheyChange) {
    // The card is not reopened after the coins change, so the label has to follow by itself: 250
    // shows 200, 1250 shows 1200, and the tap leaves 50. A price kept from the opening would leave
    // 1050.
    ShopWorld world([](PlrProfData& d) { d.Coins = 250; });
    world.OpenShop();
    const std::string price = kPistol + "/ButtonUpgrade/VerticalGroup/Panel/Price";
    ASSERT_EQ(ShopWorld::TextOf(price), "200");
    PlayerProfile::SavedCoins(1250);
    world.Run(1);
    EXPECT_EQ(ShopWorld::TextOf(price), "1200");
    world.Tap(kPistol + "/ButtonUpgrade");
    EXPECT_EQ(PlayerProfile::SavedCoins(), 50);
}

// A stored level at or past the level count: fully upgraded, no dots, nothing to buy.
TEST(ShopCards, ALevelPastTheLastCountsAsFullyUpgraded) {
    // The Uzi's last level is 6, so a stored 7 lies outside its steps. The grenade's 9 and the
    // defender's 7 are past their ends in the same way. Using such a level as an index would read
    // beyond the upgrade data.
    ShopWorld world([](PlrProfData& d) {
        d.playerWeapons[1] = {{1, 7, kNone, false}, 5, 125};
        d.playerBoosters[0].itemId = 0;
        d.playerBoosters[0].itemUpLevel = 9;
        d.playerBoosters[0].ammoCount = 1;
        d.LevelReached = 12;
        d.playerDefenders[1].itemId = 1;
        d.playerDefenders[1].itemUpLevel = 7;
    });
    world.OpenShop();
    const int coins = PlayerProfile::SavedCoins();
    struct Case {
        const char* tab;
        std::string card;
    };
    // Each card is looked up after its tab is tapped. The coins are read once before the loop, so
    // a charge on one card would also show in the checks that follow.
    for (const Case& c :
         {Case{"Tab_ShopGuns", kUzi}, Case{"Tab_ShopBoosters", kGrenade},
          Case{"Tab_ShopDefenders", ShopWorld::CardPath("_ShopDefenders", "DefenderCard1")}}) {
        world.Tap(testing::kShop + "/" + c.tab);
        auto* card = ShopWorld::Find<ShopItemGeneric>(c.card);
        ASSERT_NE(card, nullptr) << c.card;
        // A level out of range is reported as -1, which alone could be taken for "not upgraded
        // yet". isMaxUp is what tells the two apart, so both are checked.
        EXPECT_EQ(card->ItmCurrentUpgrade(), -1);
        EXPECT_TRUE(card->isMaxUp) << c.card;
        EXPECT_EQ(ShopWorld::TextOf(c.card + "/ButtonUpgrade/VerticalGroup/Panel/Price"), "MAX");
        for (auto& dot : card->upgradeDots) EXPECT_EQ(dot->sprite, card->dotImageOff) << c.card;
        world.Tap(c.card + "/ButtonUpgrade");
        EXPECT_EQ(PlayerProfile::SavedCoins(), coins) << c.card;
    }
    EXPECT_TRUE(world.needCoins.empty());
}

TEST(ShopCards, TheLastUpgradeShowsMaxAndHidesTheGains) {
    // Level 5 is one short of the last, so a single tap crosses the border. The two numbers after
    // the braces are 5 clips and their 125 rounds, 25 a clip, the same ratio as the 20 and 500
    // used for the clip limit.
    ShopWorld world([](PlrProfData& d) { d.playerWeapons[1] = {{1, 5, kNone, false}, 5, 125}; });
    world.OpenShop();
    world.Tap(kUzi + "/ButtonUpgrade");
    EXPECT_EQ(world.data().playerWeapons[1].itemUpLevel, 6);
    EXPECT_EQ(ShopWorld::TextOf(kUzi + "/ButtonUpgrade/VerticalGroup/Panel/Price"), "MAX");
    EXPECT_FALSE(ShopWorld::Find<engine::Text>(kUzi + "/DamageInfo/Gain")->enabled());
    EXPECT_FALSE(ShopWorld::Find<engine::Button>(kUzi + "/ButtonUpgrade")->interactable);
}

// The unlimited pistol, a weapon at the clip limit and a full booster: grey buttons that
// buy nothing and open no window.
TEST(ShopCards, LimitsRefuseWithoutAWindow) {
    // With no coins at all, any purchase that got as far as the payment would ask for coins. The
    // empty needCoins at the end therefore shows that the limits are checked before the price.
    ShopWorld world([](PlrProfData& d) {
        d.playerWeapons[1] = {{1, 0, kNone, false}, 20, 500};
        d.playerBoosters[0].itemId = 0;
        d.playerBoosters[0].ammoCount = 3;
        d.Coins = 0;
    });
    world.OpenShop();
    EXPECT_TRUE(ShopWorld::Shown(kPistol + "/AmmoCountObj/GoClipsUnlimit"));
    EXPECT_TRUE(ShopWorld::Shown(kPistol + "/ButtonAmmo/TtlUnlimitAmmo"));
    EXPECT_EQ(ShopWorld::TextOf(kUzi + "/ButtonAmmo/VerticalGroup/Panel/Price"), "MAX");
    // Called directly, because a greyed button would stop a tap before it reached the purchase.
    // This way the refusal inside BuyAmmo and ButBuyAmmo is tested too, not just the look of the
    // button.
    ShopWorld::Find<ShopItemWeapon>(kUzi)->BuyAmmo();
    ShopWorld::Find<ShopItemWeapon>(kPistol)->BuyAmmo();
    world.Tap(testing::kShop + "/Tab_ShopBoosters");
    // The limit depends on the booster's level: 3 charges here at level 0, and 4 at level 1 in the
    // next test.
    EXPECT_EQ(ShopWorld::TextOf(kGrenade + "/ButtonAmmo/VerticalGroup/Panel/Price"), "3/3");
    auto* charge = ShopWorld::Find<engine::Button>(kGrenade + "/ButtonAmmo");
    EXPECT_FALSE(charge->interactable);
    EXPECT_NE(ShopWorld::Find<engine::Image>(kGrenade + "/ButtonAmmo/ButtonBgGreen")->material,
              nullptr)
        << "grey";
    ShopWorld::Find<ShopItemBooster>(kGrenade)->ButBuyAmmo();
    EXPECT_EQ(world.data().playerWeapons[1].clipsCount, 20);
    EXPECT_EQ(world.data().playerBoosters[0].ammoCount, 3);
    EXPECT_TRUE(world.needCoins.empty()) << "a full booster is not a lack of coins";
}

TEST(ShopCards, ABoosterChargesUpToItsLimitAtARisingPrice) {
    // Level 1 allows 4 charges, so starting from 2 leaves room for exactly two purchases.
    // ammoCount ends at 4 while countBuyed, which counts the purchases alone, ends at 2.
    ShopWorld world([](PlrProfData& d) {
        d.playerBoosters[0].itemId = 0;
        d.playerBoosters[0].itemUpLevel = 1;
        d.playerBoosters[0].ammoCount = 2;
    });
    world.OpenShop();
    world.Tap(testing::kShop + "/Tab_ShopBoosters");
    // Both prices have to be read before the second purchase: after it the label holds "4/4" and
    // no longer a price.
    const int first = ShopWorld::PriceOn(kGrenade + "/ButtonAmmo");
    world.Tap(kGrenade + "/ButtonAmmo");
    const int second = ShopWorld::PriceOn(kGrenade + "/ButtonAmmo");
    EXPECT_GT(second, first) << "the price follows the charges bought";
    world.Tap(kGrenade + "/ButtonAmmo");
    EXPECT_EQ(world.data().playerBoosters[0].ammoCount, 4);
    EXPECT_EQ(world.data().playerBoosters[0].countBuyed, 2);
    EXPECT_EQ(ShopWorld::TextOf(kGrenade + "/ButtonAmmo/VerticalGroup/Panel/Price"), "4/4");
    // The number in the event's name is not the catalogue index: this is booster 0.
    EXPECT_EQ(world.Events("qn8_Booster4_BuyAmmo").size(), 2u);
}

TEST(ShopCards, AHiddenBoosterLeavesTheShopWithItsEvents) {
    ShopWorld world;
    PlayerProfile::boostersList[5].hiddenBooster = true;
    // Counted before the shop opens, so that handlers already registered drop out of the
    // comparison.
    const size_t before = SlotShopItem::OnClearSlot.HandlerCount();
    world.OpenShop();
    world.Tap(testing::kShop + "/Tab_ShopBoosters");
    EXPECT_FALSE(ShopWorld::Shown(ShopWorld::CardPath("_ShopBoosters", "BoosterCard5")));
    EXPECT_TRUE(ShopWorld::Shown(ShopWorld::CardPath("_ShopBoosters", "BoosterCard4")));
    // Every booster slot and shown booster card listens; the hidden card does not.
    EXPECT_EQ(SlotShopItem::OnClearSlot.HandlerCount(),
              before + PlayerProfile::countBoostersSetup - 1);
}

TEST(ShopDefender, PricesRoundHalvesToEvenHundredsAndSaturate) {
    DefenderData d;
    d.priceUpgradeCurveParam = 1;
    d.priceUpgradeStartVal = 125;  // (L + 1) x 1.25: 2.5 at level 1, 3.75 at level 2
    // Halves go to the even hundred: 2.5 becomes 2, so 200, where rounding halves up would give
    // 300. The 3.5 below goes to 4 either way. Both products are exact in binary, so these are
    // true ties.
    EXPECT_EQ(ShopItemDefender::ComputeParams(d, 1, 0).priceUpgrade, 200);
    d.priceUpgradeStartVal = 175;  // 3.5 at level 1
    EXPECT_EQ(ShopItemDefender::ComputeParams(d, 1, 0).priceUpgrade, 400);
    d.priceCurveStartVal = 7.9f;
    d.priceCurveParam = 1;
    // Unlike the upgrade price, this one is not rounded to hundreds. Rounding 8.9 to the nearest
    // whole would give 9, so 8 pins the truncation.
    EXPECT_EQ(ShopItemDefender::ComputeParams(d, 0, 0).priceAmmo, 8) << "7.9 + 1 truncated";
    // Level 0 to a negative power is infinite: the health saturates instead of overflowing.
    d.HpCurveParam = -1;
    // Converting an infinite float to int is undefined in C++, so a dependable INT_MAX needs the
    // limit applied before the conversion.
    EXPECT_EQ(ShopItemDefender::ComputeParams(d, 0, 0).health, INT_MAX);
}

// One row of the table: the defender's kind, how it is bought and the amount held, then the label
// key and price text expected once there is nothing more to buy.
struct HireDone {
    const char* name;
    DEFENDERTYPE kind;
    TYPEBUY buy;
    int ammo;
    const char* action;  // the key on "TextActionBuy"
    const char* price;
};

class DefenderHireDone : public ::testing::TestWithParam<HireDone> {};

TEST_P(DefenderHireDone, ShowsTheDoneStateByKindAndBuyType) {
    const HireDone& c = GetParam();
    ShopWorld world([&](PlrProfData& d) {
        d.playerDefenders[0].itemId = 0;
        d.playerDefenders[0].ammoCount = c.ammo;
    });
    // A reference, so the kind, buy type and limit are written into the shared catalogue itself.
    // They have to be in place before the shop opens and the card is read. The limit of 3 is the
    // one seen in "1/3 Days" and "3/3".
    DefenderData& record = PlayerProfile::defendersList[0];
    record.typeDefender = c.kind;
    record.typeBuy = c.buy;
    record.countMaxCurveStartVal = 3;
    world.OpenShop();
    world.Tap(testing::kShop + "/Tab_ShopDefenders");
    const std::string card = ShopWorld::CardPath("_ShopDefenders", "DefenderCard0");
    auto* action = ShopWorld::Find<LocalizedText>(card + "/ButtonAmmo/VerticalGroup/TextActionBuy");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->key, c.action);
    EXPECT_EQ(ShopWorld::TextOf(card + "/ButtonAmmo/VerticalGroup/Panel/Price"), c.price);
    // Here the button component itself is switched off. The limit tests for weapons and boosters
    // look at `interactable` instead.
    EXPECT_FALSE(ShopWorld::Find<engine::Button>(card + "/ButtonAmmo")->enabled());
}

// A soldier counts as hired with 1 held although the limit is 3, while the barricades are given
// the full 3. One-time purchases show an empty price, and the others show what is held, with the
// limit except for the soldier's RE_BUY.
INSTANTIATE_TEST_SUITE_P(
    Shop, DefenderHireDone,
    ::testing::Values(
        HireDone{"Contract", DEFENDERTYPE::DEFENDER, TYPEBUY::BY_CONTRACT, 1, "_contractBut",
                 "1/3 Days"},
        HireDone{"ReBuy", DEFENDERTYPE::DEFENDER, TYPEBUY::RE_BUY, 1, "_contractBut", "1"},
        HireDone{"Hired", DEFENDERTYPE::DEFENDER, TYPEBUY::ONE_BUY, 1, "_hiredBut", ""},
        HireDone{"BarricadeFull", DEFENDERTYPE::BARRIKADE, TYPEBUY::RE_BUY, 3, "_ITEM_MOUNT",
                 "3/3"},
        HireDone{"BarricadeOnce", DEFENDERTYPE::BARRIKADE, TYPEBUY::ONE_BUY, 3, "_ITEM_MOUNT", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Level 200 and 30000 coins rule out the other causes of a lock, too low a level or too little
// money. What remains is that the item is sold only for its unlock price.
TEST(ShopDefender, OnlyForTheUnlockPriceWhenItHasNoUnlockLevel) {
    ShopWorld world([](PlrProfData& d) {
        d.LevelReached = 200;
        d.Coins = 30000;
    });
    world.OpenShop();
    world.Tap(testing::kShop + "/Tab_ShopDefenders");
    const std::string card = ShopWorld::CardPath("_ShopDefenders", "DefenderCard9");
    // Guards the premise: if the catalogue gave this defender an unlock level, the checks below
    // would test something else.
    ASSERT_EQ(PlayerProfile::defendersList[9].unlockAtLevel, kNone);
    EXPECT_TRUE(ShopWorld::Shown(card + "/LockedObj"));
    EXPECT_EQ(ShopWorld::TextOf(card + "/LockedObj/UnlockAtLevelTxt"), "Purchase only");
    // The tenth card lies at the far end of the list, and a tap needs its button in view, so the
    // scroll comes first.
    world.ScrollToEnd("_ShopDefenders");
    world.Tap(card + "/LockedObj/ButtonUnlock");
    // An owned item's record holds its own id. The event is numbered differently: index 9 reports
    // as Defender3.
    EXPECT_EQ(world.data().playerDefenders[9].itemId, 9);
    EXPECT_EQ(world.Events("qn9_Defender3_Unlock").size(), 1u);
}

// Catalogue records the shop cannot sell show "coming soon", each with an error line naming
// the item, and never divide by their zeros.
TEST(ShopCards, RecordsThatCannotBeSoldComeSoon) {
    // Declared before the world, so that errors logged while the world is being built are captured
    // as well.
    engine::LogCapture log;
    // Three ways to be unsellable: weapon 2 lacks its last upgrade step, weapon 3 has an empty
    // clip at step 2, and booster 1 has no upgrade levels.
    ShopWorld world({}, [] {
        PlayerProfile::weaponsList[2].UpgradeSteps.pop_back();
        PlayerProfile::weaponsList[3].UpgradeSteps[2].clipSize = 0;
        PlayerProfile::boostersList[1].countLevelsUpgrade = 0;
    });
    world.OpenShop();
    for (const std::string& card : {ShopWorld::CardPath("_ShopGuns", "WeaponCard2"),
                                    ShopWorld::CardPath("_ShopGuns", "WeaponCard3")}) {
        auto* title = ShopWorld::Find<LocalizedText>(card + "/LockedObj/UnlockAtLevelTitle");
        ASSERT_NE(title, nullptr) << card;
        EXPECT_EQ(title->key, "_ttlComingSoon");
        EXPECT_FALSE(ShopWorld::Shown(card + "/ButtonBuy"));
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "weapon 2 (_weaponShotgun)"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "weapon 3 (_weaponM16)"));
    world.Tap(testing::kShop + "/Tab_ShopBoosters");
    auto* booster = ShopWorld::Find<LocalizedText>(
        ShopWorld::CardPath("_ShopBoosters", "BoosterCard1") + "/LockedObj/UnlockAtLevelTitle");
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->key, "_ttlComingSoon");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "booster 1 (_boosterFlash)"));
}

// The info button opens its kind's popup for this item, once per tap however often the card
// was reloaded.
TEST(ShopCards, TheInfoButtonOpensThePopupOnce) {
    ShopWorld world;
    world.OpenShop();
    // Each round trip between the tabs reloads the cards. If a load added its listener without
    // dropping the earlier one, the count below would exceed 1 and one tap would open the popup
    // several times.
    for (int reload = 0; reload < 3; ++reload) {
        world.Tap(testing::kShop + "/Tab_ShopBoosters");
        world.Tap(testing::kShop + "/Tab_ShopGuns");
    }
    EXPECT_EQ(ShopWorld::Find<engine::Button>(kUzi + "/ButInfoShow")->onClick.listenerCount(), 1u);
    world.Tap(kUzi + "/ButInfoShow");
    const std::string popup = testing::kShop + "/WeaponInfoPopup";
    ASSERT_TRUE(ShopWorld::Shown(popup));
    // The popup is a ShopItemWeapon of its own and is shared by the weapon cards. The item id has
    // to be handed to it on opening, and the pistol's tap further down has to replace what the Uzi
    // left there.
    EXPECT_EQ(ShopWorld::Find<ShopItemWeapon>(popup)->idItem, 1);
    EXPECT_EQ(ShopWorld::TextOf(popup + "/Frame/Name"), "Uzi");
    world.Tap(popup + "/Frame/ButClose");
    EXPECT_FALSE(ShopWorld::Shown(popup));
    world.Tap(kPistol + "/ButInfoShow");
    EXPECT_EQ(ShopWorld::TextOf(popup + "/Frame/AccuranceInfo/Value"), "99%");
    EXPECT_EQ(ShopWorld::TextOf(popup + "/Frame/AmmoCountObj/ClipsCount"), "Unlimited");
}

}  // namespace
}  // namespace lastwall

namespace lastwall {
namespace {

// At the pistol lesson's level count an upgrade moves the lesson's dialogue on; a scene
// without a dialogue manager upgrades all the same.
TEST(ShopCards, TheLessonUpgradeNeedsNoDialogueManager) {
    // This level count starts the pistol lesson, so the upgrade takes the path that tries to move
    // the dialogue on. With another count the missing manager would not be noticed.
    ShopWorld world([](PlrProfData& d) { d.LevelReached = PlayerProfile::levelUpgradePistol; });
    world.Run(4);  // the lesson opens the shop itself
    ASSERT_NE(DialogueManager::Instance.get(), nullptr);
    // The manager is removed only after the lesson has begun, and the run that follows lets the
    // removal take effect before the tap. The log capture starts later still, so the warning has
    // to come from the upgrade.
    engine::Destroy(DialogueManager::Instance->gameObject());
    world.Run(1);
    engine::LogCapture log;
    world.Tap(kPistol + "/ButtonUpgrade");
    EXPECT_EQ(world.data().playerWeapons[0].itemUpLevel, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no dialogue manager to move on"));
}

}  // namespace
}  // namespace lastwall

namespace lastwall {
namespace {

TEST(ShopCards, BoosterAndDefenderPopupsShowTheirItem) {
    ShopWorld world;
    world.OpenShop();
    // An empty `damage` means the row is not checked, as for the soldier.
    struct Case {
        const char* tab;
        std::string card, popup, name, damage;
    };
    for (const Case& c :
         {Case{"Tab_ShopBoosters", kGrenade, "BoosterInfoPopup", "Grenade", "120"},
          Case{"Tab_ShopDefenders", ShopWorld::CardPath("_ShopDefenders", "DefenderCard1"),
               "DefenderInfoPopup", "Soldier", ""}}) {
        world.Tap(kShop + "/" + c.tab);
        world.Tap(c.card + "/ButInfoShow");
        const std::string popup = kShop + "/" + c.popup;
        ASSERT_TRUE(ShopWorld::Shown(popup)) << popup;
        EXPECT_EQ(ShopWorld::TextOf(popup + "/Frame/Name"), c.name);
        if (!c.damage.empty()) {
            EXPECT_EQ(ShopWorld::TextOf(popup + "/Frame/DamageInfo/Value"), c.damage);
        }
        // Closed before the next round, so that an open popup does not lie over the next tab and
        // card.
        world.Tap(popup + "/Frame/ButClose");
        EXPECT_FALSE(ShopWorld::Shown(popup));
    }
}

}  // namespace
}  // namespace lastwall

namespace lastwall {
namespace {

// What an owned defender's card says follows where it is: in a slot it reads equipped; out of
// one a soldier asks for a tap to equip, a barricade (not equipped by a tap) says nothing.
TEST(ShopDefender, TheCardSaysEquippedOnlyInASlotAndAsksOnlyWhereATapEquips) {
    // Defender 1 is the soldier and defender 0 the barricade. Both start in slot 0, so the first
    // two checks are the same for them and only the indicator after clearing differs.
    struct Case {
        int id;
        bool soldier;
    };
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.id);
        // The link is stored on both sides, slotId in the defender's record and itemIdSlot in the
        // slot's, and the two have to agree for the item to count as equipped.
        ShopWorld world([&](PlrProfData& d) {
            d.LevelReached = 12;
            d.playerDefenders[c.id].itemId = c.id;
            d.playerDefenders[c.id].ammoCount = 1;
            d.playerDefenders[c.id].slotId = 0;
            d.defenderSlots[0].itemIdSlot = c.id;
        });
        world.OpenShop();
        world.Tap(kShop + "/Tab_ShopDefenders");
        const std::string card =
            ShopWorld::CardPath("_ShopDefenders", "DefenderCard" + std::to_string(c.id));
        EXPECT_TRUE(ShopWorld::Shown(card + "/CheckboxEquip"));
        EXPECT_FALSE(ShopWorld::Shown(card + "/SelectedIndicator"));
        // The slot is emptied with the shop still open and no reload of the tab, so the card has
        // to refresh in answer to the clearing itself.
        world.Tap(kShop + "/Panels/_ShopDefenders/Slots/DefenderSlot0/ButClearSlot");
        EXPECT_FALSE(ShopWorld::Shown(card + "/CheckboxEquip"));
        EXPECT_EQ(ShopWorld::Shown(card + "/SelectedIndicator"), c.soldier);
    }
}

// A parameter row shows only with a value: the rocket strike does no damage of its own.
TEST(ShopCards, ABoosterWithoutDamageShowsNoDamageRow) {
    ShopWorld world([](PlrProfData& d) { d.LevelReached = 30; });
    world.OpenShop();
    world.Tap(kShop + "/Tab_ShopBoosters");
    // Guards the premise that this booster's damage is zero. If the catalogue changed, the missing
    // row would prove nothing.
    ASSERT_EQ(PlayerProfile::boostersList[4].damageCurveStartVal, 0.0f);
    const std::string rockets = ShopWorld::CardPath("_ShopBoosters", "BoosterCard4");
    // The buy button shows that the card is unlocked, so the row is absent because of its value
    // and not because the card is locked. The grenade is the counterpart whose row has to stay.
    ASSERT_TRUE(ShopWorld::Shown(rockets + "/ButtonBuy"));
    EXPECT_FALSE(ShopWorld::Shown(rockets + "/DamageInfo"));
    EXPECT_TRUE(ShopWorld::Shown(kGrenade + "/DamageInfo"));
    EXPECT_EQ(ShopWorld::TextOf(kGrenade + "/DamageInfo/Value"), "120");
}

}  // namespace
}  // namespace lastwall
