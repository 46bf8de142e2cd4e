/*
 * Turns each row of the level table into a level with its waves and saves it in two forms.
 * ReadCSVfile finds the header line and passes the rows after it to ImportLevelRow, which collects
 * wave shares, delays and enemy entries in levelInfo, lets GetWavesFromData build the waves from
 * them, and then saves. The steps share the members levelInfo, keysData and calcCurve, so their
 * order matters: shares and enemies have to be in levelInfo before the waves are built. A table
 * problem is thrown from any depth and ends the import at that row; levels saved before it stay
 * written.
 */
#include "tools/import/read_cvs.h"

#include <cmath>

#include "core/settings/plr_remote_settings.h"
#include "core/tables/save_level_2_cvs.h"
#include "engine/core/log.h"
#include "platform/json/record.h"
#include "platform/text/number_text.h"
#include "tools/import/cell_rules.h"

namespace lastwall::importer {

namespace {

const std::string kCodeBar(72, '|');

// Builds a column name such as "ut_3_count" for type 3 and field "count".
std::string EnemyColumn(int16_t type, std::string_view field) {
    return "ut_" + std::to_string(type) + "_" + std::string(field);
}

// Builds a column name such as "w0_Dur_Percent" or "wave_0_delay"; waves are numbered from 0 in
// the table.
std::string WaveColumn(std::string_view prefix, int wave, std::string_view suffix) {
    return std::string(prefix) + std::to_string(wave) + std::string(suffix);
}

}  // namespace

void ReadCVS::Start() {
    RunImport("ReadCVS", [this] { ReadCSVfile(); });
}

void ReadCVS::ReadCSVfile() {
    table_.emplace(tablesFolder / "levelsData.tsv");
    keysData.clear();
    for (int n = 1;; ++n) {
        engine::Log::Debug("numberString= ", n);
        if (n > keysString + PlrRemoteSettings::countAllLevels) break;
        std::optional<std::string> line = table_->NextLine();
        if (!line) break;
        TableRow row = TableFile::SplitCells(*line);
        if (n == keysString) {
            // A column name that appears twice is a table problem here, unlike in the ReadCVSData
            // importers, which log it and keep the first.
            keysData = ReadTableKeys(row, DuplicateColumns::Stop, *table_);
        }
        if (n > keysString) ImportLevelRow(row);
    }
}

std::string_view ReadCVS::Cell(std::string_view column, const TableRow& row) const {
    return CellOf(keysData, row, column, *table_);
}

float ReadCVS::GetFloatVariable(std::string_view key_name, const TableRow& data_values) {
    return LoggedCommaDecimal(key_name, Cell(key_name, data_values), *table_);
}

void ReadCVS::ImportLevelRow(const TableRow& row) {
    // A fresh record for each row: the steps below append to its lists, so leftovers of the
    // previous level would mix into this one.
    levelInfo = LevelWaveFromFile();
    const std::string_view levelCell = Cell("id_level", row);
    engine::Log::Debug("------------------------------------------------- id_level = ", levelCell);
    levelInfo.level = IntegerCell(levelCell, "id_level", *table_);
    levelInfo.lenghtLevel = GetFloatVariable("level_duration", row);
    levelInfo.win_bonus = IntegerCell(Cell("win_bonus", row), "win_bonus", *table_);
    const int wavesCount = IntegerCell(Cell("waves_count", row), "waves_count", *table_);

    const std::string durationCode(Cell("DurationWave_typeCalc", row));
    // Has to come before CheckCalcProgression, which reads an unknown code as the smooth curve
    // instead of refusing it.
    CheckCode("DurationWave_typeCalc", durationCode);
    std::optional<std::vector<float>> durationShares =
        CheckCalcProgression(wavesCount, durationCode);
    engine::Log::Debug(kCodeBar, " DurationWave_typeCalc ", durationCode);
    // calcCurve is true exactly when the last CheckCalcProgression call returned shares. The call
    // for the unit shares below overwrites it, so the duration shares must be taken here. With
    // "FF" the list stays empty until ReadWaveColumns fills it.
    if (calcCurve) levelInfo.lenghtWavesPercent = std::move(*durationShares);

    const std::string unitsCode(Cell("UnitsWave_typeCalcProgression", row));
    CheckCode("UnitsWave_typeCalcProgression", unitsCode);
    engine::Log::Debug(kCodeBar, " UnitsWave_typeCalcProgression ", unitsCode);
    std::optional<std::vector<float>> unitShares = CheckCalcProgression(wavesCount, unitsCode);
    if (calcCurve) levelInfo.countUnitsPercent = std::move(*unitShares);

    ReadWaveColumns(row, wavesCount, durationCode, unitsCode);
    ReadEnemyRows(row);

    // With "FF" a wave count of 0 or below leaves no shares. The throw comes before both saves, so
    // such a level writes neither file.
    if (!GetWavesFromData(levelInfo)) {
        throw table_->Problem("waves_count", "level " + std::to_string(levelInfo.level) +
                                                 " has no wave shares, so its waves cannot be "
                                                 "built; the wave count must be above 0");
    }
    engine::Log::Debug(platform::ToJson(levelInfo));
    engine::Log::Debug(std::string(41, '@'), "level=", levelInfo.level, std::string(38, '@'));

    // The saved level record takes just these fields; the shares, delays and enemy entries they
    // were built from go into the second file with levelInfo.
    levelData = LevelWaveSerialaiseData();
    levelData.level = levelInfo.level;
    levelData.win_bonus = levelInfo.win_bonus;
    levelData.lenghtLevel = levelInfo.lenghtLevel;
    levelData.countLevelUnits = levelInfo.countLevelUnits;
    levelData.Waves2 = levelInfo.Waves2;
    SaveLevel2CVS::Instance->SaveData2File(levelData, levelData.level, "");
    SaveLevel2CVS::Instance->SaveDataConfig2File(levelInfo, levelInfo.level);
    levelsList.push_back(levelData);
}

// Appends one delay per wave in any case, but duration and unit shares only under "FF". For the
// curve codes those lists are already full, and appending would give the level too many waves.
void ReadCVS::ReadWaveColumns(const TableRow& row, int wavesCount, const std::string& durationCode,
                              const std::string& unitsCode) {
    for (int w = 0; w < wavesCount; ++w) {
        engine::Log::Debug("j = ", w);
        if (durationCode == "FF") {
            levelInfo.lenghtWavesPercent.push_back(
                GetFloatVariable(WaveColumn("w", w, "_Dur_Percent"), row));
        }
        levelInfo.waveDelayWaitArr.push_back(
            GetFloatVariable(WaveColumn("wave_", w, "_delay"), row));
        if (unitsCode == "FF") {
            levelInfo.countUnitsPercent.push_back(
                GetFloatVariable(WaveColumn("w", w, "_UnPercent"), row));
        }
    }
}

void ReadCVS::ReadEnemyRows(const TableRow& row) {
    auto decimal = [&](int16_t type, std::string_view field) {
        const std::string column = EnemyColumn(type, field);
        return CommaDecimalCell(Cell(column, row), column, *table_);
    };
    auto flag = [&](int16_t type, std::string_view field) {
        const std::string column = EnemyColumn(type, field);
        return WordFlagCell(Cell(column, row), column, *table_);
    };
    for (int16_t u = 0; u < type_units_count; ++u) {
        engine::Log::Debug("jjj = ", u);
        const std::string countColumn = EnemyColumn(u, "count");
        // A table without a count column for a type simply has no such enemy. Once the column
        // exists and its count is not 0, the type's other columns are read as well.
        if (!keysData.contains(countColumn)) continue;
        const int16_t count = ShortCell(Cell(countColumn, row), countColumn, *table_);
        // Skipped before the other cells are read, so the remaining cells of an unused type are
        // not checked.
        if (count == 0) continue;
        UnitWaveInfo info;
        info.countInLevel = count;
        const std::string firstWaveColumn = EnemyColumn(u, "firstWaveSpawn");
        info.numberFirstWaveSpawn = ShortCell(Cell(firstWaveColumn, row), firstWaveColumn, *table_);
        info.isBoss = flag(u, "isBoss");
        info.waitInWave = decimal(u, "waitInWave");
        info.enemyId = u;
        engine::Log::Debug("levelInfo.level =", levelInfo.level, "    ut_", u, "_count=", count,
                           "  ut_", u, "_firstWaveSpawn ", info.numberFirstWaveSpawn, " ut_", u,
                           "_waitInWave ", info.waitInWave);
        info.customHealth = decimal(u, "customHealth");
        info.customSpeed = decimal(u, "customSpeed");
        info.randomSpeed = flag(u, "randomSpeed");
        info.customAttackDmg = decimal(u, "customAttackDmg");
        info.addDefenceId = platform::SaturatingToInt(decimal(u, "addDefenceId"));
        info.addDefencePercent = decimal(u, "addDefencePercent");
        levelInfo.unitsInfo.push_back(info);
    }
}

void ReadCVS::CheckCode(std::string_view column, const std::string& code) const {
    if (code == "LN" || code == "SM" || code == "SH" || code == "FF") return;
    throw table_->Problem(column, "\"" + code + "\" is not one of the codes LN, SM, SH, FF");
}

std::optional<std::vector<float>> ReadCVS::CheckCalcProgression(
    int waves_count, const std::string& typeProgressCalc) {
    using Curve = CalcProgressionEditor::typeCurve;
    calcCurve = false;
    // "SM" has no branch of its own below; it keeps this value.
    typeProgression = Curve::Smooth;
    if (typeProgressCalc == "FF") {
        typeProgression = Curve::FromFile;
        return std::nullopt;
    }
    if (typeProgressCalc == "LN") {
        typeProgression = Curve::Line;
    } else if (typeProgressCalc == "SH") {
        typeProgression = Curve::Sharp;
    }
    calcCurve = true;
    return CalcProgressionEditor::Instance->CalcPercent(waves_count, typeProgression);
}

// Spreads each enemy entry over the waves: every wave but the last gets its share rounded down,
// and the last gets what is left, so rounding loses no enemy. Ten enemies with shares 0.25, 0.25,
// 0.5 become 2, 2 and 10 - 4 = 6. The waves are appended to Waves2, so the level must come in
// without waves. The returned pointer is the argument itself.
LevelWaveFromFile* ReadCVS::GetWavesFromData(LevelWaveFromFile& loadedLevel) {
    if (loadedLevel.lenghtWavesPercent.empty()) return nullptr;
    const size_t waveCount = loadedLevel.lenghtWavesPercent.size();
    const size_t rowCount = loadedLevel.unitsInfo.size();
    loadedLevel.sumUnitsNow.assign(rowCount, 0);
    engine::Log::Debug("lenghtWavesPercent.Count = ", waveCount, "  unitsInfo.Count =", rowCount);
    for (size_t j = 0; j < waveCount; ++j) {
        EnemyWave2 wave;
        // Needs a delay for each share; ReadWaveColumns adds one per wave.
        wave.wait = loadedLevel.waveDelayWaitArr[j];
        // The factor 60 turns the level duration from minutes into seconds: 5 minutes with a share
        // of 0.25 give a wave of 75 seconds.
        wave.lenghtWaveSecond = loadedLevel.lenghtLevel * 60 * loadedLevel.lenghtWavesPercent[j];
        const bool lastWave = j == waveCount - 1;
        for (size_t k = 0; k < rowCount; ++k) {
            const UnitWaveInfo& info = loadedLevel.unitsInfo[k];
            engine::Log::Debug(" Wave_i= ", j, " Unit_j = ", k);
            // Wave numbers start at 0. Shares of waves before an enemy's first one are not handed
            // out, so they end up in the last wave: ten enemies starting in wave 1 with shares
            // 0.25, 0.25, 0.5 give 2 and then 8.
            if (static_cast<int>(j) >= info.numberFirstWaveSpawn) {
                EnemySpawn spawn;
                spawn.wait = info.waitInWave;
                spawn.enemyId = info.enemyId;
                spawn.customHealth = info.customHealth;
                spawn.customSpeed = info.customSpeed;
                spawn.randomSpeed = info.randomSpeed;
                spawn.customAttackDmg = info.customAttackDmg;
                if (lastWave) {
                    engine::Log::Debug("unitsInfo.Count =", rowCount,
                                       "  sumUnitsNow.Lenght = ", rowCount, " j=", k);
                    engine::Log::Debug("loadedLevel.unitsInfo[j].countInLevel =", info.countInLevel,
                                       "sumUnitsNow[j] =", loadedLevel.sumUnitsNow[k]);
                    spawn.numberEnemy = info.countInLevel - loadedLevel.sumUnitsNow[k];
                } else {
                    spawn.numberEnemy = platform::SaturatingToInt(
                        std::floor(loadedLevel.countUnitsPercent[j] * info.countInLevel));
                    loadedLevel.sumUnitsNow[k] += spawn.numberEnemy;
                }
                if (spawn.numberEnemy < 0) {
                    engine::Log::Error("ReadCVS:: level ", loadedLevel.level, ", enemy type ",
                                       info.enemyId, ": wave ", j, " gets ", spawn.numberEnemy,
                                       " enemies; the wave shares of the enemies (w*_UnPercent) "
                                       "add up to more than 1");
                }
                wave.enemySpawns.push_back(spawn);
            }
            // Added during the first wave only, so each entry counts once however many waves there
            // are, including enemies that start later.
            if (j == 0) loadedLevel.countLevelUnits += info.countInLevel;
            engine::Log::Debug("countLevelUnits = ", loadedLevel.countLevelUnits);
            engine::Log::Debug("countInLevel = ", info.countInLevel);
        }
        loadedLevel.Waves2.push_back(std::move(wave));
    }
    return &loadedLevel;
}

}  // namespace lastwall::importer
