/*
 * Runs the booster, defender and unit importers on tables written for each test, then reads the
 * resulting files and the log back. Two lines stand before each header, so the data row at index i
 * is on file line i + 4, the number that error messages quote. WriteItems serves the booster and
 * defender tables, which share a block of curve columns; the unit table lacks that block and goes
 * through WriteUnits. Row builders give their cells by position, so they must follow the column
 * lists exactly.
 */
#include "core/tables/booster_data.h"
#include "core/tables/defender_data.h"
#include "core/tables/unit_data.h"
#include "import_fixture.h"
#include "tools/import/read_cvs_boosters.h"
#include "tools/import/read_cvs_defenders.h"
#include "tools/import/read_cvs_units.h"

namespace lastwall::importer {
namespace {

// The 14 columns that booster and defender tables have in common. WriteItems puts them last, so a
// booster table is 16 + 14 = 30 columns wide and a defender table 13 + 14 = 27.
const std::vector<std::string> kCurveColumns = {
    "countMaxCurveParam",      "priceUpgradeCurveParam",  "priceUpgradeStartVal",
    "priceCurveParam",         "priceCurveStartVal",      "damageUpParam",
    "damageCurveParam",        "damageCurveStartVal",     "damageRateCurveParam",
    "damageRateCurveStartVal", "damagePerTimeCurveParam", "damagePerTimeCurveStartVal",
    "durationCurveParam",      "durationCurveStartVal"};

// Item tables with the given columns in this order; every curve column reads `curve`.
class ItemImport : public ImportFixture {
protected:
    // `columns` and each row are copied because the curve names and cells are appended to them;
    // one cell per curve column keeps a row in line with the extended header.
    void WriteItems(const std::string& file, std::vector<std::string> columns,
                    const std::vector<std::vector<std::string>>& rows, const std::string& curve) {
        columns.insert(columns.end(), kCurveColumns.begin(), kCurveColumns.end());
        std::vector<std::string> lines = {"notes", "", Line(columns)};
        for (std::vector<std::string> row : rows) {
            row.insert(row.end(), kCurveColumns.size(), curve);
            lines.push_back(Line(row));
        }
        WriteTable(file, lines);
    }

    void WriteUnits(const std::vector<std::vector<std::string>>& rows);
};

const std::vector<std::string> kBoosterColumns = {
    "typeEffect",    "idBooster",     "nameBooster",
    "description",   "orderShop",     "onlyBuy",
    "comSoon",       "hiddenBooster", "radius",
    "coolDown",      "defaultAmmo",   "countLevelsUpgrade",
    "unlockAtLevel", "priceUnlock",   "countMaxCurveStartVal",
    "speedParam"};

// Cells in the order of kBoosterColumns: `flag` lands in onlyBuy, the 3 in radius and the 500 in
// priceUnlock, which the test reads back. A column added to the list needs a cell at the same
// place here, or the values after it shift.
std::vector<std::string> BoosterRow(int id, const std::string& effect,
                                    const std::string& flag = "0") {
    return {effect,
            std::to_string(id),
            "_booster" + std::to_string(id),
            "_desc",
            "1",
            flag,
            "0",
            "0",
            "3",
            "8",
            "2",
            "5",
            "2",
            "500",
            "2",
            "0"};
}

TEST_F(ItemImport, BoostersReadFourteenRowsAndMapTheirEffectNames) {
    std::vector<std::vector<std::string>> rows;
    const char* effects[] = {"EXPLODE",  "FLASH",      "BURNING", "FREEZE",
                             "LIGHTING", "AIR_ATTACK", "ACID"};
    // Twenty rows exceed the 14 that are read, and `id % 7` walks the effect list in order, so ids
    // 0 to 6 cover each name once. Row 1 alone gets the flag 2, to show that onlyBuy is not
    // limited to 0 and 1.
    for (int id = 0; id < 20; ++id)
        rows.push_back(BoosterRow(id, effects[id % 7], id == 1 ? "2" : "0"));
    WriteItems("boostersData.tsv", kBoosterColumns, rows, "0.5");
    ASSERT_TRUE(RunImporter<ReadCVSBoosters>()->importSucceeded());

    EXPECT_TRUE(Exists("resources/Boosters/booster13.txt"));
    EXPECT_FALSE(Exists("resources/Boosters/booster14.txt")) << "only 14 rows are read";
    const EffectType expected[] = {
        EffectType::EXPLODE,  EffectType::FLASH,      EffectType::BURNING, EffectType::FREEZE,
        EffectType::LIGHTING, EffectType::AIR_ATTACK, EffectType::ACID};
    for (int id = 0; id < 7; ++id) {
        std::optional<BoosterData> booster = Read<BoosterData, IOJsonBooster>(id);
        ASSERT_TRUE(booster) << id;
        EXPECT_EQ(booster->_effectType, expected[id]) << effects[id];
    }

    std::optional<BoosterData> flash = Read<BoosterData, IOJsonBooster>(1);
    EXPECT_TRUE(flash->onlyBuy) << "any whole number but 0 is true";
    EXPECT_EQ(flash->priceUpgradeStartVal, 0.5f) << "boosters take a point as well";
    EXPECT_EQ(flash->durationCurveStartVal, 0.5f);
    EXPECT_EQ(flash->radius, 3);
    EXPECT_EQ(flash->priceUnlock, 500);
    EXPECT_EQ(flash->_boosterType, BoosterType::Pistol) << "not a column of the table";
}

const std::vector<std::string> kDefenderColumns = {
    "idDefender",        "nameDefender",    "description",
    "typeDefender",      "typeBuy",         "countLevelsUpgrade",
    "unlockAtLevel",     "priceUnlock",     "countMaxCurveStartVal",
    "HpCurveParam",      "HpCurveStartVal", "DefCurveParam",
    "DefCurveStartParam"};

// Cells in the order of kDefenderColumns. The decimal 3,5 is HpCurveParam and uses a comma, while
// -100 is unlockAtLevel and shows that a negative level is kept.
std::vector<std::string> DefenderRow(int id, const std::string& kind, const std::string& buy) {
    return {std::to_string(id),
            "_defender",
            "_desc",
            kind,
            buy,
            "7",
            "-100",
            "25000",
            "3",
            "3,5",
            "300",
            "2",
            "5"};
}

// A kind cell may hold a name or a number: "1" gives DEFENDER and "3" gives TYPEBUY::NONE. Row 3
// has a name with an extra S, which ends the import; row 4 is valid and proves that reading stops
// instead of skipping the bad row.
TEST_F(ItemImport, DefenderKindsAreValueNamesOrNumbersAndAnythingElseStops) {
    WriteItems("defendersData.tsv", kDefenderColumns,
               {DefenderRow(0, "BARRIKADE", "RE_BUY"), DefenderRow(1, "1", "BY_CONTRACT"),
                DefenderRow(2, "NONE", "3"), DefenderRow(3, "DEFENDERS", "ONE_BUY"),
                DefenderRow(4, "DEFENDER", "ONE_BUY")},
               "1,25");
    EXPECT_FALSE(RunImporter<ReadCVSDefenders>()->importSucceeded());

    std::optional<DefenderData> soldier = Read<DefenderData, IOJsonDefender>(1);
    ASSERT_TRUE(soldier);
    EXPECT_EQ(soldier->typeDefender, DEFENDERTYPE::DEFENDER);
    EXPECT_EQ(soldier->typeBuy, TYPEBUY::BY_CONTRACT);
    EXPECT_EQ(soldier->unlockAtLevel, -100);
    // 3.5 and 1.25 have exact binary forms, so comparing floats for equality works here: the cell
    // 3,5 becomes 3.5 and the curve text 1,25 becomes 1.25.
    EXPECT_EQ(soldier->HpCurveParam, 3.5f);
    EXPECT_EQ(soldier->DefCurveStartParam, 5);
    EXPECT_EQ(soldier->damageUpParam, 1.25f);
    std::optional<DefenderData> plain = Read<DefenderData, IOJsonDefender>(2);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->typeBuy, TYPEBUY::NONE);
    EXPECT_FALSE(Exists("resources/Defenders/defender3.txt"));
    EXPECT_FALSE(Exists("resources/Defenders/defender4.txt"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "defendersData.tsv\" line 7, column \"typeDefender\": \"DEFENDERS\" is "
                     "neither a DEFENDERTYPE name nor one of its numbers"));
}

const std::vector<std::string> kUnitColumns = {
    "idUnit",        "nameLoc",           "descLoc",
    "attackType",    "unlockAtLevel",     "walkSpeed",
    "health",        "iSshield",          "shieldHp",
    "dealDamage",    "criticalPercent",   "hitChance",
    "radiusCheck",   "radiusDamage",      "longDamageTime",
    "longDamageDmg", "longDamageExplore", "longDamageRate",
    "attackRate",    "attackRunSpeed",    "attackDistance",
    "spawnDistance", "unitClass",         "coinGiveMin",
    "coinGiveMax",   "chanceSpawnBonus",  "chanceSpawnMoney"};

// Cells in the order of kUnitColumns. The decimals mix both marks, 1.9 with a point for walkSpeed
// and 0,15 with a comma for chanceSpawnMoney, so one row exercises both spellings.
std::vector<std::string> UnitRow(int id, const std::string& attack) {
    return {std::to_string(id),
            "_unit",
            "_unitDesc",
            attack,
            "4",
            "1.9",
            "70",
            "1",
            "260",
            "6",
            "10",
            "80",
            "1,2",
            "0,5",
            "0",
            "0",
            "0",
            "0",
            "1",
            "2,4",
            "0,8",
            "0",
            "1",
            "5",
            "7",
            "0,1",
            "0,15"};
}

void ItemImport::WriteUnits(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::string> lines = {"", "", Line(kUnitColumns)};
    for (const std::vector<std::string>& row : rows) lines.push_back(Line(row));
    WriteTable("zombieData.tsv", lines);
}

TEST_F(ItemImport, UnitsReadElevenRowsWithTheirAttackKinds) {
    std::vector<std::vector<std::string>> rows;
    // One row more than the 11 that are read. Unit 3 gives its attack kind as a number and the
    // others by name, so one import covers both forms.
    for (int id = 0; id < 12; ++id) rows.push_back(UnitRow(id, id == 3 ? "3" : "MELEE"));
    WriteUnits(rows);
    ASSERT_TRUE(RunImporter<ReadCVSUnits>()->importSucceeded());
    EXPECT_TRUE(Exists("resources/Units/unit10.txt"));
    EXPECT_FALSE(Exists("resources/Units/unit11.txt")) << "the 12th row is never read";

    std::optional<UnitData> thrower = Read<UnitData, IOJsonUnit>(3);
    ASSERT_TRUE(thrower);
    EXPECT_EQ(thrower->attackType, ATTACKTYPE::THROW);
    // 1.9 has no exact float, so the expected value needs the f suffix; a double literal would
    // differ from the stored float.
    EXPECT_EQ(thrower->walkSpeed, 1.9f);
    EXPECT_TRUE(thrower->iSshield);
    EXPECT_EQ(thrower->shieldHp, 260);
    EXPECT_EQ(thrower->coinGiveMax, 7);
    EXPECT_EQ(thrower->chanceSpawnMoney, 0.15f);
    EXPECT_EQ(thrower->nameLoc, "_unit");
}

TEST_F(ItemImport, AnAttackKindInTheWrongCaseStopsTheUnitImport) {
    // Unit 0 comes before the bad row and stays written; unit 2 is valid yet absent, so the import
    // ended at "Melee" without undoing the earlier file.
    WriteUnits({UnitRow(0, "RANGE"), UnitRow(1, "Melee"), UnitRow(2, "MELEE")});
    EXPECT_FALSE(RunImporter<ReadCVSUnits>()->importSucceeded());
    EXPECT_TRUE(Exists("resources/Units/unit0.txt"));
    EXPECT_FALSE(Exists("resources/Units/unit1.txt"));
    EXPECT_FALSE(Exists("resources/Units/unit2.txt"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "column \"attackType\": \"Melee\""));
}

}  // namespace
}  // namespace lastwall::importer
