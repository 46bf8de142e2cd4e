#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tools/import/import_tool.h"
#include "tools/import/table_file.h"

namespace lastwall::importer {

// Base of the importers that turn one table row into one record. It owns the reading loop over
// the header line and the data lines, the header of column names and the cell readers; each
// importer sets its table, header line and row count on its first frame and handles the rows.
class ReadCVSData : public ImportTool {
public:
    // Reads the table at `filePath` and hands every data row to ProceedDataFile; a table problem
    // throws TableError. `step2NewItem` is how many lines one record takes.
    virtual void ReadCSVfile(short step2NewItem);
    virtual void ProceedDataFile(const TableRow& d_v);

    void GetKeys(const TableRow& data_values);
    // The next line split at tabs; at the end of the file sets `endOfFile` and gives nothing.
    std::optional<TableRow> GetNewString();

    // The typed cells of a column (table_file.h): a cell that does not read as the type throws.
    int GetIntVar(std::string_view key_name, const TableRow& data_values);
    std::string GetStrVar(std::string_view key_name, const TableRow& data_values);
    // A whole number; any but 0 is true.
    bool GetBool_01Var(std::string_view key_name, const TableRow& data_values);
    // A decimal with a point or a comma, rounded to 2 places.
    float GetFloatVar(std::string_view key_name, const TableRow& data_values);

    TableKeys keysData;
    int keysString = 0;
    int countReadString_AfterKeys = 0;
    std::string filePath;
    std::unique_ptr<TableFile> strReader;
    bool endOfFile = false;

protected:
    // Sets the table settings, reads the table and reports a problem that stopped it.
    bool ImportTable(std::string_view importer, std::string_view fileName, int headerLine,
                     int rowCount);
    // The curve pairs that boosters and defenders share (decimals, point or comma), each column
    // filling the field of its name.
    template <class Item>
    void ReadCurvePairs(Item& item, const TableRow& row) {
        item.countMaxCurveParam = GetFloatVar("countMaxCurveParam", row);
        item.priceUpgradeCurveParam = GetFloatVar("priceUpgradeCurveParam", row);
        item.priceUpgradeStartVal = GetFloatVar("priceUpgradeStartVal", row);
        item.priceCurveParam = GetFloatVar("priceCurveParam", row);
        item.priceCurveStartVal = GetFloatVar("priceCurveStartVal", row);
        item.damageUpParam = GetFloatVar("damageUpParam", row);
        item.damageCurveParam = GetFloatVar("damageCurveParam", row);
        item.damageCurveStartVal = GetFloatVar("damageCurveStartVal", row);
        item.damageRateCurveParam = GetFloatVar("damageRateCurveParam", row);
        item.damageRateCurveStartVal = GetFloatVar("damageRateCurveStartVal", row);
        item.damagePerTimeCurveParam = GetFloatVar("damagePerTimeCurveParam", row);
        item.damagePerTimeCurveStartVal = GetFloatVar("damagePerTimeCurveStartVal", row);
        item.durationCurveParam = GetFloatVar("durationCurveParam", row);
        item.durationCurveStartVal = GetFloatVar("durationCurveStartVal", row);
    }

    // The trimmed cell of a column of the row being read.
    std::string_view Cell(std::string_view key_name, const TableRow& data_values) const;
};

}  // namespace lastwall::importer
