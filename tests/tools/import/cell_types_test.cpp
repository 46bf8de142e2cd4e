// A cell that does not read as its column's type stops the import of the packaged tables, with
// the file, line and column, in whichever table it stands.
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/tables/whole_file.h"
#include "import_fixture.h"
#include "support/build_paths.h"
#include "tools/import/read_cvs.h"
#include "tools/import/read_cvs_boosters.h"
#include "tools/import/read_cvs_defenders.h"
#include "tools/import/read_cvs_room_levels.h"
#include "tools/import/read_cvs_units.h"
#include "tools/import/read_cvs_weapon.h"

namespace lastwall::importer {
namespace {

namespace fs = std::filesystem;

// Spoils one cell in a copy of a packaged table, which goes to the scratch folder; the packaged
// file is only read. The other lines keep their text, so a failed import can be put down to the
// one changed cell.
class CellTypes : public ImportFixture {
protected:
    // The packaged table `name` with the cell of `column` on line `line` (from 1) set to `cell`;
    // the header is the first line above it that names the column.
    void WriteSpoiled(const std::string& name, int line, const std::string& column,
                      const std::string& cell) {
        std::ifstream in(fs::path(lastwall::testing::SourceDir()) / "content/tables" / name);
        std::vector<std::string> lines;
        for (std::string text; std::getline(in, text);) lines.push_back(text);
        // Lines count from 1, so the last valid number equals lines.size(). A failed ASSERT leaves
        // only this helper; the calling test runs on.
        ASSERT_LT(static_cast<size_t>(line), lines.size() + 1);
        std::optional<size_t> at;
        for (int header = line - 2; header >= 0 && !at; --header) {
            const TableRow cells = TableFile::SplitCells(lines[static_cast<size_t>(header)]);
            for (size_t i = 0; i < cells.size(); ++i)
                if (cells[i] == column) at = i;
        }
        ASSERT_TRUE(at) << column;
        TableRow cells = TableFile::SplitCells(lines[static_cast<size_t>(line - 1)]);
        // at() throws when the row is shorter than its header, so a missing cell cannot pass for a
        // spoiled one.
        cells.at(*at) = cell;
        lines[static_cast<size_t>(line - 1)] = Line(cells);
        WriteTable(name, lines);
    }
};

TEST_F(CellTypes, ACellOfTheWrongTypeStopsTheImportNamingFileLineAndColumn) {
    // Both room files must be present in the source tree, as the result of the read is
    // dereferenced at once. They are laid out before the first importer runs.
    for (const std::string hand : {"roomLevel0.json", "roomLevel1.json"})
        scratch.WriteFile("rooms/" + hand, *ReadWholeFile(lastwall::testing::SourceDir() +
                                                          "/content/rooms/" + hand));
    struct Case {
        const char* table;
        int line;
        const char* column;
        const char* cell;
        std::function<bool()> import;
        const char* problem;
    };
    // Each lambda hides the type of its importer behind a plain bool(), so that cases for six
    // importers fit into one list.
    const auto weapons = [this] { return RunImporter<ReadCVSWeapon>()->importSucceeded(); };
    const auto boosters = [this] { return RunImporter<ReadCVSBoosters>()->importSucceeded(); };
    const auto units = [this] { return RunImporter<ReadCVSUnits>()->importSucceeded(); };
    const auto defenders = [this] { return RunImporter<ReadCVSDefenders>()->importSucceeded(); };
    const auto levels = [this] { return RunImporter<ReadCVS>()->importSucceeded(); };
    const auto rooms = [this] { return RunImporter<ReadCVSRoomLevels>()->importSucceeded(); };
    // The wording of the problem follows the rule of the column, not the look of the cell: "yes"
    // in onlyBuy is no whole number, "no" in ut_0_isBoss is not True or False, and 0.5 in
    // rechargeTime is refused because decimals take a comma there.
    const Case cases[] = {
        {"weaponData.tsv", 6, "damage", "abc", weapons, "\"abc\" is not a whole number"},
        {"weaponData.tsv", 8, "rechargeTime", "0.5", weapons,
         "\"0.5\" is not a number (decimals take a comma, as in 0,5)"},
        {"weaponData.tsv", 6, "gunType", "pistol", weapons,
         "\"pistol\" is not a gun type name of the weapon table"},
        {"boostersData.tsv", 5, "coolDown", "12s", boosters, "\"12s\" is not a whole number"},
        {"boostersData.tsv", 5, "typeEffect", "AIR_BOMB", boosters,
         "\"AIR_BOMB\" is not an effect name of the booster table"},
        {"boostersData.tsv", 5, "onlyBuy", "yes", boosters, "\"yes\" is not a whole number"},
        {"zombieData.tsv", 6, "walkSpeed", "fast", units, "\"fast\" is not a number"},
        {"defendersData.tsv", 4, "HpCurveParam", "1,2,3", defenders, "\"1,2,3\" is not a number"},
        {"levelsData.tsv", 11, "ut_0_count", "nine", levels,
         "\"nine\" is not a whole number from -32768 to 32767"},
        {"levelsData.tsv", 11, "ut_0_isBoss", "no", levels, "\"no\" is not True or False"},
        {"levelsData.tsv", 12, "level_duration", "1.5", levels,
         "\"1.5\" is not a number (decimals take a comma, as in 0,5)"},
        {"levelsData.tsv", 11, "DurationWave_typeCalc", "ff", levels,
         "\"ff\" is not one of the codes LN, SM, SH, FF"},
        {"roomLevelsData.tsv", 6, "heroStartPower", "six", rooms, "\"six\" is not a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.column);
        // Drops the errors of the cases before, so that only this import can supply the message
        // looked for below.
        log.Clear();
        WriteSpoiled(c.table, c.line, c.column, c.cell);
        EXPECT_FALSE(c.import());
        const std::string where = std::string(c.table) + "\" line " + std::to_string(c.line) +
                                  ", column \"" + c.column + "\": " + c.problem;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, where));
    }
}

}  // namespace
}  // namespace lastwall::importer
