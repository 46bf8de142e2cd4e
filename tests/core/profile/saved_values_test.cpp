/*
 * Checks which changes to the player profile request a save, and what its getters and setters
 * return, log and store. A request is recognised by one log line, counted before and after the
 * change. The fixture brings a game world past its first level and then clears the log capture, so
 * lines from that start-up don't count. The profile is reached through static members, so the
 * running-save flag is reset before a change is judged. One test also runs frames until the save
 * file is written and reads it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "profile_test_support.h"

using lastwall::PlayerProfile;
using lastwall::PlrProfData;
using lastwall::TYPE_ITEM;

namespace {

// The text stops at the equals sign, so a start counts with either value of the delayed flag.
constexpr const char* kSaveStarted = "PlayerProfile::SaveJsonCoroutine:: isDelayedSaving=";

class SavedValues : public ::testing::Test {
protected:
    void SetUp() override {
        world_.StartPastFirstLevel();
        log_.Clear();
    }

    // Whether `change` requests a save: the request starts a save routine at once.
    bool RequestsASave(const std::function<void()>& change) {
        // Clears what an earlier change in the same test may have left set, so that each change is
        // judged as if no save were under way.
        PlayerProfile::saveCoroutine = false;
        const int before = log_.Count(kSaveStarted);
        change();
        return log_.Count(kSaveStarted) > before;
    }

    lastwall::testing::ProfileWorld world_;
    // Declared after world_, so it is built second and destroyed first.
    engine::LogCapture log_;
};

}  // namespace

TEST_F(SavedValues, SettersOfSavedValuesRequestASave) {
    const std::vector<std::pair<const char*, std::function<void()>>> setters = {
        {"RoomsLevelPass", [] { PlayerProfile::RoomsLevelPass(2); }},
        {"CountRewardAd_Double", [] { PlayerProfile::CountRewardAd_Double(1); }},
        {"isMusic", [] { PlayerProfile::isMusic(false); }},
        {"IsControlByJoystick", [] { PlayerProfile::IsControlByJoystick(true); }},
        {"VersionRemoteSettings", [] { PlayerProfile::VersionRemoteSettings("Default"); }},
        {"СountShowHelpRoomWin", [] { PlayerProfile::СountShowHelpRoomWin(2); }},
        {"CurrentTutorial", [] { PlayerProfile::CurrentTutorial(3); }},
        {"setLocale", [] { PlayerProfile::setLocale(1); }},
        {"GameData_abTests", [] { PlayerProfile::GameData_abTests({"levelsCorrectParamsB"}); }},
        {"LevelStar", [] { PlayerProfile::LevelStar(5, 2); }},
        {"ItemCurrentUpgrade", [] { PlayerProfile::ItemCurrentUpgrade(0, 0, TYPE_ITEM::NONE); }},
        {"EquipItem", [] { PlayerProfile::EquipItem(1, 2, TYPE_ITEM::ENERGY); }},
    };
    // The name goes into the failure message, since every setter runs through the same line.
    for (const auto& [name, setter] : setters) EXPECT_TRUE(RequestsASave(setter)) << name;
    EXPECT_EQ(PlayerProfile::gameData->versionRemoteSettings, "Default");
    // The first letter of this name is a Cyrillic one, so the name typed with a Latin C is a
    // different identifier.
    EXPECT_EQ(PlayerProfile::СountShowHelpRoomWin(), 2);
}

TEST_F(SavedValues, PerRunValuesAndStatisticsDoNotRequestASave) {
    EXPECT_FALSE(RequestsASave([] { PlayerProfile::IsDelayedSaving(false); }));
    EXPECT_FALSE(RequestsASave([] { PlayerProfile::killedZombieList_Add(4); }));
    PlayerProfile::gameData->playerWeapons[2].itemId = 2;
    PlayerProfile::weaponsList[2].UpgradeSteps[0].clipSize = 30;
    EXPECT_FALSE(RequestsASave([] { PlayerProfile::AddAmmoItem(2, TYPE_ITEM::WEAPON); }));
    // The value passed is the index and the entry is a count: one call with 4 makes entry 4 equal
    // to 1.
    EXPECT_EQ(PlayerProfile::gameData->killedZombieList[4], 1);
    // The statistics reach the file with the next save something else requests.
    PlayerProfile::saveCoroutine = false;
    PlayerProfile::SaveResult();
    // The save runs as a routine over several frames, so the file is read only after these have
    // passed.
    world_.runtime().RunFrames(130);
    const std::string text = lastwall::testing::ReadText(world_.saveFile());
    PlrProfData saved;
    // Only the first line of the file is parsed as the profile. Without a line break find returns
    // npos and substr takes the whole text. A failed parse stops the test before default values
    // are compared.
    ASSERT_TRUE(platform::FromJson(text.substr(0, text.find('\n')), saved));
    EXPECT_EQ(saved.killedZombieList[4], 1);
    EXPECT_EQ(saved.playerWeapons[2].bulletsCount, 60);
}

TEST_F(SavedValues, TutorialValuesLogTheirReadsAndWrites) {
    PlayerProfile::CurrentDialogueId_inLevel(4);
    EXPECT_EQ(PlayerProfile::CurrentDialogueId_inLevel(), 4);
    PlayerProfile::CurrentDialogueId_inTutorial(2);
    // Writing the dialogue of the tutorial leaves the current tutorial alone: it was not set in
    // this test and reads -100.
    EXPECT_EQ(PlayerProfile::CurrentTutorial(), -100);
    // Reads carry GET before the name, so a read's line cannot satisfy the check for a write.
    EXPECT_TRUE(log_.Contains("PlayerProfile::Tutorial:: CurrentDialogueId_inLevel=4"));
    EXPECT_TRUE(log_.Contains("PlayerProfile::Tutorial:: GET CurrentDialogueId_inLevel=4"));
    EXPECT_TRUE(log_.Contains("PlayerProfile::Tutorial:: CurrentDialogueId_inTutorial=2"));
    EXPECT_TRUE(log_.Contains("PlayerProfile::Tutorial:: GET CurrentTutorial=-100"));
}

TEST_F(SavedValues, ACoinChangeIsAnnouncedBeforeItIsStored) {
    PlayerProfile::gameData->Coins = 10;
    std::vector<std::vector<int>> seen;
    // The listener reads the stored coins while it is being called. The third number is therefore
    // the old 10 if the announcement comes first, and would be 25 if the value were stored first.
    PlayerProfile::OnChangeCoins.Add([&seen](int startValue, int finalValue) {
        seen.push_back({startValue, finalValue, PlayerProfile::SavedCoins()});
    });
    EXPECT_TRUE(RequestsASave([] { PlayerProfile::SavedCoins(25); }));
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{10, 25, 10}}));
    EXPECT_EQ(PlayerProfile::SavedCoins(), 25);
    EXPECT_TRUE(PlayerProfile::isEarnCoin());
    EXPECT_TRUE(log_.Contains("SavedCoins old gameData.Coins=10"));
    EXPECT_TRUE(log_.Contains("SavedCoins new value=25"));

    // No clamping, and gems work the same way.
    PlayerProfile::SavedGems(-3);
    EXPECT_EQ(PlayerProfile::SavedGems(), -3);
    EXPECT_TRUE(log_.Contains("SavedGems old gameData.Gems=0"));
    EXPECT_TRUE(log_.Contains("SavedGems new value=-3"));
}

TEST_F(SavedValues, StarsAndAttemptsAddUpPerLevel) {
    EXPECT_EQ(PlayerProfile::LevelStar(5), 0);
    PlayerProfile::LevelStar(5, 2);
    // A write adds to the stars already there: 2 and then 1 give 3.
    PlayerProfile::LevelStar(5, 1);
    EXPECT_EQ(PlayerProfile::LevelStar(5), 3);
    EXPECT_EQ(PlayerProfile::LevelStar(101), 0);

    // Beyond the list the value is appended at its end.
    PlayerProfile::LevelNumberOfAttempts(101, 1);
    // Levels count from 1, so level 101 takes index 100 and the list grows to 101 entries.
    EXPECT_EQ(PlayerProfile::gameData->LevelNumberOfAttempts.size(), 101u);
    EXPECT_EQ(PlayerProfile::LevelNumberOfAttempts(101), 1);
    EXPECT_TRUE(log_.Contains("LevelNumberOfAttempts::level=101"));

    // Level 0 has no entry: the write logs an error and a later read gives 0.
    PlayerProfile::LevelStar(0, 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "level 0 does not exist"));
    EXPECT_EQ(PlayerProfile::LevelStar(0), 0);
}

TEST_F(SavedValues, UpgradeLevelsOfItems) {
    PlayerProfile::ItemCurrentUpgrade(3, 0, TYPE_ITEM::BOOSTER);
    // The same call twice gives 2, so a call raises the level by one instead of setting it. Levels
    // are kept per type: id 3 as a weapon stays at 0.
    PlayerProfile::ItemCurrentUpgrade(3, 0, TYPE_ITEM::BOOSTER);
    EXPECT_EQ(PlayerProfile::ItemCurrentUpgrade(3, TYPE_ITEM::BOOSTER), 2);
    EXPECT_TRUE(log_.Contains("ItemCurrentUpgrade idItem=3 TYPE_ITEM=BOOSTER return_param=2"));
    EXPECT_EQ(PlayerProfile::ItemCurrentUpgrade(3, TYPE_ITEM::WEAPON), 0);
    EXPECT_EQ(PlayerProfile::ItemCurrentUpgrade(3, TYPE_ITEM::RoomKey), 0);
}

TEST_F(SavedValues, LevelChecks) {
    PlayerProfile::gameData->LevelReached = 3;
    // The answer includes the level passed last while the log line compares strictly.
    EXPECT_TRUE(PlayerProfile::CheckCurrentLevelAlready(3));
    EXPECT_TRUE(log_.Contains("CheckCurrentLevelAlready::3 > is False checkLevel=3"));
    PlayerProfile::gameData->LevelReached = 2;
    EXPECT_FALSE(PlayerProfile::CheckCurrentLevelAlready(3));

    PlayerProfile::gameData->LevelReached = 3;
    PlayerProfile::gameData->Coins = 99;
    // The pistol check needs 100 coins at level 3: 99 is too few, 100 is enough, and at level 4
    // the same 100 no longer pass.
    EXPECT_FALSE(PlayerProfile::CheckUpgradePistol());
    PlayerProfile::gameData->Coins = 100;
    EXPECT_TRUE(PlayerProfile::CheckUpgradePistol());
    PlayerProfile::gameData->LevelReached = 4;
    EXPECT_FALSE(PlayerProfile::CheckUpgradePistol());
}
