/*
 * Reads the resources that the build produced through the game's own stores and checks them for
 * completeness. The fixture starts a runtime on the packaged folder, adds the stores and collects
 * the locale keys; the tests then walk the records by number and compare ids, list lengths and key
 * references. The last test runs the profile's first frame on the same folder and looks at the
 * static lists it fills.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/profile/player_profile.h"
#include "core/profile/profile_scene_objects.h"
#include "core/tables/booster_data.h"
#include "core/tables/defender_data.h"
#include "core/tables/io_json_stores.h"
#include "core/tables/level_wave_data.h"
#include "core/tables/locale_data.h"
#include "core/tables/save_level_2_cvs.h"
#include "core/tables/scratch_runtime.h"
#include "core/tables/unit_data.h"
#include "core/tables/weapon_data.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "support/build_paths.h"

namespace lastwall {
namespace {

const std::string kPackaged = lastwall::testing::BinaryDir() + "/resources";

// The resources the build made from the design tables, read the way the game reads them.
class PackagedTables : public ::testing::Test {
protected:
    void SetUp() override {
        scratch.RunScene([] { AddDataTableStores(*engine::CreateObject("DataTableStores")); });
        // The locale is read as record number 0. If that fails, the fatal check ends the set-up
        // and GoogleTest skips the test body.
        std::optional<LocaleData> locale = IOJsonLocale::Instance->GetDataForNum<LocaleData>(0, "");
        ASSERT_TRUE(locale);
        for (const LocaleData::LocaleInfo& entry : locale->localeTable) keys.insert(entry.key_name);
    }

    // Does not stop the test, so one run can name several missing keys.
    void ExpectKey(const std::string& key) { EXPECT_TRUE(keys.contains(key)) << key; }

    testing::ScratchRuntime scratch{kPackaged};
    std::set<std::string> keys;
};

// The profile's first frame reads records 0..count-1 of each item kind into its catalogues.
TEST_F(PackagedTables, TheCataloguesReadWholeAndInIdOrder) {
    engine::LogCapture log;
    for (int i = 0; i < 6; ++i) {
        std::optional<WeaponData> weapon = IOJsonWeapon::Instance->GetDataForNum<WeaponData>(i, "");
        ASSERT_TRUE(weapon) << i;
        EXPECT_EQ(weapon->idWeapon, i);
        // Id, record number and gun type coincide, so the enum's order and the numbering of the
        // weapon records have to change together.
        EXPECT_EQ(static_cast<int>(weapon->gunType), i) << "weapon i has gun type i";
        EXPECT_EQ(weapon->UpgradeSteps.size(), 7u);
        ExpectKey(weapon->nameWeapon);
        ExpectKey(weapon->description);
    }
    for (int i = 0; i < 14; ++i) {
        std::optional<BoosterData> booster =
            IOJsonBooster::Instance->GetDataForNum<BoosterData>(i, "");
        ASSERT_TRUE(booster) << i;
        EXPECT_EQ(booster->idBooster, i);
        ExpectKey(booster->nameBooster);
        ExpectKey(booster->description);
    }
    for (int i = 0; i < 11; ++i) {
        std::optional<DefenderData> defender =
            IOJsonDefender::Instance->GetDataForNum<DefenderData>(i, "");
        ASSERT_TRUE(defender) << i;
        EXPECT_EQ(defender->idDefender, i);
        ExpectKey(defender->nameDefender);
        ExpectKey(defender->description);
    }
    for (int i = 0; i < 7; ++i) {
        std::optional<UnitData> unit = IOJsonUnit::Instance->GetDataForNum<UnitData>(i, "");
        ASSERT_TRUE(unit) << i;
        EXPECT_EQ(unit->idUnit, i);
        EXPECT_GT(unit->health, 0);
        ExpectKey(unit->nameLoc);
    }
    // Levels count from 1 to 100, unlike the item kinds above, which start at 0.
    for (int level = 1; level <= 100; ++level) {
        std::optional<LevelWaveSerialaiseData> record =
            SaveLevel2CVS::Instance->GetDataForNum<LevelWaveSerialaiseData>(level, "");
        ASSERT_TRUE(record) << level;
        EXPECT_EQ(record->level, level);
        EXPECT_FALSE(record->Waves2.empty()) << level;
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "IOJsonData"));
}

TEST_F(PackagedTables, TheLocaleHoldsTheKeysOfTheCoreScreensInEveryLanguage) {
    for (const char* key :
         {"_messageNoInternet", "_messageNoAdAvailable", "_shopItemOnlyBuy", "_ttlDay",
          "_ttlDayBattle", "_ttlBonusLevel", "_ttlMiniMission", "_ttlChapter"}) {
        ExpectKey(key);
    }
    std::optional<LocaleData> locale = IOJsonLocale::Instance->GetDataForNum<LocaleData>(0, "");
    ASSERT_TRUE(locale);
    for (const LocaleData::LocaleInfo& e : locale->localeTable) {
        // Pointers to the sixteen language fields, in place of copies of the strings. A language
        // added to the record has to be added here too, or its texts go unchecked.
        for (const std::string* text :
             {&e.en_us, &e.ru, &e.fil, &e.indonesian, &e.pt_brazil, &e.fr, &e.qaz, &e.es, &e.de,
              &e.it, &e.pl, &e.zh, &e.ja, &e.ko, &e.nl, &e.tr}) {
            EXPECT_FALSE(text->empty()) << e.key_name;
            // A translation without the placeholder would lose its number.
            if (e.en_us.find("{0}") != std::string::npos) {
                // The position of the placeholder is free: "Day {0}" in English may be matched by
                // a text that starts with {0}.
                EXPECT_NE(text->find("{0}"), std::string::npos) << e.key_name << ": " << *text;
            }
        }
    }
}

TEST_F(PackagedTables, PackagedFilesAreTheEncryptedJsonOfTheirRecords) {
    const std::string stored = *engine::Resources::LoadText("Weapons/weapon0");
    std::optional<WeaponData> pistol = IOJsonWeapon::Instance->GetDataForNum<WeaponData>(0, "");
    ASSERT_TRUE(pistol);
    // Equal text after reading and writing again means that the file has the record's fields, in
    // its order and number format, with nothing extra.
    EXPECT_EQ(testing::DecryptWithOpenSsl(stored), platform::ToJson(*pistol));
}

// The profile's first frame builds the shop catalogues from these records.
TEST(PackagedTablesInTheProfile, TheFirstFrameBuildsEveryCatalogue) {
    testing::ScratchRuntime scratch{kPackaged};
    // Has to be in place before the scene runs, because the records are read and failures are
    // logged during its first frame.
    engine::LogCapture log;
    scratch.RunScene([] { AddProfileObjects(); });
    // The sizes match the ranges walked above: weapons 0 to 5, boosters 0 to 13, defenders 0 to
    // 10.
    EXPECT_EQ(PlayerProfile::weaponsList.size(), 6u);
    EXPECT_EQ(PlayerProfile::boostersList.size(), 14u);
    EXPECT_EQ(PlayerProfile::defendersList.size(), 11u);
    EXPECT_EQ(PlayerProfile::weaponsListAvaleble, std::vector<int>{0});
    // Position in the list equals id, so checking the last weapon shows that the order was kept.
    EXPECT_EQ(PlayerProfile::weaponsList[5].gunType, GunType::Machinegun);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Failed to load JSON file"));
}

}  // namespace
}  // namespace lastwall
