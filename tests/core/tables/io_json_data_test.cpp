/*
 * Checks how numbered records travel between typed structs and resource files. A store joins
 * folder, stem, number and an optional second part into a name, and the stem decides whether the
 * text is encrypted or plain JSON. Reading loads the text, decrypts it if the stem asks for that
 * and parses it; a failing step gives an empty optional and a log line. The fixture creates the
 * stores inside a scene first, because the tests reach them through their static Instance.
 */
#include "core/tables/io_json_data.h"

#include <gtest/gtest.h>

#include "core/tables/io_json_stores.h"
#include "core/tables/save_level_2_cvs.h"
#include "core/tables/scratch_runtime.h"
#include "core/tables/table_cipher.h"
#include "core/tables/weapon_data.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace lastwall {
namespace {

using testing::DecryptWithOpenSsl;
using testing::ScratchRuntime;

// A store of the dialogue kind, built the way every kind is, to check the naming rules.
class DialogueStore : public SingleInstanceStore<DialogueStore> {
public:
    // These two constants are what the kind itself supplies; number 4 with second part "_2" turns
    // them into Dialogues/dialogue4_2.
    static constexpr const char* kFolder = "Dialogues";
    static constexpr const char* kFile = "dialogue";
};

struct RoomLevel {
    int width = 0;
    std::vector<int> cells;
};
// The names listed here become the JSON keys in this order, which is why the file text below has
// width before cells.
LASTWALL_RECORD(RoomLevel, width, cells)

class DataTableStore : public ::testing::Test {
protected:
    void SetUp() override {
        scratch.RunScene([] {
            engine::GameObject* stores = engine::CreateObject("Stores");
            stores->AddComponent<IOJsonWeapon>();
            stores->AddComponent<IOJsonRoomLevel>();
            stores->AddComponent<DialogueStore>();
            stores->AddComponent<SaveLevel2CVS>();
        });
    }

    ScratchRuntime scratch;
};

TEST(DataTableCipher, OnlyTheSevenStemsAreEncrypted) {
    for (const char* stem : {"level", "unit", "weapon", "booster", "defender", "loc", "dialogue"}) {
        EXPECT_TRUE(table_cipher::CheckWhatFileEncrypt(stem)) << stem;
    }
    // The match is on the whole stem and its exact letters: a different case, a plural, a trailing
    // space or a longer word such as locale beside loc does not count.
    for (const char* stem : {"roomLevel", "Level", "levels", "weapon ", "", "locale"}) {
        EXPECT_FALSE(table_cipher::CheckWhatFileEncrypt(stem)) << stem;
    }
}

TEST_F(DataTableStore, NamesJoinFolderStemNumberAndSecondPartWithoutSeparators) {
    EXPECT_EQ(IOJsonWeapon::Instance->ResourceName(3, ""), "Weapons/weapon3");
    EXPECT_EQ(DialogueStore::Instance->ResourceName(4, "_2"), "Dialogues/dialogue4_2");
    EXPECT_EQ(DialogueStore::Instance->ResourceName(0, "_ALL"), "Dialogues/dialogue0_ALL");
    EXPECT_EQ(IOJsonRoomLevel::Instance->ResourceName(12, ""), "RoomLevels/roomLevel12");

    // GetPath leaves its results in the store, so shortFilePath and filePath have to be read
    // before the next call replaces them.
    IOJsonWeapon::Instance->GetPath(3, false, "");
    EXPECT_EQ(IOJsonWeapon::Instance->shortFilePath(), "Weapons/weapon3.txt");
    EXPECT_EQ(IOJsonWeapon::Instance->filePath(),
              (scratch.resources() / "Weapons/weapon3.txt").string());
    IOJsonRoomLevel::Instance->GetPath(12, false, "");
    EXPECT_EQ(IOJsonRoomLevel::Instance->shortFilePath(), "RoomLevels/roomLevel12.json");
    IOJsonRoomLevel::Instance->GetPath(12, true, "");
    EXPECT_EQ(IOJsonRoomLevel::Instance->shortFilePath(), "RoomLevels/roomLevel12Config");
}

TEST_F(DataTableStore, AnEncryptedRecordRoundTripsAndDecryptsWithPlainAes) {
    WeaponData weapon;
    weapon.idWeapon = 3;
    weapon.nameWeapon = "_weaponM16";
    weapon.gunType = GunType::M16;
    // Just the last of seven steps gets a value, so a list that came back shorter or shifted would
    // show.
    weapon.UpgradeSteps.resize(7);
    weapon.UpgradeSteps[6].damage = 75;
    IOJsonWeapon::Instance->SaveData2File(weapon, 3, "");

    const std::string stored = scratch.ReadFile("resources/Weapons/weapon3.txt");
    EXPECT_EQ(stored.find('{'), std::string::npos) << "the file holds Base64, not JSON";
    // Decrypts outside the store's own read path. A round trip alone would also pass if writing
    // and reading shared the same mistake.
    EXPECT_EQ(DecryptWithOpenSsl(stored), platform::ToJson(weapon));

    std::optional<WeaponData> read = IOJsonWeapon::Instance->GetDataForNum<WeaponData>(3, "");
    ASSERT_TRUE(read);
    EXPECT_EQ(platform::ToJson(*read), platform::ToJson(weapon));
}

TEST_F(DataTableStore, RoomLevelsArePlainAndLevelsAreDecryptedFirst) {
    scratch.WriteFile("resources/RoomLevels/roomLevel7.json", R"({"width":3,"cells":[1,2]})");
    LevelWaveSerialaiseData level;
    level.level = 7;
    level.win_bonus = 180;
    // The level file has to be written encrypted because its stem is on the cipher's list, while
    // roomLevel above is not.
    scratch.WriteFile("resources/Levels/level7.txt",
                      table_cipher::EncryptString(platform::ToJson(level)));

    std::optional<RoomLevel> room = IOJsonRoomLevel::Instance->GetDataForNum<RoomLevel>(7, "");
    ASSERT_TRUE(room);
    EXPECT_EQ(room->cells, (std::vector<int>{1, 2}));
    std::optional<LevelWaveSerialaiseData> read =
        SaveLevel2CVS::Instance->GetDataForNum<LevelWaveSerialaiseData>(7, "");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->win_bonus, 180);

    // Written by the store, a room level is JSON that anyone can read.
    IOJsonRoomLevel::Instance->SaveData2File(RoomLevel{5, {9}}, 8, "");
    EXPECT_EQ(scratch.ReadFile("resources/RoomLevels/roomLevel8.json"),
              R"({"width":5,"cells":[9]})");
}

TEST_F(DataTableStore, MissingResourcesLogTheirNameTwiceAndGiveNothing) {
    engine::LogCapture log;
    EXPECT_FALSE(IOJsonWeapon::Instance->GetDataForNum<WeaponData>(9, ""));
    const std::string weaponLine = "IOJsonData:: Failed to load JSON file at path: Weapons/weapon9";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, weaponLine));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, weaponLine));

    EXPECT_FALSE(IOJsonRoomLevel::Instance->GetDataForNum<RoomLevel>(99, ""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "IOJsonData:: Q9 Check Failed to load JSON file at path: "
                             "RoomLevels/roomLevel99"));

    // An empty file is treated like a missing one. The count of 2 is one Error line and one Debug
    // line; the earlier weapon9 lines do not match this text.
    scratch.WriteFile("resources/Weapons/weapon4.txt", "");
    EXPECT_FALSE(IOJsonWeapon::Instance->GetDataForNum<WeaponData>(4, ""));
    EXPECT_EQ(log.Count("Failed to load JSON file at path: Weapons/weapon4"), 2);
}

// A resource that is there but damaged is reported and read as no record, never as a crash or a
// half-filled record.
TEST_F(DataTableStore, DamagedResourcesAreReportedAndGiveNothing) {
    // Four kinds of damage, caught at different steps: text that is not Base64 fails to decrypt,
    // cut-off JSON fails to parse after a good decryption, a complete JSON array fails because the
    // record needs an object, and the plain file goes straight to parsing.
    scratch.WriteFile("resources/Weapons/weapon1.txt", "not base64 at all!");
    scratch.WriteFile("resources/Weapons/weapon2.txt",
                      table_cipher::EncryptString("{\"idWeapon\":"));
    scratch.WriteFile("resources/Weapons/weapon3.txt", table_cipher::EncryptString("[1,2]"));
    scratch.WriteFile("resources/RoomLevels/roomLevel1.json", "{\"width\":");

    engine::LogCapture log;
    EXPECT_FALSE(IOJsonWeapon::Instance->GetDataForNum<WeaponData>(1, ""));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Failed to decrypt the resource Weapons/weapon1"));
    EXPECT_FALSE(IOJsonWeapon::Instance->GetDataForNum<WeaponData>(2, ""));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Failed to parse the resource Weapons/weapon2"));
    EXPECT_FALSE(IOJsonWeapon::Instance->GetDataForNum<WeaponData>(3, ""));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Failed to parse the resource Weapons/weapon3"));
    EXPECT_FALSE(IOJsonRoomLevel::Instance->GetDataForNum<RoomLevel>(1, ""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Failed to parse the resource RoomLevels/roomLevel1"));
}

TEST_F(DataTableStore, TheLevelConfigurationCopyLivesInThePersistentFolder) {
    LevelWaveFromFile level;
    level.level = 3;
    level.lenghtWavesPercent = {0.5f, 0.5f};
    SaveLevel2CVS::Instance->SaveDataConfig2File(level, 3);
    EXPECT_EQ(SaveLevel2CVS::Instance->path,
              (scratch.data() / "Resources" / "Levels" / "level3.jsonConfig").string());
    // This copy is plain JSON although its stem is level; the cipher list does not apply to it.
    EXPECT_EQ(scratch.ReadFile("data/Resources/Levels/level3.jsonConfig"), platform::ToJson(level));

    // The call returns a reference to a record the store keeps, so a later load can change what
    // read shows. That is why the address and the level number are both checked after asking for
    // level 4.
    const LevelWaveFromFile& read = SaveLevel2CVS::Instance->LoadDataFromLevelConfigJSON(3);
    EXPECT_EQ(read.lenghtWavesPercent, level.lenghtWavesPercent);
    // No copy for level 4: the previous record stays.
    EXPECT_EQ(&SaveLevel2CVS::Instance->LoadDataFromLevelConfigJSON(4), &read);
    EXPECT_EQ(read.level, 3);
}

TEST(DataTableStoreInstances, TheFirstStoreOfAKindStaysAndTheLevelStoreTakesTheNewest) {
    // The fixture is not used here: its SetUp would already have made a weapon store and a level
    // store, so first would not be the first.
    ScratchRuntime scratch;
    IOJsonWeapon* first = nullptr;
    SaveLevel2CVS* firstLevels = nullptr;
    scratch.RunScene([&] {
        first = engine::CreateObject("First")->AddComponent<IOJsonWeapon>();
        firstLevels = engine::CreateObject("FirstLevels")->AddComponent<SaveLevel2CVS>();
    });
    engine::CreateObject("Copy")->AddComponent<IOJsonWeapon>();
    SaveLevel2CVS* secondLevels =
        engine::CreateObject("SecondLevels")->AddComponent<SaveLevel2CVS>();
    // The surplus weapon store's object is gone after this frame, so the Find below has to come
    // after it.
    scratch.runtime().Step();

    EXPECT_EQ(IOJsonWeapon::Instance.get(), first);
    EXPECT_EQ(SaveLevel2CVS::Instance.get(), secondLevels);
    EXPECT_NE(secondLevels, firstLevels);
    EXPECT_FALSE(engine::GameObject::Find("Copy")) << "the copy removes its own object";
    EXPECT_FALSE(IOJsonWeapon::Instance->folderStr.empty());

    // Once the first store's scene is gone, the next store created becomes the Instance.
    IOJsonWeapon* next = nullptr;
    // Running a new scene ends the old one, so first and the level store pointers must not be used
    // from here on.
    scratch.RunScene([&] { next = engine::CreateObject("Next")->AddComponent<IOJsonWeapon>(); });
    EXPECT_EQ(IOJsonWeapon::Instance.get(), next);
    EXPECT_EQ(IOJsonWeapon::Instance->folderStr, "Weapons");
}

}  // namespace
}  // namespace lastwall
