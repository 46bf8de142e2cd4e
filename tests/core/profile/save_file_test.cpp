/*
 * Checks how PlrProfSaveManager writes gameData.json, reads it back and falls back to a given
 * record when the file is missing, damaged or unreadable. The fixture owns a temporary folder, a
 * runtime whose data folder it is, and a log capture, and resets the profile's statics around each
 * test because the manager works through them. Tests either lay down a file's bytes themselves and
 * load it, or save a record and compare the bytes. The log tells apart paths that return the same
 * record, such as a missing file and an unreadable one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/profile/plr_prof_save_manager.h"
#include "profile_test_support.h"

using lastwall::PlayerProfile;
using lastwall::PlrProfData;
using lastwall::PlrProfSaveManager;
using lastwall::testing::ReadText;
using lastwall::testing::SaveFileText;
using lastwall::testing::WriteText;

namespace {

class SaveFile : public ::testing::Test {
protected:
    void SetUp() override { lastwall::testing::ResetProfileStatics(); }
    // Undoes what a test leaves in the statics, such as isEncriptHash turned off or a file kept
    // from being overwritten, before the next test in the process.
    void TearDown() override { lastwall::testing::ResetProfileStatics(); }

    std::filesystem::path file() const { return dir_ / "gameData.json"; }

    // A saved profile told apart from a new game by its coins and levels.
    static std::string PlayedLine1() {
        PlrProfData played;
        played.Coins = 1234;
        played.LevelReached = 7;
        played.playerWeapons[2].itemId = 2;
        return platform::ToJson(played);
    }

    lastwall::testing::TempDir dir_;
    // Declared after dir_ because its initializer reads the folder's path; members are destroyed
    // in reverse, so the runtime goes before the folder.
    engine::Runtime runtime_{{.dataDir = dir_.str()}};
    engine::LogCapture log_;
};

}  // namespace

TEST_F(SaveFile, AFileMadeFromTheFormatLoads) {
    // Built without the manager's own writer, so a mistake shared by its writer and reader would
    // still show.
    WriteText(file(), SaveFileText(PlayedLine1()));
    const PlrProfData loaded = PlrProfSaveManager::LoadJsonData(PlrProfData());
    EXPECT_TRUE(log_.Contains("LoadJsonData::File.Exists " + file().string()));
    EXPECT_TRUE(log_.Contains("LoadJsonData::File is shifred"));
    EXPECT_TRUE(log_.Contains("LoadJsonData::Hashes is ravny"));
    EXPECT_EQ(loaded.Coins, 1234);
    EXPECT_EQ(loaded.LevelReached, 7);
    EXPECT_EQ(loaded.playerWeapons[2].itemId, 2);
    EXPECT_EQ(PlrProfSaveManager::path, file().string());
}

TEST_F(SaveFile, OurWriteFollowsTheFormatToTheByte) {
    PlrProfData played;
    played.Coins = 55;
    played.playerName = "Игрок";  // UTF-8 text stays UTF-8
    ASSERT_TRUE(PlrProfSaveManager::SaveJsonData(played));
    const std::string text = ReadText(file());
    EXPECT_EQ(text, SaveFileText(platform::ToJson(played)));
    const size_t lineFeed = text.find('\n');
    ASSERT_NE(lineFeed, std::string::npos);
    // The 32 hex digits of the digest are padded to 48 bytes, since a full block gains another 16,
    // and 48 bytes make 64 Base64 characters.
    EXPECT_EQ(text.size() - lineFeed - 1, 64u);  // line 2, no final line feed
    // ReadText opens the file in binary mode, so a carriage return would be seen here; a file with
    // one before the line feed is rejected on loading.
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
    EXPECT_EQ(PlrProfSaveManager::LoadJsonData(PlrProfData()).playerName, "Игрок");
}

namespace {

struct RejectedCase {
    const char* name;
    std::string (*text)(const std::string& line1);
};

// SaveFile already derives from Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class RejectedSave : public SaveFile, public ::testing::WithParamInterface<RejectedCase> {};

}  // namespace

TEST_P(RejectedSave, GivesTheNewGameAndLeavesTheFileInPlace) {
    const std::string text = GetParam().text(PlayedLine1());
    WriteText(file(), text);
    PlrProfData fallback;
    // The name marks the record passed in, so the check below tells it from a freshly made one.
    fallback.playerName = "fallback";
    const PlrProfData loaded = PlrProfSaveManager::LoadJsonData(fallback);
    EXPECT_EQ(loaded.playerName, "fallback");
    EXPECT_EQ(loaded.Coins, 0);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                              "LoadJsonData::Data integrity check failed. Hashes do not match."));
    EXPECT_FALSE(log_.Contains("Hashes is ravny"));
    EXPECT_EQ(ReadText(file()), text);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RejectedSave,
    ::testing::Values(
        RejectedCase{"OneCharacterOfLine1Changed",
                     [](const std::string& line1) {
                         std::string text = SaveFileText(line1);
                         text[text.find("1234")] = '9';
                         return text;
                     }},
        RejectedCase{"Line1Only", [](const std::string& line1) { return line1; }},
        RejectedCase{"Line1AndALineFeed", [](const std::string& line1) { return line1 + "\n"; }},
        RejectedCase{"Line2NotBase64",
                     [](const std::string& line1) { return line1 + "\n#not base64#"; }},
        RejectedCase{"Line2OfAnotherKey",
                     [](const std::string& line1) {
                         return line1 + "\n" +
                                platform::AesEncryptToBase64(platform::Md5Hex(line1),
                                                             "0123456789abcdef0123456789abcdef",
                                                             platform::BuildIV());
                     }},
        RejectedCase{"CarriageReturnBeforeTheLineFeed",
                     [](const std::string& line1) {
                         std::string text = SaveFileText(line1);
                         text.insert(text.find('\n'), "\r");
                         return text;
                     }},
        RejectedCase{"Empty", [](const std::string&) { return std::string(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFile, AMissingFileGivesTheDefault) {
    PlrProfData fallback;
    fallback.Gems = 3;
    EXPECT_EQ(PlrProfSaveManager::LoadJsonData(fallback).Gems, 3);
    EXPECT_TRUE(log_.Contains("LoadJsonData::File.IsNotExists " + file().string()));
    // Loading alone does not create the file.
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(SaveFile, ASaveThatCannotBeReadGivesTheNewGameAndNoWriteReplacesIt) {
    // A folder of the file's name: it exists, but reading it fails (also for root).
    WriteText(file() / "progress", "the player's progress");
    PlrProfData fallback;
    fallback.Gems = 3;
    EXPECT_EQ(PlrProfSaveManager::LoadJsonData(fallback).Gems, 3);
    EXPECT_TRUE(log_.Contains(
        engine::LogLevel::Error,
        "LoadJsonData::The save file " + file().string() + " cannot be read: Is a directory"));
    // Taking an unreadable save for a missing one would let a new game be written over the
    // player's progress.
    EXPECT_FALSE(log_.Contains("File.IsNotExists"));

    PlrProfData played;
    played.Coins = 10;
    EXPECT_FALSE(PlrProfSaveManager::SaveJsonData(played));
    // Saved twice to show that the refusal lasts beyond the first attempt.
    EXPECT_FALSE(PlrProfSaveManager::SaveJsonData(played));
    EXPECT_EQ(log_.Count("the profile was not saved: " + file().string() +
                         " could not be read when the game started"),
              2);
    EXPECT_EQ(ReadText(file() / "progress"), "the player's progress");
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
}

TEST_F(SaveFile, ACheckedRecordWithMissingOrShortListsIsFilledUp) {
    // An older save: no booster slots at all, one weapon slot, no kill statistics.
    const std::string line1 =
        R"({"Coins":40,"LevelReached":2,"weaponSlots":[{"enableSlot":true,"itemIdSlot":3}],)"
        R"("killedZombieList":[],"LevelStars":[1,2]})";
    WriteText(file(), SaveFileText(line1));
    const PlrProfData loaded = PlrProfSaveManager::LoadJsonData(PlrProfData());
    EXPECT_EQ(loaded.Coins, 40);
    ASSERT_EQ(loaded.weaponSlots.size(), 4u);
    // The slot in the file keeps its item 3, the field it lacks takes its default of -100, and the
    // slots after it come from the new-game list.
    EXPECT_EQ(loaded.weaponSlots[0].itemIdSlot, 3);
    EXPECT_EQ(loaded.weaponSlots[0].itemIdSlot_OLD, -100);
    EXPECT_EQ(loaded.weaponSlots[2].priceSlotOnlook, 4999);
    EXPECT_EQ(loaded.boosterSlots.size(), 4u);
    EXPECT_EQ(loaded.defenderSlots.size(), 2u);
    EXPECT_EQ(loaded.killedZombieList.size(), 49u);
    EXPECT_EQ(loaded.playerWeapons.size(), 6u);              // absent: the new-game list
    EXPECT_EQ(loaded.LevelStars, (std::vector<int>{1, 2}));  // filled up by the first frame
}

TEST_F(SaveFile, ACheckedTextThatIsNoRecordGivesTheDefaultWithAnError) {
    // The digest matches, so the integrity check passes and the failure comes from reading an
    // array as a record.
    WriteText(file(), SaveFileText("[1,2,3]"));
    PlrProfData fallback;
    fallback.Gems = 8;
    EXPECT_EQ(PlrProfSaveManager::LoadJsonData(fallback).Gems, 8);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "The saved profile cannot be read"));
}

TEST_F(SaveFile, WithoutTheIntegrityLineTheFileIsOneLineReadUnchecked) {
    PlayerProfile::isEncriptHash = false;
    PlrProfData played;
    played.Gems = 77;
    ASSERT_TRUE(PlrProfSaveManager::SaveJsonData(played));
    EXPECT_EQ(ReadText(file()), platform::ToJson(played));
    EXPECT_EQ(PlrProfSaveManager::LoadJsonData(PlrProfData()).Gems, 77);
    EXPECT_TRUE(log_.Contains("LoadJsonData::File dont have shifr"));
}

TEST_F(SaveFile, AFailedWriteLeavesTheOldFileWhole) {
    PlrProfData first;
    first.Coins = 1;
    ASSERT_TRUE(PlrProfSaveManager::SaveJsonData(first));
    const std::string before = ReadText(file());
    // The temporary file cannot be created where a folder of its name stands.
    std::filesystem::create_directory(file().string() + ".tmp");
    PlrProfData second;
    second.Coins = 2;
    EXPECT_FALSE(PlrProfSaveManager::SaveJsonData(second));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "the profile was not saved"));
    // The new text goes to the temporary file first, so a failure there comes before the old save
    // is touched.
    EXPECT_EQ(ReadText(file()), before);
}

TEST_F(SaveFile, TheLegacyStoreReadsAPreferenceKey) {
    // With no such key stored, Load gives a record with 0 coins.
    EXPECT_EQ(PlrProfSaveManager::Load("mainSave").Coins, 0);
    PlrProfData played;
    played.Coins = 9;
    engine::Prefs::SetString("mainSave", platform::ToJson(played));
    EXPECT_EQ(PlrProfSaveManager::Load("mainSave").Coins, 9);
}
