/*
 * Fills one DefenderData from each row of the defender table and saves it under its id. The
 * reading loop is the one in ReadCVSData; this class adds the columns that defenders have beyond
 * the shared curve pairs, and the two enum cells. Saving comes last, so a row that fails on any
 * cell leaves no record.
 */
#include "tools/import/read_cvs_defenders.h"

#include "core/tables/io_json_stores.h"

namespace lastwall::importer {

void ReadCVSDefenders::Start() {
    ImportTable("ReadCVSDefenders", "defendersData.tsv", 3, 11);
}

void ReadCVSDefenders::ProceedDataFile(const TableRow& d_v) {
    // Starts from defaults, so nothing of the previous defender remains.
    tableData = DefenderData();
    tableData.idDefender = GetIntVar("idDefender", d_v);
    tableData.countLevelsUpgrade = GetIntVar("countLevelsUpgrade", d_v);
    tableData.unlockAtLevel = GetIntVar("unlockAtLevel", d_v);
    tableData.priceUnlock = GetIntVar("priceUnlock", d_v);
    tableData.countMaxCurveStartVal = GetIntVar("countMaxCurveStartVal", d_v);
    tableData.HpCurveStartVal = GetIntVar("HpCurveStartVal", d_v);
    tableData.DefCurveStartParam = GetIntVar("DefCurveStartParam", d_v);
    tableData.nameDefender = GetStrVar("nameDefender", d_v);
    tableData.description = GetStrVar("description", d_v);
    ReadCurvePairs(tableData, d_v);
    tableData.HpCurveParam = GetFloatVar("HpCurveParam", d_v);
    tableData.DefCurveParam = GetFloatVar("DefCurveParam", d_v);
    tableData.typeDefender = GetTypeVar("typeDefender", d_v);
    tableData.typeBuy = GetTypeBuyVar("typeBuy", d_v);
    IOJsonDefender::Instance->SaveData2File(tableData, tableData.idDefender, "");
}

DEFENDERTYPE ReadCVSDefenders::GetTypeVar(std::string_view key_name, const TableRow& data_values) {
    // The type name is passed as text for EnumCell, so it has to be kept equal to the template
    // argument.
    return EnumCell<DEFENDERTYPE>(Cell(key_name, data_values), key_name, "DEFENDERTYPE",
                                  *strReader);
}

TYPEBUY ReadCVSDefenders::GetTypeBuyVar(std::string_view key_name, const TableRow& data_values) {
    return EnumCell<TYPEBUY>(Cell(key_name, data_values), key_name, "TYPEBUY", *strReader);
}

}  // namespace lastwall::importer
