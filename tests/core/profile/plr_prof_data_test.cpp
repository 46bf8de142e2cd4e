/*
 * Checks the save record PlrProfData by itself: the JSON it turns into, the values of a new
 * record, and what a reset and the padding of short lists do to it. The tests work on records in
 * memory, change a few fields or statics, call one operation and compare the result with fixed
 * values. Construction and the level resets depend on profile statics, namely the locale hook and
 * the level count, so the fixture restores those around each test. A test that changes a static
 * must do so before the call that reads it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile_test_support.h"

using lastwall::LOCALE_LIST;
using lastwall::PlayerProfile;
using lastwall::PlrProfData;
using lastwall::PlrRemoteSettings;

namespace {

class SavedRecord : public ::testing::Test {
protected:
    // Runs before the test as well as after it, so a test does not depend on statics left behind
    // by other code in the same binary.
    void SetUp() override { lastwall::testing::ResetProfileStatics(); }
    // Two tests below replace newGameLocale and countAllLevels. Without this, a later test could
    // build records in Russian or with 120 levels.
    void TearDown() override { lastwall::testing::ResetProfileStatics(); }
};

}  // namespace

// The field order is part of the save file's format.
TEST_F(SavedRecord, JsonListsTheFieldsInTheirSavedOrder) {
    const platform::Json json = platform::ToJsonValue(PlrProfData());
    std::vector<std::string> keys;
    // Collects the keys as they come, without sorting, so that the comparison below sees their
    // order.
    for (const auto& item : json.items()) keys.push_back(item.key());
    const std::vector<std::string> expected = {"debugVersion",
                                               "debugManualSpawn",
                                               "debugButtonsFinishLevel",
                                               "debugButtonSpendEnergy",
                                               "onDeviceVersion",
                                               "upgradeVersion",
                                               "isSound",
                                               "isMusic",
                                               "setLocale",
                                               "abTests",
                                               "firstStartMode",
                                               "isNotNewGame",
                                               "userAge",
                                               "userAgeSet",
                                               "LevelReached",
                                               "CurrentLevelPlay",
                                               "CurrentLevelTryCount",
                                               "AllLevelsTryCount",
                                               "CurrentLevelBuyContinue",
                                               "LevelBeforeDialog",
                                               "CurrentDialogueId_inLevel",
                                               "CurrentTutorial",
                                               "CurrentDialogueId_inTutorial",
                                               "isEarnCoin",
                                               "CountRewardAd_Double",
                                               "CountRewardAd_AddCoins",
                                               "CountRewardAd_AddEnergy",
                                               "CountRewardAd_Continue",
                                               "CountRewardAd_SkipRoomLevel",
                                               "CountBuyContinue",
                                               "lastDayShowNativeAd1",
                                               "lastDayShowNativeAd2",
                                               "lastDayShowNativeAd3",
                                               "Coins",
                                               "Gems",
                                               "LevelStars",
                                               "LevelNumberOfAttempts",
                                               "RemoveAds",
                                               "isControlByJoystick",
                                               "countShowHelpRoomWin",
                                               "RoomsLevelReached",
                                               "versionGame",
                                               "versionRemoteSettings",
                                               "deviceGame",
                                               "isResetTutorialEnergy",
                                               "ChoiseLevels",
                                               "ItemDoubleArrow",
                                               "ItemTripleArrow",
                                               "ItemPoison",
                                               "ItemFreeze",
                                               "idPlayer",
                                               "avalableWeaponSlot",
                                               "playerName",
                                               "localeLanguage",
                                               "gameLanguage",
                                               "killedZombieList",
                                               "weaponSlots",
                                               "playerWeapons",
                                               "boosterSlots",
                                               "playerBoosters",
                                               "defenderSlots",
                                               "playerDefenders"};
    // Comparing whole vectors catches a moved, renamed, added or dropped field. The keys are
    // matched letter by letter, so tidying a spelling such as "avalableWeaponSlot" in the record
    // would fail here.
    EXPECT_EQ(keys, expected);
    // Nested records are compared as dumped text, which fixes their key order and values in one
    // step. Slot 2 is the first closed one, so it shows a price and enableSlot false together.
    EXPECT_EQ(json["weaponSlots"][2].dump(),
              R"({"enableSlot":false,"itemIdSlot":-100,"itemIdSlot_OLD":-100,)"
              R"("priceSlotOnlook":4999,"stateSlot":0})");
    // Weapon 0 is the one a new player owns. Its clipsCount and bulletsCount are both -100,
    // whereas the five unowned weapons have a bulletsCount of 0.
    EXPECT_EQ(json["playerWeapons"][0].dump(),
              R"({"itemId":0,"itemUpLevel":0,"slotId":0,"isNew":false,"clipsCount":-100,)"
              R"("bulletsCount":-100})");
    // Booster 3 shows the unowned form: itemId and slotId are -100 and the remaining numbers are
    // 0.
    EXPECT_EQ(json["playerBoosters"][3].dump(),
              R"({"itemId":-100,"itemUpLevel":0,"slotId":-100,"isNew":false,"countBuyed":0,)"
              R"("ammoCount":0,"ammoCountMax":0,"damage":0,"damageRate":0,"damagePerTime":0,)"
              R"("duration":0})");
}

// In this record -100 stands for "no item" in item and slot ids, because 0 is a real id: weapon 0
// in slot 0. Code that tests an id for zero would take the starting weapon for an empty entry.
TEST_F(SavedRecord, ANewRecordIsTheNewGameProfile) {
    const PlrProfData data;
    EXPECT_EQ(data.userAge, 14);
    EXPECT_TRUE(data.isSound && data.isMusic && data.firstStartMode && data.debugVersion);
    EXPECT_EQ(data.CurrentTutorial, -100);
    EXPECT_EQ(data.CurrentDialogueId_inTutorial, -100);
    // These two fields start at -1, unlike the tutorial fields above, which start at -100. The two
    // markers are not interchangeable.
    EXPECT_EQ(data.CurrentDialogueId_inLevel, -1);
    EXPECT_EQ(data.LevelBeforeDialog, -1);
    // The per-level lists hold one zero for each of the 100 levels that the restored statics give.
    EXPECT_EQ(data.LevelStars, std::vector<int>(100, 0));
    EXPECT_EQ(data.LevelNumberOfAttempts, std::vector<int>(100, 0));
    EXPECT_EQ(data.killedZombieList, std::vector<int>(49, 0));
    EXPECT_EQ(data.avalableWeaponSlot, 2);

    // A size mismatch has to end the test here, since the loop below indexes up to 5 and reading
    // past the end of a vector is undefined.
    ASSERT_EQ(data.playerWeapons.size(), 6u);
    // Starts at 1 because weapon 0 is owned and has other values.
    for (size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(data.playerWeapons[i].itemId, -100);
        EXPECT_EQ(data.playerWeapons[i].slotId, -100);
        EXPECT_EQ(data.playerWeapons[i].bulletsCount, 0);
    }
    EXPECT_EQ(data.playerBoosters.size(), 14u);
    EXPECT_EQ(data.playerDefenders.size(), 11u);
    for (const auto& defender : data.playerDefenders) EXPECT_EQ(defender.itemId, -100);

    // Both lists are read by slot index: slots 0 and 1 are open and cost 0, slot 2 is closed at
    // 4999 and slot 3 is closed at 9999.
    const std::vector<int> prices = {0, 0, 4999, 9999};
    const std::vector<bool> open = {true, true, false, false};
    ASSERT_EQ(data.weaponSlots.size(), 4u);
    ASSERT_EQ(data.boosterSlots.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(data.weaponSlots[i].priceSlotOnlook, prices[i]);
        EXPECT_EQ(data.weaponSlots[i].enableSlot, open[i]);
        // The starting weapon already sits in slot 0, so only that weapon slot holds an id.
        // Booster slots have no such exception and are all empty.
        EXPECT_EQ(data.weaponSlots[i].itemIdSlot, i == 0 ? 0 : -100);
        EXPECT_EQ(data.boosterSlots[i].priceSlotOnlook, prices[i]);
        EXPECT_EQ(data.boosterSlots[i].itemIdSlot, -100);
        EXPECT_EQ(data.boosterSlots[i].itemIdSlot_OLD, -100);
    }
    ASSERT_EQ(data.defenderSlots.size(), 2u);
    EXPECT_TRUE(data.defenderSlots[1].enableSlot);
    EXPECT_EQ(data.defenderSlots[1].itemIdSlot, -100);
}

// The hook is read while a record is being built. The first record gets the default en_us, and the
// one built after the hook is replaced gets ru. The hook returns an int, hence the cast from the
// enum.
TEST_F(SavedRecord, ANewGameStartsInTheLanguageTheLocaleCheckGives) {
    EXPECT_EQ(PlrProfData().setLocale, LOCALE_LIST::en_us);
    PlayerProfile::newGameLocale = [] { return static_cast<int>(LOCALE_LIST::ru); };
    EXPECT_EQ(PlrProfData().setLocale, LOCALE_LIST::ru);
}

TEST_F(SavedRecord, LevelListsAreSizedByTheLevelCountAtTheTimeOfTheReset) {
    PlrProfData data;
    // The count is raised after the record was built with 100 levels, so a size of 120 can come
    // only from the two reset calls, not from the constructor.
    PlrRemoteSettings::countAllLevels = 120;
    data.ResetLevelStars();
    data.ResetLevelAttempts();
    EXPECT_EQ(data.LevelStars.size(), 120u);
    EXPECT_EQ(data.LevelNumberOfAttempts.size(), 120u);
}

// The seven kept values are the two tutorial fields, the try count, the buy-continue count, the
// device version and the two debug button flags. They are set away from their starting values
// where those are known, such as 5 against -100, so that a field being reset would show.
TEST_F(SavedRecord, AResetKeepsSevenOfThePlayersValues) {
    PlrProfData data;
    data.CurrentTutorial = 5;
    data.CurrentDialogueId_inTutorial = 3;
    data.CurrentLevelTryCount = 4;
    data.CurrentLevelBuyContinue = 2;
    data.onDeviceVersion = "1.0.70";
    data.debugButtonsFinishLevel = data.debugButtonSpendEnergy = true;
    data.Coins = 900;
    data.LevelReached = 12;
    // Changes inside nested lists show that the reset rebuilds these entries too, not just the
    // plain numbers: weapon 3 must lose its id and slot 2 must close again.
    data.playerWeapons[3].itemId = 3;
    data.weaponSlots[2].enableSlot = true;

    data.PlrProfReset();

    EXPECT_EQ(data.CurrentTutorial, 5);
    EXPECT_EQ(data.CurrentDialogueId_inTutorial, 3);
    EXPECT_EQ(data.CurrentLevelTryCount, 4);
    EXPECT_EQ(data.CurrentLevelBuyContinue, 2);
    EXPECT_EQ(data.onDeviceVersion, "1.0.70");
    EXPECT_TRUE(data.debugButtonsFinishLevel && data.debugButtonSpendEnergy);
    EXPECT_EQ(data.Coins, 0);
    EXPECT_EQ(data.LevelReached, 0);
    EXPECT_EQ(data.playerWeapons[3].itemId, -100);
    EXPECT_FALSE(data.weaponSlots[2].enableSlot);
}

// Covers lists cut to one entry and a list with none. Padding works by position: a missing entry i
// takes the values that entry i has in a new game, and entries already present are left alone.
TEST_F(SavedRecord, ShortSlotListsGainTheMissingNewGameSlots) {
    PlrProfData data;
    data.weaponSlots.resize(1);
    // Id 4 differs from the new-game value 0 in this slot, so overwriting it during padding would
    // be noticed.
    data.weaponSlots[0].itemIdSlot = 4;
    data.boosterSlots.clear();
    data.defenderSlots.resize(1);
    data.killedZombieList = {3};

    data.PadShortLists();

    ASSERT_EQ(data.weaponSlots.size(), 4u);
    EXPECT_EQ(data.weaponSlots[0].itemIdSlot, 4);  // what was saved stays
    EXPECT_EQ(data.weaponSlots[1].itemIdSlot, -100);
    // Slot 1 comes back open and empty, as in a new game. A copy of slot 0 would have brought item
    // 4 with it.
    EXPECT_TRUE(data.weaponSlots[1].enableSlot);
    // Slot 3 must get its own price, 9999, and not the 4999 of slot 2.
    EXPECT_EQ(data.weaponSlots[3].priceSlotOnlook, 9999);
    EXPECT_EQ(data.boosterSlots.size(), 4u);
    EXPECT_EQ(data.boosterSlots[2].priceSlotOnlook, 4999);
    EXPECT_EQ(data.defenderSlots.size(), 2u);
    // One saved entry grows to 49. The 3 stays at index 0 because new entries go after the saved
    // ones.
    ASSERT_EQ(data.killedZombieList.size(), 49u);
    EXPECT_EQ(data.killedZombieList[0], 3);
}
