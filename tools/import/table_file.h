#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/enum_names.h"
#include "tools/import/cell_rules.h"

namespace lastwall::importer {

// The cells of one table line, split at single tabs.
using TableRow = std::vector<std::string>;

// Column name to 0-based column index, from a table's header line.
using TableKeys = std::map<std::string, int>;

// A problem in a design table. It stops that table's import; its text names the file, the line
// and, where there is one, the column.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One design table opened for reading line by line: UTF-8 with an optional byte-order mark,
// lines ending at a line feed, a carriage return or both.
class TableFile {
public:
    // Throws TableError when the file cannot be opened.
    explicit TableFile(std::filesystem::path path);

    // The next line without its line end, or nothing at the end of the file.
    std::optional<std::string> NextLine();

    // Number (from 1) of the line NextLine returned last.
    int lineNumber() const { return lineNumber_; }
    const std::filesystem::path& path() const { return path_; }

    // A TableError for the line read last, naming the column when one is given.
    TableError Problem(std::string_view column, std::string_view problem) const;

    static TableRow SplitCells(std::string_view line);

private:
    std::filesystem::path path_;
    std::ifstream in_;
    int lineNumber_ = 0;
};

// What a header line does with a column name it has seen before.
enum class DuplicateColumns {
    LogAndKeepFirst,  // an error line; the first column of that name is read
    Stop,             // a TableError
};

// Maps every non-empty trimmed header cell to its index, logging each name.
TableKeys ReadTableKeys(const TableRow& header, DuplicateColumns duplicates, const TableFile& file);

// The next line of the table split at tabs, logged as the importers log every line; nothing at
// the end of the file.
std::optional<TableRow> NextLoggedRow(TableFile& file);

// Typed cells. An empty cell reads 0 (false): a spreadsheet's blank is nothing. Any other cell
// that does not read as the field's type is a TableError naming the file, line and column, so a
// word in a number column stops the import instead of turning into 0.
int32_t IntegerCell(std::string_view cell, std::string_view column, const TableFile& file);
int16_t ShortCell(std::string_view cell, std::string_view column, const TableFile& file);
float CommaDecimalCell(std::string_view cell, std::string_view column, const TableFile& file);
float PointOrCommaDecimalCell(std::string_view cell, std::string_view column,
                              const TableFile& file);
bool WordFlagCell(std::string_view cell, std::string_view column, const TableFile& file);

// A decimal cell with the comma as separator, rounded to 2 places and logged as "column = value".
float LoggedCommaDecimal(std::string_view column, std::string_view cell, const TableFile& file);

// The trimmed cell of `column` in `row`; throws a TableError when the header has no such
// column or the row is too short to hold it.
std::string_view CellOf(const TableKeys& keys, const TableRow& row, std::string_view column,
                        const TableFile& file);

// Runs one table import; a TableError or a record file that cannot be written (FileWriteError)
// stops it with an error line naming the importer and the problem. Returns whether the import ran
// to its end.
bool RunTableImport(std::string_view importer, const std::function<void()>& import);

// The value of an enumeration cell: one of its value names (exactly, letter case included) or
// one of its numbers; anything else is a TableError naming the column.
template <class E>
E EnumCell(std::string_view cell, std::string_view column, std::string_view typeName,
           const TableFile& file) {
    if (std::optional<E> named = platform::EnumFromName<E>(cell)) return *named;
    std::optional<int32_t> number = cell_rules::WholeNumber(cell);
    if (number && *number >= 0 && static_cast<size_t>(*number) < platform::EnumCount<E>()) {
        return static_cast<E>(*number);
    }
    throw file.Problem(column, "\"" + std::string(cell) + "\" is neither a " +
                                   std::string(typeName) + " name nor one of its numbers");
}

// A short description of a row for the import logs: its cells joined by " | ".
std::string DescribeRow(const TableRow& row);

}  // namespace lastwall::importer
