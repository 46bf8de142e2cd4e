/*
 * Fills one BoosterData from each row of the booster table and saves it under its id. Start hands
 * the file name, header line and row count to ImportTable, whose loop calls ProceedDataFile per
 * row; the record is saved after its last cell has been read, so a row with an unreadable cell
 * writes nothing.
 */
#include "tools/import/read_cvs_boosters.h"

#include <array>
#include <utility>

#include "core/tables/io_json_stores.h"
#include "engine/core/log.h"

namespace lastwall::importer {

namespace {

// Pairs the exact table text with its effect; a new effect needs an entry here and a larger array
// size.
constexpr std::array<std::pair<std::string_view, EffectType>, 7> kEffectNames = {{
    {"EXPLODE", EffectType::EXPLODE},
    {"FLASH", EffectType::FLASH},
    {"BURNING", EffectType::BURNING},
    {"FREEZE", EffectType::FREEZE},
    {"LIGHTING", EffectType::LIGHTING},
    {"AIR_ATTACK", EffectType::AIR_ATTACK},
    {"ACID", EffectType::ACID},
}};

}  // namespace

void ReadCVSBoosters::Start() {
    ImportTable("ReadCVSBoosters", "boostersData.tsv", 3, 14);
}

void ReadCVSBoosters::ProceedDataFile(const TableRow& d_v) {
    // Reset for each row, so no value of the previous booster carries over.
    tableData = BoosterData();
    tableData.idBooster = GetIntVar("idBooster", d_v);
    tableData.orderShop = GetIntVar("orderShop", d_v);
    tableData.radius = GetIntVar("radius", d_v);
    tableData.coolDown = GetIntVar("coolDown", d_v);
    tableData.defaultAmmo = GetIntVar("defaultAmmo", d_v);
    tableData.countLevelsUpgrade = GetIntVar("countLevelsUpgrade", d_v);
    tableData.unlockAtLevel = GetIntVar("unlockAtLevel", d_v);
    tableData.priceUnlock = GetIntVar("priceUnlock", d_v);
    tableData.countMaxCurveStartVal = GetIntVar("countMaxCurveStartVal", d_v);
    tableData.onlyBuy = GetBool_01Var("onlyBuy", d_v);
    tableData.comSoon = GetBool_01Var("comSoon", d_v);
    tableData.hiddenBooster = GetBool_01Var("hiddenBooster", d_v);
    tableData.nameBooster = GetStrVar("nameBooster", d_v);
    tableData.description = GetStrVar("description", d_v);
    tableData.speedParam = GetFloatVar("speedParam", d_v);
    ReadCurvePairs(tableData, d_v);
    tableData._effectType = GetEffectTypeVar("typeEffect", d_v);
    IOJsonBooster::Instance->SaveData2File(tableData, tableData.idBooster, "");
}

// The text must match a name exactly, upper case included; any other text, also an empty cell,
// throws a table problem that stops the import.
EffectType ReadCVSBoosters::GetEffectTypeVar(std::string_view key_name,
                                             const TableRow& data_values) {
    std::string_view text = Cell(key_name, data_values);
    engine::Log::Debug(key_name, " = ", text);
    for (const auto& [name, effect] : kEffectNames) {
        if (name == text) return effect;
    }
    throw strReader->Problem(
        key_name, "\"" + std::string(text) + "\" is not an effect name of the booster table");
}

}  // namespace lastwall::importer
