#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/level_wave_data.h"
#include "tools/import/calc_progression_editor.h"
#include "tools/import/import_tool.h"
#include "tools/import/table_file.h"

namespace lastwall::importer {

// Imports "levelsData.tsv" (header line 10, one row per level) into the level files: for each
// level its waves with their lengths, delays and enemy counts, either given in the table or
// shared out by a progression curve. Writes the encrypted level record and a plain copy of the
// full import record for every level.
class ReadCVS : public ImportTool {
public:
    void Start() override;

    // The whole import; a table problem throws TableError.
    void ReadCSVfile();
    // The shares of a code: a curve's shares for "LN", "SM", "SH" (and any other code, which
    // reads as "SM"; the table's rows are checked before), nothing for "FF", whose shares come
    // from the row itself.
    std::optional<std::vector<float>> CheckCalcProgression(int waves_count,
                                                           const std::string& typeProgressCalc);
    // Fills the level's waves from its shares and enemy rows; nothing when it has no wave shares.
    LevelWaveFromFile* GetWavesFromData(LevelWaveFromFile& loadedLevel);
    float GetFloatVariable(std::string_view key_name, const TableRow& data_values);

    TableKeys keysData;
    int keysString = 10;
    int16_t type_units_count = 20;
    CalcProgressionEditor::typeCurve typeProgression = CalcProgressionEditor::typeCurve::Smooth;
    CalcProgressionEditor::typeCurve typeProgrsDuration = CalcProgressionEditor::typeCurve::Smooth;
    bool calcCurve = false;
    LevelWaveFromFile levelInfo;
    LevelWaveSerialaiseData levelData;
    std::vector<LevelWaveSerialaiseData> levelsList;

private:
    void ImportLevelRow(const TableRow& row);
    void ReadWaveColumns(const TableRow& row, int wavesCount, const std::string& durationCode,
                         const std::string& unitsCode);
    void ReadEnemyRows(const TableRow& row);
    // A curve code other than LN, SM, SH and FF is a TableError.
    void CheckCode(std::string_view column, const std::string& code) const;
    std::string_view Cell(std::string_view column, const TableRow& row) const;

    std::optional<TableFile> table_;
};

}  // namespace lastwall::importer
