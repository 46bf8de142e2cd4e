#include "tools/import/read_cvs_weapon.h"

#include "core/tables/weapon_data.h"
#include "import_fixture.h"

namespace lastwall::importer {
namespace {

// The order must match the cells that StepLine writes by position: the twelfth name, accuracy,
// stands over the twelfth cell, 0,9.
const std::vector<std::string> kStepColumns = {
    "upLevel",     "price",       "damage",     "rechargeTime", "clipSize",         "clipPrice",
    "defaultClip", "bulletPart",  "damageTime", "radiusDmg",    "minPercentAffect", "accuracy",
    "chance",      "penetration", "bulletSet",  "shotSetPause", "shotPause",        "distanceShot"};

class WeaponImport : public ImportFixture {
protected:
    // Four note lines, the header on line 5 (weapon columns after the step columns), then the
    // given lines.
    void WriteWeapons(const std::vector<std::string>& lines) {
        std::string header;
        for (const std::string& column : kStepColumns) header += column + "\t";
        header += "gunType\tdescription\tnameWeapon\tpriceUnlock\tunlockAtLevel\tidWeapon";
        std::vector<std::string> all = {"weapons", "", "", "", header};
        all.insert(all.end(), lines.begin(), lines.end());
        WriteTable("weaponData.tsv", all);
    }

    // One block line: step `level` with damage `damage`; the weapon columns when `id` >= 0.
    static std::string StepLine(int level, int damage, int id = -1, const std::string& gun = "",
                                const std::string& rechargeTime = "1,5") {
        // The price is 100 * level, so step 6 costs 600.
        std::string line = std::to_string(level) + "\t" + std::to_string(100 * level) + "\t" +
                           std::to_string(damage) + "\t" + rechargeTime +
                           "\t8\t20\t3\t1\t0\t0\t80\t0,9\t5\t0\t1\t0\t0,35\t12";
        // Without an id the line ends after its 18 step cells and is shorter than the header.
        if (id >= 0) {
            line += "\t" + gun + "\t_desc" + std::to_string(id) + "\t_name" + std::to_string(id) +
                    "\t900\t4\t" + std::to_string(id);
        }
        return line;
    }

    // Damage rises by one per step, so a block that starts at 30 ends at 36 and a step's damage
    // shows which line it came from.
    static std::vector<std::string> Block(int id, const std::string& gun, int firstDamage) {
        std::vector<std::string> lines = {StepLine(0, firstDamage, id, gun)};
        for (int level = 1; level < 7; ++level)
            lines.push_back(StepLine(level, firstDamage + level));
        return lines;
    }

    std::optional<WeaponData> Weapon(int id) { return Read<WeaponData, IOJsonWeapon>(id); }
};

TEST_F(WeaponImport, BlocksOfSevenLinesMakeOneWeaponEach) {
    std::vector<std::string> lines = Block(3, "M16", 30);
    // The step values equal those of the line replaced here, 30 + 6 = 36, so only the added weapon
    // columns could change the outcome.
    lines[6] =
        StepLine(6, 36, 9, "Sniper");  // weapon columns below a block's first line are not read
    // Id 1 comes after id 3: blocks go by their place in the table and need no order of ids.
    std::vector<std::string> second = Block(1, "Usi", 14);
    lines.insert(lines.end(), second.begin(), second.end());
    WriteWeapons(lines);
    ReadCVSWeapon* importer = RunImporter<ReadCVSWeapon>();
    ASSERT_TRUE(importer->importSucceeded());

    std::optional<WeaponData> m16 = Weapon(3);
    ASSERT_TRUE(m16);
    EXPECT_EQ(m16->gunType, GunType::M16);
    EXPECT_EQ(m16->nameWeapon, "_name3");
    EXPECT_EQ(m16->unlockAtLevel, 4);
    EXPECT_EQ(m16->priceUnlock, 900);
    ASSERT_EQ(m16->UpgradeSteps.size(), 7u);
    EXPECT_EQ(m16->UpgradeSteps[0].damage, 30) << "step 0 from line 6";
    EXPECT_EQ(m16->UpgradeSteps[6].damage, 36);
    EXPECT_EQ(m16->UpgradeSteps[6].price, 600);
    EXPECT_EQ(m16->UpgradeSteps[2].accuracy, 0.9f);
    EXPECT_FALSE(Exists("resources/Weapons/weapon9.txt"));

    std::optional<WeaponData> usi = Weapon(1);
    ASSERT_TRUE(usi);
    EXPECT_EQ(usi->UpgradeSteps[0].damage, 14) << "step 0 from line 13";
    EXPECT_EQ(usi->gunType, GunType::Usi);
}

TEST_F(WeaponImport, GunTypeNamesOfTheTableReadTheirType) {
    const std::pair<const char*, GunType> cases[] = {{"Sniper", GunType::Sniper},
                                                     {"FlameThrower", GunType::FlameThrower},
                                                     {"GrenadeLauncher", GunType::GrenadeLauncher}};
    std::vector<std::string> lines;
    // The index of a case is also its weapon id, which links the block written here to the file
    // read back below.
    for (int id = 0; id < 3; ++id) {
        std::vector<std::string> block = Block(id, cases[id].first, 10);
        lines.insert(lines.end(), block.begin(), block.end());
    }
    WriteWeapons(lines);
    ASSERT_TRUE(RunImporter<ReadCVSWeapon>()->importSucceeded());
    for (int id = 0; id < 3; ++id) {
        std::optional<WeaponData> weapon = Weapon(id);
        ASSERT_TRUE(weapon);
        EXPECT_EQ(weapon->gunType, cases[id].second) << cases[id].first;
    }
}

TEST_F(WeaponImport, ABlockCutShortStopsAndTheWeaponsBeforeItStay) {
    std::vector<std::string> lines = Block(0, "Pistol", 25);
    std::vector<std::string> cut = Block(1, "Usi", 14);
    lines.insert(lines.end(), cut.begin(), cut.begin() + 3);
    WriteWeapons(lines);
    ReadCVSWeapon* importer = RunImporter<ReadCVSWeapon>();
    EXPECT_FALSE(importer->importSucceeded());
    EXPECT_TRUE(Weapon(0));
    EXPECT_FALSE(Exists("resources/Weapons/weapon1.txt"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ends inside the block of weapon 1"));
}

TEST_F(WeaponImport, ABlankLineAfterTheLastBlockStopsAfterEveryWeaponIsWritten) {
    std::vector<std::string> lines = Block(0, "Pistol", 25);
    lines.push_back("");
    WriteWeapons(lines);
    ReadCVSWeapon* importer = RunImporter<ReadCVSWeapon>();
    EXPECT_FALSE(importer->importSucceeded());
    EXPECT_TRUE(Weapon(0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "weaponData.tsv\" line 13"));
}

TEST_F(WeaponImport, ARepeatedHeaderNameStopsAtTheHeader) {
    // With damage named twice, either 1 or 2 could be the value; the import stops at the header
    // instead of choosing one.
    WriteTable("weaponData.tsv", {"", "", "", "", "idWeapon\tdamage\tdamage", "0\t1\t2"});
    ReadCVSWeapon* importer = RunImporter<ReadCVSWeapon>();
    EXPECT_FALSE(importer->importSucceeded());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "line 5, column \"damage\": the header names"));
}

}  // namespace
}  // namespace lastwall::importer
