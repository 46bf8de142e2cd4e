/*
 * Turns a tab-separated text file into rows, a column map and typed values, with errors that point
 * at the line and column. A TableFile hands out lines in order, NextLoggedRow splits them,
 * ReadTableKeys maps the header row, and CellOf uses that map to find a cell for the typed
 * readers. Problem takes its line number from the reader's current position, so a row has to be
 * checked before the next one is read. RunTableImport is the outer frame that turns the thrown
 * errors into a log line and false.
 */
#include "tools/import/table_file.h"

#include <utility>

#include "core/tables/whole_file.h"
#include "engine/core/log.h"

namespace lastwall::importer {

// path_ is declared before in_, so it is already filled when in_ opens it. Binary mode leaves
// carriage returns in place for NextLine to handle.
TableFile::TableFile(std::filesystem::path path)
    : path_(std::move(path)), in_(path_, std::ios::binary) {
    if (!in_) throw TableError("table \"" + path_.string() + "\" cannot be opened");
    char bom[3] = {};
    in_.read(bom, 3);
    if (!(in_.gcount() == 3 && bom[0] == '\xEF' && bom[1] == '\xBB' && bom[2] == '\xBF')) {
        // A file shorter than three bytes leaves the stream in a failed state, in which seekg
        // would do nothing; clearing first lets the first line be read from byte 0.
        in_.clear();
        in_.seekg(0);
    }
}

// An empty line comes back as an empty string, and only the end of the file as nothing. A line end
// closes its line without opening another, so "a", line feed, "b", line feed gives two lines.
std::optional<std::string> TableFile::NextLine() {
    std::string line;
    int c = in_.get();
    if (c == std::char_traits<char>::eof()) return std::nullopt;
    while (c != std::char_traits<char>::eof() && c != '\n' && c != '\r') {
        line += static_cast<char>(c);
        c = in_.get();
    }
    // A carriage return followed by a line feed is one line end; leaving the line feed unread
    // would add an empty line and put the line numbers out.
    if (c == '\r' && in_.peek() == '\n') in_.get();
    ++lineNumber_;
    return line;
}

// Builds the error but does not throw it; the caller does.
TableError TableFile::Problem(std::string_view column, std::string_view problem) const {
    std::string text = "table \"" + path_.string() + "\" line " + std::to_string(lineNumber_);
    if (!column.empty()) text += ", column \"" + std::string(column) + "\"";
    text += ": ";
    text += problem;
    return TableError(text);
}

// Empty cells are kept so that positions match the header: a line with two tabs in a row between
// "a" and "b" gives three cells. An empty line gives one empty cell, never an empty row.
TableRow TableFile::SplitCells(std::string_view line) {
    TableRow cells;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            cells.emplace_back(line.substr(start));
            return cells;
        }
        cells.emplace_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

TableKeys ReadTableKeys(const TableRow& header, DuplicateColumns duplicates,
                        const TableFile& file) {
    TableKeys keys;
    for (size_t i = 0; i < header.size(); ++i) {
        std::string name(cell_rules::Trim(header[i]));
        // Skipped cells still count towards i, so a header of "id", blank, "price" maps price to
        // 2.
        if (name.empty()) continue;
        engine::Log::Debug("!!!!! NEW KEY = ", header[i]);
        // emplace leaves an existing entry alone, so after a duplicate the first column's index
        // stays in the map.
        if (keys.emplace(name, static_cast<int>(i)).second) continue;
        if (duplicates == DuplicateColumns::Stop) {
            throw file.Problem(name, "the header names this column twice");
        }
        engine::Log::Error("!!!!! Дубликат NEW KEY = ", header[i], " Уже имеется в списке ключей.");
    }
    return keys;
}

std::optional<TableRow> NextLoggedRow(TableFile& file) {
    std::optional<std::string> line = file.NextLine();
    if (!line) return std::nullopt;
    engine::Log::Debug("!!!!!! data_string = ", *line);
    TableRow row = TableFile::SplitCells(*line);
    engine::Log::Debug("data_values = ", DescribeRow(row), "data_values.Length = ", row.size());
    return row;
}

namespace {

// The order matters: a value that parsed is returned, then a blank cell becomes T's zero value,
// and only other text throws.
template <class T>
T TypedCell(std::optional<T> value, std::string_view cell, std::string_view column,
            const TableFile& file, std::string_view type) {
    if (value) return *value;
    if (cell_rules::Trim(cell).empty()) return T{};
    throw file.Problem(column, "\"" + std::string(cell) + "\" is not " + std::string(type));
}

}  // namespace

int32_t IntegerCell(std::string_view cell, std::string_view column, const TableFile& file) {
    return TypedCell(cell_rules::WholeNumber(cell), cell, column, file, "a whole number");
}

int16_t ShortCell(std::string_view cell, std::string_view column, const TableFile& file) {
    return TypedCell(cell_rules::ShortNumber(cell), cell, column, file,
                     "a whole number from -32768 to 32767");
}

float CommaDecimalCell(std::string_view cell, std::string_view column, const TableFile& file) {
    return TypedCell(cell_rules::CommaDecimal(cell), cell, column, file,
                     "a number (decimals take a comma, as in 0,5)");
}

float PointOrCommaDecimalCell(std::string_view cell, std::string_view column,
                              const TableFile& file) {
    return TypedCell(cell_rules::PointOrCommaDecimal(cell), cell, column, file, "a number");
}

bool WordFlagCell(std::string_view cell, std::string_view column, const TableFile& file) {
    return TypedCell(cell_rules::WordFlag(cell), cell, column, file, "True or False");
}

// Rounding comes before logging, so the log shows the value that is returned.
float LoggedCommaDecimal(std::string_view column, std::string_view cell, const TableFile& file) {
    float value = cell_rules::RoundTwoPlaces(CommaDecimalCell(cell, column, file));
    engine::Log::Debug(column, " = ", value);
    return value;
}

// The result is a view into row, not a copy, so it is good only while that row lives.
std::string_view CellOf(const TableKeys& keys, const TableRow& row, std::string_view column,
                        const TableFile& file) {
    auto found = keys.find(std::string(column));
    if (found == keys.end()) throw file.Problem(column, "the header has no such column");
    // Indexes start at 0, so a column at index 3 needs a row of at least four cells.
    if (static_cast<size_t>(found->second) >= row.size()) {
        throw file.Problem(column, "the row has " + std::to_string(row.size()) +
                                       " cells, too few to reach this column");
    }
    return cell_rules::Trim(row[found->second]);
}

// Other exception types pass through to the caller. Records saved before the problem are not
// undone here.
bool RunTableImport(std::string_view importer, const std::function<void()>& import) {
    try {
        import();
        return true;
    } catch (const TableError& problem) {
        engine::Log::Error(importer, ":: import stopped: ", problem.what());
        return false;
    } catch (const FileWriteError& problem) {
        engine::Log::Error(importer, ":: import stopped: ", problem.what());
        return false;
    }
}

std::string DescribeRow(const TableRow& row) {
    std::string text;
    for (size_t i = 0; i < row.size(); ++i) {
        if (i > 0) text += " | ";
        text += row[i];
    }
    return text;
}

}  // namespace lastwall::importer
