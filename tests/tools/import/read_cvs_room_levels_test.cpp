/*
 * Exercises the import of room levels, which turns a table row into a JSON level file, either by
 * copying a hand-made file or by generating a level from the row's counts and a seed. The usual
 * path takes valid rows from Levels, changes a few cells, writes them with WriteLevels, calls
 * Import and then looks at the files, the summary line and the log. An error in the table ends the
 * import, while a generated level that cannot be won is reported and the rows after it go on.
 */
#include "tools/import/read_cvs_room_levels.h"

#include <filesystem>
#include <map>

#include "core/tables/whole_file.h"
#include "import_fixture.h"
#include "rooms/board/level_file.h"
#include "support/build_paths.h"

namespace lastwall::importer {
namespace {

using Row = std::map<std::string, std::string>;

// Header and cells both follow this order in WriteLevels, which looks cells up by name, so rows
// stay aligned if it changes. The short-row test writes its cells by position and counts on
// doneBalance lying beyond the third column.
const std::vector<std::string> kColumns = {"numLevel",
                                           "countCells",
                                           "countObjects",
                                           "countObjInLastCell",
                                           "heroStartPower",
                                           "Enemy",
                                           "Weapon",
                                           "AddHealth",
                                           "MultiplyHealthParam",
                                           "Trap",
                                           "Chest",
                                           "Key",
                                           "Door",
                                           "Locker",
                                           "None",
                                           "unitStartID",
                                           "unitEndID",
                                           "numWeaponNabor",
                                           "weaponStartID",
                                           "weaponEndID",
                                           "trapEndID",
                                           "AddHealthEndID",
                                           "ChestStartID",
                                           "ChestEndID",
                                           "ChestStartRandom",
                                           "ChestEndRandom",
                                           "idHero",
                                           "parPLAYER_PCT",
                                           "randomObjectsParam",
                                           "mixDeepObjects",
                                           "mixObjectsCount",
                                           "mixCellsCount",
                                           "CountDontMixLastCell",
                                           "chanceMinimalRange",
                                           "isMiniRooms",
                                           "maxColumnOnScreen",
                                           "doneBalance"};

// Five rooms, eight objects of every rule, random picks and swaps.
Row Level(int number) {
    Row row;
    // Starting from 0 in all columns gives WriteLevels a cell for each name it looks up; `at`
    // throws for a name that is absent.
    for (const std::string& column : kColumns) row[column] = "0";
    row["numLevel"] = std::to_string(number);
    row["countCells"] = "5";
    // Must equal the sum of the object kinds: 4 enemies + 1 weapon + 1 health + 1 trap + 1 chest =
    // 8. A test that changes one kind has to change this too, unless it expects an error.
    row["countObjects"] = "8";
    row["countObjInLastCell"] = "2";
    row["heroStartPower"] = "20";
    row["Enemy"] = "4";
    row["Weapon"] = "1";
    row["AddHealth"] = "1";
    row["Trap"] = "1";
    row["Chest"] = "1";
    row["unitEndID"] = "2";
    row["numWeaponNabor"] = "2";
    row["weaponEndID"] = "1";
    row["trapEndID"] = "3";
    row["ChestStartRandom"] = "10";
    row["ChestEndRandom"] = "20";
    row["parPLAYER_PCT"] = "firstCellColumn";
    row["randomObjectsParam"] = "30";
    row["mixDeepObjects"] = "2";
    row["mixCellsCount"] = "2";
    row["CountDontMixLastCell"] = "1";
    row["chanceMinimalRange"] = "20";
    return row;
}

// Numbers run from 0 without gaps, so rows[i] describes level i and stands on line i + 4 of the
// table.
std::vector<Row> Levels(int count) {
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i) rows.push_back(Level(i));
    return rows;
}

class RoomLevelImport : public ImportFixture {
protected:
    void WriteLevels(const std::vector<Row>& rows, std::vector<std::string> columns = kColumns) {
        std::vector<std::string> lines = {"notes", "", Line(columns)};
        for (const Row& row : rows) {
            std::vector<std::string> cells;
            for (const std::string& column : columns) cells.push_back(row.at(column));
            lines.push_back(Line(cells));
        }
        WriteTable("roomLevelsData.tsv", lines);
    }

    // The callback sets the importer's fields: the seed each time, tablesFolder just where a
    // folder is passed, as the shipped-table test does. Repeated calls in one test write to the
    // same RoomLevels folder.
    ReadCVSRoomLevels* Import(uint32_t seed = 1, const std::string& tables = "") {
        return RunImporter<ReadCVSRoomLevels>([&](ReadCVSRoomLevels& import) {
            import.roomSeed = seed;
            if (!tables.empty()) import.tablesFolder = tables;
        });
    }

    // Inside the fixture and its tests this hides the free function Level, so an unqualified
    // Level(n) there is a path; rows come from Levels instead.
    std::filesystem::path Level(int number) const {
        return scratch.resources() / "RoomLevels" /
               ("roomLevel" + std::to_string(number) + ".json");
    }

    // Every room level file of the last import by name.
    std::map<std::string, std::string> Files() const {
        // The map sorts by name, as directory order is unspecified, so the results of two runs
        // compare directly. The listing holds whatever is in the folder, including files of an
        // earlier run that were neither removed nor overwritten.
        std::map<std::string, std::string> files;
        for (const auto& entry :
             std::filesystem::directory_iterator(scratch.resources() / "RoomLevels"))
            files[entry.path().filename().string()] = *ReadWholeFile(entry.path().string());
        return files;
    }

    void WriteHandMade(int number) {
        // The parity of the number picks one of two sources, roomLevel0.json or roomLevel1.json in
        // content/rooms, so both must exist there. The copy goes to the scratch rooms folder,
        // where the import finds hand-made levels.
        scratch.WriteFile(
            "rooms/roomLevel" + std::to_string(number) + ".json",
            *ReadWholeFile(lastwall::testing::SourceDir() + "/content/rooms/roomLevel" +
                           std::to_string(number % 2) + ".json"));
    }
};

TEST_F(RoomLevelImport, HandMadeRowsAreCopiedAndTheOthersGeneratedAndChecked) {
    std::vector<Row> rows = Levels(4);
    rows[0]["doneBalance"] = "1";
    // Both 1 and 2 in doneBalance mark a row as hand-made. Level 1 claims 99 objects against kinds
    // that add up to 8 and still passes, because the sum is not checked for such a row.
    rows[1]["doneBalance"] = "2";
    rows[1]["countObjects"] = "99";      // a hand-made row's other cells are not read
    rows[3]["randomObjectsParam"] = "";  // an empty cell reads 0
    WriteLevels(rows);
    WriteHandMade(0);
    WriteHandMade(1);
    ReadCVSRoomLevels* import = Import();
    ASSERT_TRUE(import->importSucceeded());
    EXPECT_EQ(import->Summary(),
              "room levels: 4 written (2 generated, 2 hand-made), 4 checked, 0 failed");
    for (int number : {0, 1})
        EXPECT_EQ(*ReadWholeFile(Level(number).string()),
                  scratch.ReadFile("rooms/roomLevel" + std::to_string(number) + ".json"));
    for (int number : {2, 3}) {
        LevelReadResult read = LevelFromJson(*ReadWholeFile(Level(number).string()));
        ASSERT_TRUE(read.level) << number;
        EXPECT_EQ(CheckLevel(*read.level, number), "");
        EXPECT_FALSE(read.level->doneBalance);
        EXPECT_EQ(read.level->mixDeepObjects, 2);
    }
}

TEST_F(RoomLevelImport, TheTableEndsAtItsLastRowOrAfterLevel163) {
    struct Case {
        int rows;
        int written;
    } cases[] = {{10, 10}, {200, 164}};
    // Levels 0 to 163 make 164 files, so the last 36 of the 200 rows are left out without an
    // error.
    for (const Case& c : cases) {
        WriteLevels(Levels(c.rows));
        ReadCVSRoomLevels* import = Import();
        EXPECT_TRUE(import->importSucceeded()) << c.rows;
        EXPECT_EQ(Files().size(), static_cast<size_t>(c.written)) << c.rows;
        std::filesystem::remove_all(scratch.resources() / "RoomLevels");
    }
}

TEST_F(RoomLevelImport, TableErrorsStopTheImportNamingTheirPlace) {
    struct Case {
        const char* what;
        std::function<void(std::vector<Row>&, std::vector<std::string>&)> change;
        std::string error;
        // True where the changed row is row 2, met after levels 0 and 1 were written; a missing
        // column is found at the first data row, before a file exists.
        bool earlierRowsWritten;
    } cases[] = {
        {"a missing column", [](auto&, auto& columns) { std::erase(columns, "Trap"); },
         "line 4, column \"Trap\": the header has no such column", false},
        {"an unknown hero rule", [](auto& rows, auto&) { rows[2]["parPLAYER_PCT"] = "middle"; },
         "line 6, column \"parPLAYER_PCT\": \"middle\" is neither a PLAYER_PCT name", true},
        {"objects that do not add up", [](auto& rows, auto&) { rows[2]["countObjects"] = "9"; },
         "line 6, column \"countObjects\": level 2 counts 9 objects but its kinds add up to 8",
         true},
        {"a negative count", [](auto& rows, auto&) { rows[2]["Weapon"] = "-1"; },
         "line 6, column \"Weapon\": a count cannot be negative", true},
        {"a locker", [](auto& rows, auto&) { rows[2]["Locker"] = "1"; },
         "column \"Locker\": the generator has no Locker objects", true},
        {"an empty record", [](auto& rows, auto&) { rows[2]["None"] = "2"; },
         "column \"None\": the generator has no None objects", true},
        {"a repeated level", [](auto& rows, auto&) { rows[2]["numLevel"] = "1"; },
         "line 6, column \"numLevel\": level 1 has a row already", true},
        {"a gap", [](auto& rows, auto&) { rows[2]["numLevel"] = "5"; },
         "there is no row for level 2 (the rows run to level 5)", true},
        {"a hand-made row without its file",
         [](auto& rows, auto&) { rows[2]["doneBalance"] = "1"; },
         "line 6, column \"doneBalance\": level 2 is marked hand-made but ", true},
    };
    // With four rows, changing rows[2] to level 5 leaves 0, 1, 5 and 3: level 2 is the first
    // number missing and is the one reported. A Weapon count of -1 also breaks the sum (6 against
    // 8), yet the message expected is the one on the negative count.
    for (const Case& c : cases) {
        std::vector<Row> rows = Levels(4);
        std::vector<std::string> columns = kColumns;
        c.change(rows, columns);
        WriteLevels(rows, columns);
        // Without this, a message left by an earlier case could satisfy the check.
        log.Clear();
        EXPECT_FALSE(Import()->importSucceeded()) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.what;
        EXPECT_EQ(std::filesystem::exists(Level(1)), c.earlierRowsWritten) << c.what;
        std::filesystem::remove_all(scratch.resources() / "RoomLevels");
    }

    // A short row: the cells it lacks cannot be read.
    WriteTable("roomLevelsData.tsv", {"notes", "", Line(kColumns), "0\t5\t8"});
    log.Clear();
    EXPECT_FALSE(Import()->importSucceeded());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "line 4, column \"doneBalance\": the row has 3 cells"));
}

TEST_F(RoomLevelImport, ALevelThatCannotBeWonFailsTheImportWithItsReason) {
    std::vector<Row> rows = Levels(9);
    // Two rooms, one trap, a hero of power 1: the trap takes it all.
    Row& level = rows[7];
    for (const char* kind : {"Enemy", "Weapon", "AddHealth", "Chest"}) level[kind] = "0";
    level["countCells"] = "2";
    // Emptying the four kinds above leaves the single trap, so the count has to be 1 for the row
    // to pass the sum check.
    level["countObjects"] = "1";
    level["countObjInLastCell"] = "1";
    level["Trap"] = "1";
    level["heroStartPower"] = "1";
    WriteLevels(rows);
    ReadCVSRoomLevels* import = Import();
    EXPECT_FALSE(import->importSucceeded());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level:7:: step 1: the RoomTrap 1 (id "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not weaker than the hero's power 1"));
    EXPECT_FALSE(std::filesystem::exists(Level(7)));
    EXPECT_TRUE(std::filesystem::exists(Level(8))) << "the rows after it are still made";
    // The failed level counts as generated and checked but not as written: 9 - 1 = 8.
    EXPECT_EQ(import->Summary(),
              "room levels: 8 written (9 generated, 0 hand-made), 9 checked, 1 failed");
}

// Doors spawn nothing and no landing takes them: a row with doors is won like any other.
TEST_F(RoomLevelImport, ARowWithDoorsIsGeneratedCheckedAndWritten) {
    std::vector<Row> rows = Levels(3);
    rows[2]["Door"] = "2";
    rows[2]["countObjects"] = "10";
    WriteLevels(rows);
    // Generation draws on the seed, so three seeds give the row with doors three separate tries.
    for (uint32_t seed : {1u, 2u, 3u}) {
        ReadCVSRoomLevels* import = Import(seed);
        ASSERT_TRUE(import->importSucceeded()) << seed;
        EXPECT_EQ(import->Summary(),
                  "room levels: 3 written (3 generated, 0 hand-made), 3 checked, 0 failed");
        LevelReadResult read = LevelFromJson(*ReadWholeFile(Level(2).string()));
        ASSERT_TRUE(read.level);
        int doors = 0;
        for (const ColumnData& column : read.level->columns)
            for (const CellData& room : column.columnCells)
                for (const CellObject& entry : *room.cellObjects)
                    doors += entry.type == C_OBJ_T::RoomDoor;
        EXPECT_EQ(doors, 2) << seed;
    }
}

// The shipped table under the build's seed and others: every level is won, and the files depend
// on the seed alone.
TEST_F(RoomLevelImport, TheShippedTablePassesAndASeedGivesTheSameFiles) {
    const std::string shipped = lastwall::testing::SourceDir() + "/content/tables";
    std::map<uint32_t, std::map<std::string, std::string>> runs;
    for (uint32_t seed : {1u, 2u, 3u}) {
        ReadCVSRoomLevels* import = Import(seed, shipped);
        ASSERT_TRUE(import->importSucceeded()) << seed;
        runs[seed] = Files();
        EXPECT_EQ(runs[seed].size(), 164u);
    }
    // Seed 1 runs again over the files left by seed 3, so equality shows that nothing of the
    // earlier run leaks into the result.
    Import(1, shipped);
    EXPECT_EQ(Files(), runs[1]);
    // Level 0 is copied, so it is the same under both seeds, whereas the sets as a whole must
    // differ; equal sets would mean that the seed has no effect.
    EXPECT_NE(runs[1], runs[2]);
    EXPECT_EQ(runs[1]["roomLevel0.json"], runs[2]["roomLevel0.json"]) << "hand-made";
}

}  // namespace
}  // namespace lastwall::importer
