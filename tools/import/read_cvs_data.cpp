/*
 * Runs the row loop for importers that make one record per row. ImportTable stores the table
 * settings and starts ReadCSVfile, which opens the file, reads the column names from the header
 * line and passes later rows to the importer's ProceedDataFile. The importer then fetches cells by
 * column name through the typed getters, which need the open strReader and the keysData filled by
 * the header.
 */
#include "tools/import/read_cvs_data.h"

#include "engine/core/log.h"
#include "tools/import/cell_rules.h"

namespace lastwall::importer {

void ReadCVSData::ReadCSVfile(short step2NewItem) {
    engine::Log::Debug("ReadCSVfile::", filePath);
    strReader = std::make_unique<TableFile>(filePath);
    endOfFile = false;
    int n = 1;
    do {
        engine::Log::Debug("#############       numberString= ", n);
        std::optional<TableRow> row = GetNewString();
        if (!row) break;
        if (n == keysString) GetKeys(*row);
        if (n > keysString) {
            ProceedDataFile(*row);
            n += step2NewItem;
        }
        // Steps over the header and the lines before it; after a data row `n` is already past
        // keysString, so it is not advanced twice.
        if (n <= keysString) ++n;
    } while (n <= keysString + countReadString_AfterKeys && !endOfFile);
}

// Rows are dropped unless an importer overrides this.
void ReadCVSData::ProceedDataFile(const TableRow&) {
    engine::Log::Debug("ProceedDataFile - NO ACTION!!!");
}

void ReadCVSData::GetKeys(const TableRow& data_values) {
    keysData = ReadTableKeys(data_values, DuplicateColumns::LogAndKeepFirst, *strReader);
}

std::optional<TableRow> ReadCVSData::GetNewString() {
    std::optional<TableRow> row = NextLoggedRow(*strReader);
    if (!row) endOfFile = true;
    return row;
}

std::string_view ReadCVSData::Cell(std::string_view key_name, const TableRow& data_values) const {
    return CellOf(keysData, data_values, key_name, *strReader);
}

int ReadCVSData::GetIntVar(std::string_view key_name, const TableRow& data_values) {
    int value = IntegerCell(Cell(key_name, data_values), key_name, *strReader);
    engine::Log::Debug(
        "key_name = ", key_name, " keysData[key_name]=", keysData.at(std::string(key_name)),
        " data_values=", DescribeRow(data_values), " data_values.size=", data_values.size());
    engine::Log::Debug(key_name, " = ", value);
    return value;
}

std::string ReadCVSData::GetStrVar(std::string_view key_name, const TableRow& data_values) {
    std::string value(Cell(key_name, data_values));
    engine::Log::Debug("key_name=", key_name);
    engine::Log::Debug(key_name, " = ", value);
    return value;
}

bool ReadCVSData::GetBool_01Var(std::string_view key_name, const TableRow& data_values) {
    return IntegerCell(Cell(key_name, data_values), key_name, *strReader) != 0;
}

float ReadCVSData::GetFloatVar(std::string_view key_name, const TableRow& data_values) {
    float value = cell_rules::RoundTwoPlaces(
        PointOrCommaDecimalCell(Cell(key_name, data_values), key_name, *strReader));
    engine::Log::Debug(key_name, " = ", value);
    return value;
}

bool ReadCVSData::ImportTable(std::string_view importer, std::string_view fileName, int headerLine,
                              int rowCount) {
    // These fields are set before RunImport because ReadCSVfile takes no other input than the
    // step.
    filePath = (tablesFolder / fileName).string();
    keysString = headerLine;
    countReadString_AfterKeys = rowCount;
    return RunImport(importer, [this] { ReadCSVfile(1); });
}

}  // namespace lastwall::importer
