#include "tools/import/read_cvs.h"

#include <map>
#include <set>

#include "core/settings/plr_remote_settings.h"
#include "core/tables/level_wave_data.h"
#include "import_fixture.h"

namespace lastwall::importer {
namespace {

using Row = std::map<std::string, std::string>;

// Level rows by column name; the header is written in an order of its own, to show that the
// importer finds its columns by name.
class LevelImport : public ImportFixture {
protected:
    // Without a given header the columns are the union of the rows' names, so a column is absent
    // from the table only when no row has it. A row lacking a column that another row brings gets
    // an empty cell there, which keeps its later cells under their own names.
    void WriteLevels(const std::vector<Row>& rows, std::vector<std::string> header = {}) {
        if (header.empty()) {
            std::set<std::string> names;
            for (const Row& row : rows)
                for (const auto& [name, value] : row) names.insert(name);
            header.assign(names.rbegin(), names.rend());
        }
        std::vector<std::string> lines(9, "notes");
        std::string headerLine;
        for (const std::string& name : header)
            headerLine += (headerLine.empty() ? "" : "\t") + name;
        lines.push_back(headerLine);
        for (const Row& row : rows) {
            std::string line;
            for (size_t i = 0; i < header.size(); ++i) {
                if (i > 0) line += '\t';
                auto found = row.find(header[i]);
                if (found != row.end()) line += found->second;
            }
            lines.push_back(line);
        }
        WriteTable("levelsData.tsv", lines);
    }

    // A level of `waves` waves with one enemy row of kind 0.
    static Row LevelRow(int id, int waves, const std::string& durationCode,
                        const std::string& unitsCode) {
        // The duration is in minutes: 1,5 gives 1.5 * 60 = 90 seconds to share out among the
        // waves.
        Row row = {{"id_level", std::to_string(id)},
                   {"level_duration", "1,5"},
                   {"win_bonus", "70"},
                   {"waves_count", std::to_string(waves)},
                   {"DurationWave_typeCalc", durationCode},
                   {"UnitsWave_typeCalcProgression", unitsCode}};
        // Delays run 3, 4, 5 and so on, which tells the waves apart by their wait.
        for (int w = 0; w < waves; ++w)
            row["wave_" + std::to_string(w) + "_delay"] = std::to_string(3 + w);
        AddEnemy(row, 0, "10", "0");
        return row;
    }

    // The kind's number is part of the column names, so several kinds fit in one row, and a second
    // call for the same kind replaces its cells.
    static void AddEnemy(Row& row, int type, const std::string& count,
                         const std::string& firstWave) {
        const std::string prefix = "ut_" + std::to_string(type) + "_";
        row[prefix + "count"] = count;
        row[prefix + "firstWaveSpawn"] = firstWave;
        row[prefix + "isBoss"] = "false";
        row[prefix + "waitInWave"] = "2,5";
        row[prefix + "customHealth"] = "0,5";
        row[prefix + "customSpeed"] = "0";
        row[prefix + "randomSpeed"] = "TRUE";
        row[prefix + "customAttackDmg"] = "0";
        row[prefix + "addDefenceId"] = "2,9";
        row[prefix + "addDefencePercent"] = "0";
    }

    std::optional<LevelWaveSerialaiseData> Level(int number) {
        return Read<LevelWaveSerialaiseData, SaveLevel2CVS>(number);
    }

    // Picks the spawn at position `row` in each wave; this is a place in the wave's list, not an
    // enemy kind. A wave with too few spawns gives -1.
    static std::vector<int> SpawnCounts(const LevelWaveSerialaiseData& level, size_t row) {
        std::vector<int> counts;
        for (const EnemyWave2& wave : level.Waves2) {
            int count = -1;
            size_t seen = 0;
            for (const EnemySpawn& spawn : wave.enemySpawns) {
                if (seen++ == row) count = spawn.numberEnemy;
            }
            counts.push_back(count);
        }
        return counts;
    }
};

TEST_F(LevelImport, AStraightCurveSharesThreeWavesAsTheWorkedExample) {
    WriteLevels({LevelRow(1, 3, "LN", "LN")});
    ReadCVS* importer = RunImporter<ReadCVS>();
    ASSERT_TRUE(importer->importSucceeded());
    // Each third is cut to 0.333 and the last share takes the rest, about 0.334. The expected
    // value repeats the importer's float steps because the comparison is exact.
    EXPECT_EQ(importer->levelInfo.lenghtWavesPercent,
              (std::vector<float>{0.333f, 0.333f, 1.0f - (0.333f + 0.333f)}));

    std::optional<LevelWaveSerialaiseData> level = Level(1);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->win_bonus, 70);
    EXPECT_EQ(level->lenghtLevel, 1.5f);
    ASSERT_EQ(level->Waves2.size(), 3u);
    EXPECT_EQ(level->Waves2[0].lenghtWaveSecond, 1.5f * 60 * 0.333f);
    EXPECT_NEAR(level->Waves2[0].lenghtWaveSecond, 29.97f, 1e-4f);
    EXPECT_EQ(level->Waves2[2].wait, 5.0f);
    // Ten enemies at 0.333 give 3 in waves 0 and 1; the last wave takes the remaining 10 - 6 = 4.
    EXPECT_EQ(SpawnCounts(*level, 0), (std::vector<int>{3, 3, 4}));
    const EnemySpawn& spawn = level->Waves2[0].enemySpawns[0];
    EXPECT_EQ(spawn.wait, 2.5f);
    EXPECT_EQ(spawn.customHealth, 0.5f);
    EXPECT_TRUE(spawn.randomSpeed);
    EXPECT_EQ(spawn.rate, 1.0f) << "rate keeps the record's default";
}

TEST_F(LevelImport, SharesFromTheTableSplitARowFromItsFirstWave) {
    Row row = LevelRow(2, 3, "FF", "FF");
    const char* durations[] = {"0,2", "0,3", "0,5"};
    const char* units[] = {"0,3", "0,3", "0,4"};
    for (int w = 0; w < 3; ++w) {
        row["w" + std::to_string(w) + "_Dur_Percent"] = durations[w];
        row["w" + std::to_string(w) + "_UnPercent"] = units[w];
    }
    // Kind 2 joins in wave 1; kind 5 would join in wave 3, one past the last index, 2.
    AddEnemy(row, 2, "10", "1");
    AddEnemy(row, 5, "4", "3");
    WriteLevels({row});
    RunImporter<ReadCVS>();

    std::optional<LevelWaveSerialaiseData> level = Level(2);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Waves2[2].lenghtWaveSecond, 1.5f * 60 * 0.5f);
    ASSERT_EQ(level->Waves2[0].enemySpawns.size(), 1u) << "kind 2 starts in wave 1";
    // Kind 2 stands behind kind 0 in waves 1 and 2, hence position 1. It gets 10 * 0.3 = 3 in wave
    // 1, and the last wave takes all that is left, 7, not 0.4 of the count.
    EXPECT_EQ(SpawnCounts(*level, 1), (std::vector<int>{-1, 3, 7}));
    EXPECT_EQ(level->countLevelUnits, 24) << "kind 5 starts after the last wave but counts";
    for (const EnemyWave2& wave : level->Waves2) {
        for (const EnemySpawn& spawn : wave.enemySpawns) EXPECT_NE(spawn.enemyId, 5);
    }

    // The configuration copy keeps the whole working record beside the level file.
    LevelWaveFromFile copy;
    ASSERT_TRUE(
        platform::FromJson(scratch.ReadFile("data/Resources/Levels/level2.jsonConfig"), copy));
    EXPECT_EQ(copy.countUnitsPercent, (std::vector<float>{0.3f, 0.3f, 0.4f}));
    ASSERT_EQ(copy.unitsInfo.size(), 3u);
    EXPECT_EQ(copy.unitsInfo[1].addDefenceId, 2) << "2,9 is cut toward zero";
    // One sum per enemy row, of the units given before the last wave: 3 + 3 for kind 0, 3 for kind
    // 2, none for kind 5.
    EXPECT_EQ(copy.sumUnitsNow, (std::vector<int>{6, 3, 0}));
}

TEST_F(LevelImport, KindsWithoutACountOrWithoutTheirColumnsTakeNoPart) {
    Row row = LevelRow(4, 2, "SH", "SH");
    // Kind 1 has a count column and no others. A count of 0 leaves the kind out, so the others are
    // not asked for.
    row["ut_1_count"] = "0";
    AddEnemy(row, 3, "6", "0");
    row.erase("ut_3_isBoss");
    // Level 5 has no kind 3 cells either, so ut_3_isBoss is absent from the header itself and is
    // not just an empty cell.
    WriteLevels({row, LevelRow(5, 2, "LN", "LN")});
    ReadCVS* importer = RunImporter<ReadCVS>();
    EXPECT_FALSE(importer->importSucceeded());
    EXPECT_FALSE(Level(4)) << "kind 3 takes part, so all its columns must be there";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "column \"ut_3_isBoss\""));

    row.erase("ut_3_count");
    WriteLevels({row});
    importer = RunImporter<ReadCVS>();
    ASSERT_TRUE(importer->importSucceeded());
    ASSERT_EQ(importer->levelInfo.unitsInfo.size(), 1u);
    EXPECT_EQ(importer->levelInfo.unitsInfo[0].enemyId, 0);
}

TEST_F(LevelImport, ALevelWithoutWavesStopsTheImportAndEarlierLevelsStay) {
    WriteLevels(
        {LevelRow(1, 2, "LN", "LN"), LevelRow(2, 0, "LN", "LN"), LevelRow(3, 2, "LN", "LN")});
    ReadCVS* importer = RunImporter<ReadCVS>();
    EXPECT_FALSE(importer->importSucceeded());
    EXPECT_TRUE(Level(1));
    EXPECT_FALSE(Exists("resources/Levels/level2.txt"));
    EXPECT_FALSE(Exists("resources/Levels/level3.txt"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "levelsData.tsv\" line 12, column \"waves_count\""));
    EXPECT_EQ(importer->levelsList.size(), 1u);
}

// Shares are not scaled to add up to 1: 10 * 0.7 gives 7 twice, and the last wave gets 10 - 14 =
// -4. The level file is still written with that count.
TEST_F(LevelImport, SharesAboveOneWriteANegativeLastWaveAndSaySo) {
    Row row = LevelRow(6, 3, "LN", "FF");
    for (int w = 0; w < 3; ++w) row["w" + std::to_string(w) + "_UnPercent"] = "0,7";
    WriteLevels({row});
    RunImporter<ReadCVS>();
    std::optional<LevelWaveSerialaiseData> level = Level(6);
    ASSERT_TRUE(level);
    EXPECT_EQ(SpawnCounts(*level, 0), (std::vector<int>{7, 7, -4}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level 6, enemy type 0: wave 2 gets -4"));
}

// The limit counts rows, not level ids: with 2, the second row is read although its id is 3, and
// the third row is left out.
TEST_F(LevelImport, ReadsNoMoreRowsThanTheLevelCount) {
    Row third = LevelRow(3, 2, "LN", "LN");
    third["level_duration"] = "1,5";
    WriteLevels({LevelRow(1, 2, "LN", "LN"), third, LevelRow(7, 2, "LN", "LN")});
    PlrRemoteSettings::countAllLevels = 2;
    RunImporter<ReadCVS>();
    // The count is static and outlives the test, so it is set to 100 before the checks; a failing
    // ASSERT_TRUE would leave the test at once.
    PlrRemoteSettings::countAllLevels = 100;
    EXPECT_TRUE(Level(1));
    ASSERT_TRUE(Level(3));
    EXPECT_EQ(Level(3)->lenghtLevel, 1.5f);
    EXPECT_FALSE(Exists("resources/Levels/level7.txt"));
}

TEST_F(LevelImport, ARepeatedHeaderNameStopsBeforeAnyLevel) {
    Row row = LevelRow(1, 2, "LN", "LN");
    // Built by hand, because WriteLevels gathers names in a set, which would drop the repeated
    // one.
    std::vector<std::string> header;
    for (const auto& [name, value] : row) header.push_back(name);
    header.push_back("win_bonus");
    WriteLevels({row}, header);
    ReadCVS* importer = RunImporter<ReadCVS>();
    EXPECT_FALSE(importer->importSucceeded());
    EXPECT_FALSE(Exists("resources/Levels/level1.txt"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "line 10, column \"win_bonus\": the header names"));
}

}  // namespace
}  // namespace lastwall::importer
