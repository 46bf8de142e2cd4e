/*
 * Checks the player's saved items: which slot is free or can fire next, how bullets and clips are
 * counted and added, and how items and slots point at each other. The tests write directly into
 * the static game record and weapon catalogue, call PlayerProfile, and then read the record and
 * the captured log. The fixture builds both anew for each test, because the calls change them in
 * place. The last tests pass ids that the record or the catalogue does not hold.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "profile_test_support.h"

using lastwall::PlayerBooster;
using lastwall::PlayerDefender;
using lastwall::PlayerItem;
using lastwall::PlayerProfile;
using lastwall::PlayerWeapon;
using lastwall::PlrProfData;
using lastwall::SlotItemData;
using lastwall::SlotWeaponData;
using lastwall::TYPE_ITEM;
using lastwall::UpgradeStep;
using lastwall::WeaponData;

namespace {

// Marks an empty slot, an item that is not owned and an item that is in no slot. As a bullet count
// the same number means unlimited.
constexpr int kNone = -100;

// A new-game record and a weapon catalogue whose clip sizes the tests choose. Level 0 keeps
// save requests closed, so no runtime frames are needed.
class Inventory : public ::testing::Test {
protected:
    void SetUp() override {
        lastwall::testing::ResetProfileStatics();
        PlayerProfile::gameData = std::make_unique<PlrProfData>();
        // Gives each weapon an upgrade step 0 with a clip of 12. Clip counts are worked out from
        // the catalogue, so a weapon without this step would count no clips.
        for (int id = 0; id < PlayerProfile::countWeaponsSetup; ++id) SetClipSize(id, 12);
    }
    void TearDown() override { lastwall::testing::ResetProfileStatics(); }

    static void SetClipSize(int id, int clipSize, int upLevel = 0) {
        auto& list = PlayerProfile::weaponsList;
        // The lists only grow, so sizes set earlier stay. A call for step 3 makes steps 0 to 3,
        // and those not set before keep their default clip size.
        if (list.size() <= static_cast<size_t>(id)) list.resize(static_cast<size_t>(id) + 1);
        auto& steps = list[static_cast<size_t>(id)].UpgradeSteps;
        if (steps.size() <= static_cast<size_t>(upLevel))
            steps.resize(static_cast<size_t>(upLevel) + 1);
        steps[static_cast<size_t>(upLevel)].clipSize = clipSize;
    }

    // A reference into the record, so that a test can change it directly. The index is not checked
    // here, unlike in the PlayerProfile calls, and a reference must not be kept after gameData is
    // replaced.
    static PlayerWeapon& Weapon(int id) { return PlayerProfile::gameData->playerWeapons[id]; }
    static SlotWeaponData& WeaponSlot(int id) { return PlayerProfile::gameData->weaponSlots[id]; }

    // Puts weapon `id` with `bullets` into weapon slot `slot`.
    static void Equip(int slot, int id, int bullets) {
        // Writes both sides of the link, the weapon's slotId and the slot's itemIdSlot. It
        // bypasses EquipItem and does not release a weapon that was in the slot before.
        Weapon(id).itemId = id;
        Weapon(id).bulletsCount = bullets;
        WeaponSlot(slot).itemIdSlot = id;
        Weapon(id).slotId = slot;
    }

    engine::Runtime runtime_;
    // Records from before SetUp on, so a test that needs the messages of a single call has to
    // clear it first.
    engine::LogCapture log_;
};

}  // namespace

// ---- Slot searches -----------------------------------------------------------------------------

namespace {

struct EmptySlotCase {
    const char* name;
    std::vector<std::pair<int, int>> slots;  // price, item id
    int expected;
};

// Inventory is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class FirstEmptySlot : public Inventory, public ::testing::WithParamInterface<EmptySlotCase> {};

}  // namespace

TEST_P(FirstEmptySlot, PrefersAnEmptyUnlockedSlotThenTheLastUnlockedOne) {
    // Weapons and boosters both have four slots and share the search rule, so one table serves
    // both kinds.
    for (TYPE_ITEM kind : {TYPE_ITEM::WEAPON, TYPE_ITEM::BOOSTER}) {
        for (size_t i = 0; i < GetParam().slots.size(); ++i) {
            SlotItemData* slot = PlayerProfile::ItemSlot(static_cast<int>(i), kind);
            ASSERT_NE(slot, nullptr);
            // ItemSlot returns a pointer into the record, so these writes are what the search
            // reads. A price of 0 means that the slot is unlocked.
            slot->priceSlotOnlook = GetParam().slots[i].first;
            slot->itemIdSlot = GetParam().slots[i].second;
        }
        EXPECT_EQ(PlayerProfile::GetFirstEmptyItemsSlot(kind), GetParam().expected)
            << platform::EnumName(kind);
    }
}

// In a new game slot 0 is taken and slot 1 is unlocked and empty, so the answer is 1. With slot 1
// taken as well it is still 1, now as the last unlocked slot, whose item would be replaced. With
// nothing unlocked the answer is -100.
INSTANTIATE_TEST_SUITE_P(
    Slots, FirstEmptySlot,
    ::testing::Values(
        EmptySlotCase{"NewGame", {{0, 0}, {0, kNone}, {4999, kNone}, {9999, kNone}}, 1},
        EmptySlotCase{"AllUnlockedTaken", {{0, 0}, {0, 3}, {4999, kNone}, {9999, kNone}}, 1},
        EmptySlotCase{"ThirdUnlockedAndEmpty", {{0, 0}, {0, 3}, {0, kNone}, {9999, kNone}}, 2},
        EmptySlotCase{"FirstEmpty", {{0, kNone}, {0, kNone}, {0, kNone}, {0, kNone}}, 0},
        EmptySlotCase{
            "OnlyLocked", {{10, kNone}, {20, kNone}, {4999, kNone}, {9999, kNone}}, kNone}),
    [](const auto& info) { return std::string(info.param.name); });

// A kind without slots gets the same -100 as a kind whose slots are all locked, so a caller cannot
// tell the two apart by the number.
TEST_F(Inventory, KindsWithoutSlotsFindNoSlot) {
    EXPECT_EQ(PlayerProfile::GetFirstEmptyItemsSlot(TYPE_ITEM::ENERGY), kNone);
    EXPECT_EQ(PlayerProfile::GetFirstEmptyItemsSlot(TYPE_ITEM::NONE), kNone);
    // Defenders have two open slots.
    EXPECT_EQ(PlayerProfile::GetFirstEmptyItemsSlot(TYPE_ITEM::DEFENDER), 0);
}

namespace {

struct NextSlotCase {
    const char* name;
    // Bullets of the weapon in each of the four slots; a missing value is an empty slot.
    std::vector<std::optional<int>> bullets;
    int currentSlot;
    int expected;
};

class NextSlotWithBullets : public Inventory, public ::testing::WithParamInterface<NextSlotCase> {};

}  // namespace

TEST_P(NextSlotWithBullets, FindsTheNextWeaponThatCanFire) {
    const NextSlotCase& c = GetParam();
    // The new-game record already has a weapon in slot 0, so the slots are emptied before the case
    // fills them.
    for (int slot = 0; slot < 4; ++slot) WeaponSlot(slot).itemIdSlot = kNone;
    for (int slot = 0; slot < 4; ++slot) {
        // This tests whether a value is present, not whether it is above zero: 0 equips a weapon
        // without bullets, and a missing value leaves the slot empty. Weapon ids are the slot plus
        // one.
        if (c.bullets[static_cast<size_t>(slot)]) Equip(slot, slot + 1, *c.bullets[slot]);
    }
    EXPECT_EQ(PlayerProfile::GetFirstSlotWithWeapon(c.currentSlot), c.expected);
    EXPECT_TRUE(log_.Contains("FFFFFFFFFFFFFFF firstAmmoSlot = " + std::to_string(c.expected)));
}

// The search starts after the current slot and comes back to it last. From slot 0 with {unlimited,
// 0, empty, empty} it passes 1, 2 and 3 and ends at 0. If nothing can fire, the current slot wins
// when it holds a weapon, else the first slot that does. With four empty slots the result is
// -1000, which is not the usual -100.
INSTANTIATE_TEST_SUITE_P(
    Slots, NextSlotWithBullets,
    ::testing::Values(
        // The pistol's unlimited -100 in slot 0, a weapon without bullets in slot 1.
        NextSlotCase{"OnlyTheUnlimitedOneCanFire", {kNone, 0, {}, {}}, 0, 0},
        NextSlotCase{"TheNextOneHasBullets", {kNone, 30, {}, {}}, 0, 1},
        NextSlotCase{"AnUnlimitedOneCanFire", {0, {}, kNone, 4}, 0, 2},
        NextSlotCase{"SkipsEmptyAndDrySlots", {0, {}, 0, 7}, 0, 3},
        NextSlotCase{"WrapsAroundToSlot0", {5, {}, {}, 0}, 3, 0},
        NextSlotCase{"TheLastSlotStartsAt0", {0, 9, {}, 0}, 3, 1},
        NextSlotCase{"TheCurrentDrySlotWhenNothingElseFires", {0, 0, 0, 0}, 2, 2},
        NextSlotCase{"FromAnEmptySlotTheFirstWeaponWhenNoneFires", {{}, 0, {}, 0}, 0, 1},
        NextSlotCase{"AllEmptyIsTheSentinel", {{}, {}, {}, {}}, 1, -1000},
        NextSlotCase{"AllEmptyFromTheLastSlot", {{}, {}, {}, {}}, 3, -1000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Inventory, TheNextSlotSearchVisitsEverySlotEndingWithTheCurrentOne) {
    for (int slot = 0; slot < 4; ++slot) Equip(slot, slot + 1, 0);
    PlayerProfile::GetFirstSlotWithWeapon(1);
    std::vector<std::string> visits;
    // rfind with position 0 matches just at the start, so this keeps the one line that the search
    // logs for each slot it visits.
    for (const auto& line : log_.lines())
        if (line.text.rfind("gameData.weaponSlots = ", 0) == 0) visits.push_back(line.text);
    EXPECT_EQ(visits, (std::vector<std::string>{
                          "gameData.weaponSlots = 4 i =2", "gameData.weaponSlots = 4 i =3",
                          "gameData.weaponSlots = 4 i =0", "gameData.weaponSlots = 4 i =1"}));
    // Slot 2 holds weapon 3, because Equip was called with the slot plus one.
    EXPECT_TRUE(log_.Contains(" currentSlot=1  checkSlot_i=2 itId=3 bulletsCount=0"));
}

// A new game has one weapon, in slot 0, which is not enough; the second one makes switching
// possible.
TEST_F(Inventory, TwoEquippedWeaponsAreTheLeastForSwitching) {
    EXPECT_FALSE(PlayerProfile::CheckMinNotEmptyWeaponSlot());
    Equip(1, 2, 10);
    EXPECT_TRUE(PlayerProfile::CheckMinNotEmptyWeaponSlot());
}

// ---- Ammunition --------------------------------------------------------------------------------

namespace {

struct ClipCase {
    const char* name;
    int bullets;
    int clipSize;
    int expectedClips;
    bool logsError;
};

class ClipCount : public Inventory, public ::testing::WithParamInterface<ClipCase> {};

}  // namespace

TEST_P(ClipCount, CountsPartFilledClipsAndStoresTheCount) {
    const ClipCase& c = GetParam();
    Weapon(2).itemId = 2;
    // The clip size is read at the weapon's own upgrade level, so the size is set for step 3 and
    // not for step 0.
    Weapon(2).itemUpLevel = 3;
    Weapon(2).bulletsCount = c.bullets;
    SetClipSize(2, c.clipSize, 3);
    EXPECT_EQ(PlayerProfile::GetAmmoCountItem(2, TYPE_ITEM::WEAPON), c.expectedClips);
    // The count is also written into the record, so asking for it changes saved data.
    EXPECT_EQ(Weapon(2).clipsCount, c.expectedClips);
    EXPECT_EQ(log_.Contains(engine::LogLevel::Error, "counts as 0 clips"), c.logsError);
}

// Division rounds up: 25 / 10 = 2.5 gives 3 clips, and -100 / 12 = -8.33 gives -8, which stays
// negative and so still reads as unlimited. A clip size of 0 or less cannot divide, so it gives 0
// with an error.
INSTANTIATE_TEST_SUITE_P(
    Weapons, ClipCount,
    ::testing::Values(ClipCase{"PartFilledClip", 25, 10, 3, false},
                      ClipCase{"FullClips", 30, 10, 3, false},
                      ClipCase{"NoBullets", 0, 10, 0, false},
                      // The starting pistol: every reader takes a negative count as unlimited.
                      ClipCase{"UnlimitedPistol", -100, 12, -8, false},
                      ClipCase{"ClipOfZero", 25, 0, 0, true},
                      ClipCase{"NegativeClip", 25, -5, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Inventory, AmmunitionOfBoostersDefendersAndOtherKinds) {
    PlayerProfile::gameData->playerBoosters[4].ammoCount = 6;
    PlayerProfile::gameData->playerDefenders[2].ammoCount = 2;
    EXPECT_EQ(PlayerProfile::GetAmmoCountItem(4, TYPE_ITEM::BOOSTER), 6);
    EXPECT_EQ(PlayerProfile::GetAmmoCountItem(2, TYPE_ITEM::DEFENDER), 2);
    EXPECT_EQ(PlayerProfile::GetAmmoCountItem(2, TYPE_ITEM::ENERGY), 0);
    // For a weapon this call returns bullets, where GetAmmoCountItem returns clips; for a booster
    // both return its charges.
    EXPECT_EQ(PlayerProfile::GetAmmoOrBulletsCountWeapon(4, TYPE_ITEM::BOOSTER), 6);
    Weapon(3).bulletsCount = 41;
    EXPECT_EQ(PlayerProfile::GetAmmoOrBulletsCountWeapon(3, TYPE_ITEM::WEAPON), 41);
    EXPECT_EQ(PlayerProfile::GetAmmoOrBulletsCountWeapon(0, TYPE_ITEM::WEAPON), -100);
}

TEST_F(Inventory, APickUpAddsClipsAndTheirBullets) {
    Equip(1, 3, 5);
    Weapon(3).clipsCount = 1;
    Weapon(3).itemUpLevel = 2;
    SetClipSize(3, 30, 2);
    PlayerProfile::AddAmmoItem(3, TYPE_ITEM::WEAPON);
    // Two bonus clips are added to the one there, and 2 * 30 bullets to the 5, which makes 65. The
    // 30 comes from upgrade step 2, the weapon's level; step 0 holds 12 and would give 29.
    EXPECT_EQ(Weapon(3).clipsCount, 3);
    EXPECT_EQ(Weapon(3).bulletsCount, 65);
    EXPECT_TRUE(log_.Contains(
        "BonusSystem: AddAmmoItem playerWeapons[idItem].clipsCount = 3 bulletsCount = "
        "65 ID = 3"));
    PlayerProfile::gameData->playerBoosters[7].itemId = 7;
    PlayerProfile::AddAmmoItem(7, TYPE_ITEM::BOOSTER);
    EXPECT_EQ(PlayerProfile::gameData->playerBoosters[7].ammoCount, 1);
    EXPECT_TRUE(log_.Contains("BonusSystem: AddAmmoItem playerBoosters[idItem] = 1 ID = 7"));
    PlayerProfile::AddAmmoItem(7, TYPE_ITEM::DEFENDER);
    // Defenders take no pick-ups, so the count stays at 0.
    EXPECT_EQ(PlayerProfile::gameData->playerDefenders[7].ammoCount, 0);
}

// A pick-up that cannot count (an item not owned, a clip of no size, a bonus of nothing) adds
// nothing and names the item; a broken count below 0 takes the pick-up from 0.
TEST_F(Inventory, APickUpThatCannotCountAddsNothingAndNamesTheItem) {
    struct Case {
        const char* name;
        TYPE_ITEM kind;
        // Breaks one thing in an otherwise valid setup, so the outcome can be traced to that one
        // cause.
        std::function<void()> arrange;
        int wantCount;  // bullets of weapon 3 or charges of booster 7
        bool warned;
    };
    auto& booster = PlayerProfile::gameData->playerBoosters[7];
    const std::vector<Case> cases = {
        {"a weapon not owned", TYPE_ITEM::WEAPON, [] { Weapon(3).itemId = kNone; }, 5, true},
        {"a clip of 0", TYPE_ITEM::WEAPON, [] { SetClipSize(3, 0); }, 5, true},
        {"a clip below 0", TYPE_ITEM::WEAPON, [] { SetClipSize(3, -4); }, 5, true},
        {"no bonus clips", TYPE_ITEM::WEAPON, [] { PlayerProfile::weaponsBonusClips = 0; }, 5,
         true},
        {"a broken bullet count", TYPE_ITEM::WEAPON, [] { Weapon(3).bulletsCount = -7; }, 24,
         false},
        {"a booster not owned", TYPE_ITEM::BOOSTER, [&] { booster.itemId = kNone; }, 2, true},
        {"no bonus charge", TYPE_ITEM::BOOSTER, [] { PlayerProfile::boostersBonusAmmo = 0; }, 2,
         true},
        {"a broken charge count", TYPE_ITEM::BOOSTER, [&] { booster.ammoCount = -3; }, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setup is repeated for each case, since arrange changes the shared record, catalogue
        // and bonus values. It has to come before arrange, or it would undo the change under test.
        Equip(1, 3, 5);
        SetClipSize(3, 12);
        booster.itemId = 7;
        booster.ammoCount = 2;
        PlayerProfile::weaponsBonusClips = 2;
        PlayerProfile::boostersBonusAmmo = 1;
        c.arrange();
        log_.Clear();
        PlayerProfile::AddAmmoItem(c.kind == TYPE_ITEM::WEAPON ? 3 : 7, c.kind);
        // A bullet count of -7 is taken as 0, so two clips of 12 give 24, and a charge count of -3
        // gives 0 + 1 = 1. In the other cases the starting 5 bullets or 2 charges remain.
        EXPECT_EQ(c.kind == TYPE_ITEM::WEAPON ? Weapon(3).bulletsCount : booster.ammoCount,
                  c.wantCount);
        const std::string named = c.kind == TYPE_ITEM::WEAPON ? "WEAPON 3" : "BOOSTER 7";
        EXPECT_EQ(log_.Contains("PlayerProfile::AddAmmoItem:: " + named), c.warned);
    }
    // The bonus values are static and the last cases changed them, so they are put back.
    PlayerProfile::weaponsBonusClips = 2;
    PlayerProfile::boostersBonusAmmo = 1;
}

TEST_F(Inventory, APickUpLeavesUnlimitedAmmunitionUnlimited) {
    // Both -1 and -100 mean unlimited and must not be added to: -100 plus 24 would be -76, an
    // ordinary broken count that the next pick-up would start from 0.
    for (int unlimited : {-1, -100}) {
        Weapon(3).bulletsCount = unlimited;
        Weapon(3).clipsCount = -1;
        PlayerProfile::AddAmmoItem(3, TYPE_ITEM::WEAPON);
        EXPECT_EQ(Weapon(3).bulletsCount, unlimited);
        EXPECT_EQ(Weapon(3).clipsCount, -1);
    }
}

// ---- Records and equipping ---------------------------------------------------------------------

TEST_F(Inventory, EquippingIntoAFullSlotRemembersTheOldItemAndFreesIt) {
    Equip(1, 2, 10);
    Weapon(3).itemId = 3;
    PlayerProfile::EquipItem(1, 3, TYPE_ITEM::WEAPON);
    EXPECT_EQ(WeaponSlot(1).itemIdSlot, 3);
    EXPECT_EQ(WeaponSlot(1).itemIdSlot_OLD, 2);
    EXPECT_EQ(Weapon(3).slotId, 1);
    EXPECT_EQ(Weapon(2).slotId, kNone);  // two items never claim one slot
    EXPECT_TRUE(log_.Contains("#shopItem_module idSlot=1 idItem=3 typeIt=WEAPON"));

    // -100 only marks the item as not equipped.
    PlayerProfile::EquipItem(kNone, 3, TYPE_ITEM::WEAPON);
    // The slot still names weapon 3 after this call; emptying the slot itself takes a separate
    // store through ItemSlot.
    EXPECT_EQ(Weapon(3).slotId, kNone);
    EXPECT_EQ(WeaponSlot(1).itemIdSlot, 3);
}

TEST_F(Inventory, StoringASlotFreesTheItemItHeld) {
    Equip(1, 2, 10);
    // This is a copy, so clearing it does not touch the record until the next call stores it. The
    // 2 in that call is the id of the item being released, whose slotId then becomes -100.
    SlotItemData cleared = *PlayerProfile::ItemSlot(1, TYPE_ITEM::WEAPON);
    cleared.itemIdSlot = kNone;
    PlayerProfile::ItemSlot(1, cleared, 2, TYPE_ITEM::WEAPON);
    EXPECT_EQ(WeaponSlot(1).itemIdSlot, kNone);
    EXPECT_EQ(Weapon(2).slotId, kNone);
    EXPECT_EQ(PlayerProfile::GetIdWeaponInSlot(1), kNone);
    EXPECT_EQ(PlayerProfile::GetIdWeaponInSlot(0), 0);
}

TEST_F(Inventory, StoringAnItemAppendsItsIdEveryTime) {
    // A copy again, taken because InfoItem with a record argument replaces the stored one as a
    // whole: a field not filled in here would be saved with its old value.
    PlayerWeapon bought = *PlayerProfile::InfoItem<PlayerWeapon>(4, TYPE_ITEM::WEAPON);
    bought.itemId = 4;
    bought.bulletsCount = 24;
    PlayerProfile::InfoItem(4, bought, TYPE_ITEM::WEAPON);
    // Buying ammunition stores the record again: the id is appended once more.
    PlayerProfile::InfoItem(4, bought, TYPE_ITEM::WEAPON);
    // The list of available weapons can hold an id more than once, so its length is not the number
    // of weapons owned.
    EXPECT_EQ(PlayerProfile::weaponsListAvaleble, (std::vector<int>{4, 4}));
    EXPECT_EQ(Weapon(4).bulletsCount, 24);

    PlayerBooster booster;
    booster.itemId = 1;
    booster.ammoCount = 3;
    PlayerProfile::InfoItem(1, booster, TYPE_ITEM::BOOSTER);
    EXPECT_EQ(PlayerProfile::boostersListAvaleble, std::vector<int>{1});
    PlayerDefender defender;
    defender.itemId = 5;
    PlayerProfile::InfoItem(5, defender, TYPE_ITEM::DEFENDER);
    EXPECT_EQ(PlayerProfile::gameData->playerDefenders[5].itemId, 5);
}

TEST_F(Inventory, ReadingAWeaponRefreshesItsClipCount) {
    Weapon(2).bulletsCount = 25;
    SetClipSize(2, 10);
    PlayerWeapon* weapon = PlayerProfile::InfoItem<PlayerWeapon>(2, TYPE_ITEM::WEAPON);
    // The pointer leads into the saved record and not to a copy, so the refreshed count, 25 / 10
    // rounded up to 3, is saved too.
    ASSERT_EQ(weapon, &Weapon(2));
    EXPECT_EQ(weapon->clipsCount, 3);
    // A record can be asked for by a base type, as here; the kind argument alone picks the list. A
    // kind without records gives a null pointer, which callers have to expect.
    EXPECT_EQ(PlayerProfile::InfoItem<PlayerItem>(6, TYPE_ITEM::BOOSTER),
              &PlayerProfile::gameData->playerBoosters[6]);
    EXPECT_EQ(PlayerProfile::InfoItem<PlayerBooster>(6, TYPE_ITEM::DEFENDER),
              &PlayerProfile::gameData->playerDefenders[6]);
    EXPECT_EQ(PlayerProfile::InfoItem<PlayerItem>(0, TYPE_ITEM::CURRENCY_GEM), nullptr);
    EXPECT_EQ(PlayerProfile::GetSomeSlotData<std::vector<SlotWeaponData>>(TYPE_ITEM::WEAPON),
              &PlayerProfile::gameData->weaponSlots);
}

TEST_F(Inventory, TheDebugResetsRestoreTheNewGameItems) {
    // One change in each of the three kinds, so that leaving out any of the three resets would
    // show in the comparison.
    Equip(2, 4, 10);
    PlayerProfile::gameData->playerBoosters[3].itemId = 3;
    PlayerProfile::gameData->defenderSlots[1].itemIdSlot = 6;
    PlayerProfile::ResetWeaponsAndSlots();
    PlayerProfile::ResetBoostersAndSlots();
    PlayerProfile::ResetDefendersAndSlots();
    const PlrProfData fresh;
    // Comparing the records as JSON covers each saved field at once, including any that a reset
    // changed by mistake.
    EXPECT_EQ(platform::ToJson(*PlayerProfile::gameData), platform::ToJson(fresh));
}

// ---- Ids outside the saved lists ---------------------------------------------------------------

TEST_F(Inventory, IdsOutsideTheSavedListsLogAnErrorAndChangeNothing) {
    // A snapshot of the whole record, compared after the calls, so that a write to any field shows
    // and not just one to the field addressed.
    const std::string before = platform::ToJson(*PlayerProfile::gameData);
    const std::vector<std::function<void()>> calls = {
        [] { EXPECT_EQ(PlayerProfile::InfoItem<PlayerWeapon>(6, TYPE_ITEM::WEAPON), nullptr); },
        [] { EXPECT_EQ(PlayerProfile::InfoItem<PlayerItem>(-1, TYPE_ITEM::BOOSTER), nullptr); },
        [] { PlayerProfile::InfoItem(11, PlayerDefender(), TYPE_ITEM::DEFENDER); },
        [] { EXPECT_EQ(PlayerProfile::ItemSlot(4, TYPE_ITEM::WEAPON), nullptr); },
        [] { PlayerProfile::ItemSlot(2, SlotItemData(), -1, TYPE_ITEM::DEFENDER); },
        [] {
            // The slot and the record passed here are valid; the item id 9 is what must be
            // refused, and then the slot may not be stored either.
            PlayerProfile::ItemSlot(0, *PlayerProfile::ItemSlot(0, TYPE_ITEM::WEAPON), 9,
                                    TYPE_ITEM::WEAPON);
        },
        [] { PlayerProfile::EquipItem(7, 1, TYPE_ITEM::WEAPON); },
        [] { PlayerProfile::EquipItem(1, 14, TYPE_ITEM::BOOSTER); },
        [] { EXPECT_EQ(PlayerProfile::GetAmmoCountItem(6, TYPE_ITEM::WEAPON), 0); },
        [] { EXPECT_EQ(PlayerProfile::GetAmmoCountItem(14, TYPE_ITEM::BOOSTER), 0); },
        [] { EXPECT_EQ(PlayerProfile::GetAmmoOrBulletsCountWeapon(-3, TYPE_ITEM::WEAPON), 0); },
        [] { EXPECT_EQ(PlayerProfile::GetIdWeaponInSlot(9), kNone); },
        [] { PlayerProfile::AddAmmoItem(6, TYPE_ITEM::WEAPON); },
        [] { PlayerProfile::ItemCurrentUpgrade(20, 0, TYPE_ITEM::DEFENDER); },
        [] { EXPECT_EQ(PlayerProfile::ItemCurrentUpgrade(20, TYPE_ITEM::WEAPON), 0); },
        [] { PlayerProfile::killedZombieList_Add(49); },
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        // Cleared before each call, so an error from an earlier call cannot stand in for a missing
        // one.
        log_.Clear();
        calls[i]();
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "is outside its saved list")) << i;
    }
    EXPECT_EQ(platform::ToJson(*PlayerProfile::gameData), before);
    // The refused stores must not have added an id to this list, which the JSON comparison does
    // not show.
    EXPECT_TRUE(PlayerProfile::weaponsListAvaleble.empty());
}

// An id can be valid in the save and yet unknown to the catalogue. With two weapons left, weapon 3
// has no entry at all, and weapon 1 has an entry but no step 9. Both count 0 clips and log an
// error that names the step, and the 30 bullets do not matter.
TEST_F(Inventory, AWeaponMissingFromTheCatalogueCountsNoClips) {
    PlayerProfile::weaponsList.resize(2);
    Weapon(3).bulletsCount = 30;
    EXPECT_EQ(PlayerProfile::GetAmmoCountItem(3, TYPE_ITEM::WEAPON), 0);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "has no upgrade step 0"));
    Weapon(1).itemUpLevel = 9;
    EXPECT_EQ(PlayerProfile::GetAmmoCountItem(1, TYPE_ITEM::WEAPON), 0);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "has no upgrade step 9"));
}
