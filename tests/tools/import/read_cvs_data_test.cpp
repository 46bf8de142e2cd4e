/*
 * Drives the row loop and the cell readers of ReadCVSData through a small importer that records
 * what it is handed. A test writes probe.tsv, runs RowProbe for its first frame, in which Start
 * calls ImportTable, and then looks at the kept rows, their line numbers, the header keys and the
 * log. Cells are read from the onRow callback, which must be set in the configure step, before
 * that frame. A cell or column that cannot be read ends the import and leaves the later rows
 * unread, while a table shorter than the row count is no error.
 */
#include "tools/import/read_cvs_data.h"

#include <functional>
#include <optional>

#include "import_fixture.h"

namespace lastwall::importer {
namespace {

// An importer that keeps the rows it is handed and the line each came from.
class RowProbe : public ReadCVSData {
public:
    // Both numbers are read only here, in the first frame, so a test can still change them from
    // configure.
    void Start() override { ImportTable("RowProbe", "probe.tsv", headerLine, rowCount); }
    void ProceedDataFile(const TableRow& d_v) override {
        // The row is kept before onRow runs, so a row whose callback stops the import still counts
        // in rows and lines. The reader still stands on the line of this row, which makes
        // lineNumber() the row's own.
        rows.push_back(d_v);
        lines.push_back(strReader->lineNumber());
        if (onRow) onRow(*this, d_v);
    }

    int headerLine = 3;
    int rowCount = 14;
    // May stay empty, in which case rows are only collected.
    std::function<void(RowProbe&, const TableRow&)> onRow;
    std::vector<TableRow> rows;
    std::vector<int> lines;
};

class TableReader : public ImportFixture {
protected:
    // Two note lines, the header on line 3, then `count` rows numbered from 1.
    void WriteNumberedTable(int count) {
        std::vector<std::string> lines = {"title", "notes", Line({"id", "name"})};
        for (int i = 1; i <= count; ++i) lines.push_back(Line({std::to_string(i), "row"}));
        WriteTable("probe.tsv", lines);
    }
};

TEST_F(TableReader, TheHeaderNamesColumnsByTheirTrimmedText) {
    WriteTable("probe.tsv", {"", "", "id\t name \t\tprice"});
    RowProbe* probe = RunImporter<RowProbe>();
    // The empty header cell gets no key but keeps its place, so price is column 3 and not 2.
    EXPECT_EQ(probe->keysData, (TableKeys{{"id", 0}, {"name", 1}, {"price", 3}}));
}

TEST_F(TableReader, RowsAreTheLinesAfterTheHeaderUpToTheRowCount) {
    WriteNumberedTable(15);
    RowProbe* probe = RunImporter<RowProbe>();
    std::vector<int> expected;
    for (int line = 4; line <= 17; ++line) expected.push_back(line);
    EXPECT_EQ(probe->lines, expected) << "lines 1 and 2 dropped, line 18 never read";
    EXPECT_TRUE(probe->importSucceeded());
}

TEST_F(TableReader, AShortTableEndsWithoutAnError) {
    WriteNumberedTable(5);
    RowProbe* probe = RunImporter<RowProbe>();
    EXPECT_EQ(probe->rows.size(), 5u);
    EXPECT_TRUE(probe->importSucceeded());
    // The empty text matches any message, so this demands that no error at all was logged.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(TableReader, LineEndsOfEveryKindAndAByteOrderMark) {
    // Written directly, since WriteTable would end every line with "\n". The lines here end in CR
    // LF, CR, LF and, for the last, nothing. A byte order mark left in place would spoil the key
    // "id", and a CR LF taken for two line ends would shift the numbers 2, 3, 4 expected below.
    scratch.WriteFile("tables/probe.tsv", "\xEF\xBB\xBFid\tname\r\n1\ta\r2\tb\n3\tc");
    RowProbe* probe = RunImporter<RowProbe>([](RowProbe& p) { p.headerLine = 1; });
    EXPECT_TRUE(probe->keysData.contains("id"));
    ASSERT_EQ(probe->rows.size(), 3u);
    EXPECT_EQ(probe->rows[1], (TableRow{"2", "b"}));
    EXPECT_EQ(probe->lines, (std::vector<int>{2, 3, 4}));
}

// Brings the expected int and bool to float, so that one comparison serves the three readers; no
// value stays no value and is not mixed up with 0.
template <class T>
std::optional<float> AsFloat(std::optional<T> value) {
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

// Each reader takes what reads as its type (an empty cell as 0); any other cell stops the import.
TEST_F(TableReader, CellReadersFollowTheirRules) {
    struct Case {
        std::string cell;
        std::optional<int> integer;  // none: the cell stops the import
        std::optional<float> decimal;
        std::optional<bool> flag;
    };
    // A decimal may have a comma or a point and is rounded to two places, halves to the even
    // neighbour: 0,125 gives 0.12 and 0,375 gives 0.38. A flag is read as a whole number, any but
    // 0 being true, so 2 and -1 are true while the word "true" stops the import.
    const Case cases[] = {
        {" 7 ", 7, 7, true},      {"+7", 7, 7, true},    {"1.5", {}, 1.5f, {}},
        {"1 000", {}, {}, {}},    {"2,5", {}, 2.5f, {}}, {"0,125", {}, 0.12f, {}},
        {"0,375", {}, 0.38f, {}}, {"word", {}, {}, {}},  {"2", 2, 2, true},
        {"-1", -1, -1, true},     {"true", {}, {}, {}},  {"", 0, 0, false},
    };
    enum class Reader { Integer, Decimal, Flag };
    for (const Case& c : cases)
        for (const Reader reader : {Reader::Integer, Reader::Decimal, Reader::Flag}) {
            SCOPED_TRACE("'" + c.cell + "' as reader " + std::to_string(static_cast<int>(reader)));
            WriteTable("probe.tsv", {"", "", Line({"cell", "text"}), Line({c.cell, "  padded  "})});
            log.Clear();
            std::optional<float> read;
            // `read` is assigned only when the reader returns; it stays empty when the cell stops
            // the import, which is what a case without a value expects. The text column is read
            // first, so its trimming is checked in front of all three readers.
            RowProbe* probe = RunImporter<RowProbe>([&](RowProbe& p) {
                p.onRow = [&](RowProbe& q, const TableRow& row) {
                    EXPECT_EQ(q.GetStrVar("text", row), "padded");
                    if (reader == Reader::Integer)
                        read = static_cast<float>(q.GetIntVar("cell", row));
                    if (reader == Reader::Decimal) read = q.GetFloatVar("cell", row);
                    if (reader == Reader::Flag) read = q.GetBool_01Var("cell", row) ? 1.f : 0.f;
                };
            });
            const std::optional<float> expected = reader == Reader::Integer   ? AsFloat(c.integer)
                                                  : reader == Reader::Decimal ? c.decimal
                                                                              : AsFloat(c.flag);
            EXPECT_EQ(read, expected);
            EXPECT_EQ(probe->importSucceeded(), expected.has_value());
            EXPECT_EQ(log.Contains(engine::LogLevel::Error, "line 4, column \"cell\""),
                      !expected.has_value());
        }
}

TEST_F(TableReader, ABlankRowHasOneEmptyCellAndAskingForAnotherColumnStops) {
    WriteTable("probe.tsv",
               {"", "", Line({"id", "price"}), Line({"1", "10"}), "", Line({"3", "30"})});
    std::vector<int> ids;
    RowProbe* probe = RunImporter<RowProbe>([&](RowProbe& p) {
        p.onRow = [&](RowProbe& self, const TableRow& row) {
            ids.push_back(self.GetIntVar("id", row));
            self.GetIntVar("price", row);
        };
    });
    EXPECT_EQ(ids, (std::vector<int>{1, 0}));
    EXPECT_FALSE(probe->importSucceeded());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RowProbe:: import stopped"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "probe.tsv\" line 5, column \"price\""));
}

TEST_F(TableReader, AMissingColumnNamesTheFileLineAndColumn) {
    WriteTable("probe.tsv", {"", "", Line({"id"}), Line({"1"}), Line({"2"})});
    RowProbe* probe = RunImporter<RowProbe>([](RowProbe& p) {
        p.onRow = [](RowProbe& self, const TableRow& row) { self.GetStrVar("name", row); };
    });
    EXPECT_EQ(probe->rows.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "probe.tsv\" line 4, column \"name\": the header has no such column"));
}

TEST_F(TableReader, ARepeatedColumnNameIsReportedAndTheFirstColumnIsRead) {
    WriteTable("probe.tsv", {"", "", Line({"id", "name", "name"}), Line({"1", "first", "second"})});
    std::string name;
    RunImporter<RowProbe>([&](RowProbe& p) {
        p.onRow = [&](RowProbe& self, const TableRow& row) { name = self.GetStrVar("name", row); };
    });
    // That a name was read at all shows that rows are still handed out after the repeated column
    // is logged.
    EXPECT_EQ(name, "first");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "!!!!! Дубликат NEW KEY = name Уже имеется в списке ключей."));
}

TEST_F(TableReader, AMissingTableStopsBeforeAnyRow) {
    RowProbe* probe = RunImporter<RowProbe>();
    EXPECT_FALSE(probe->importSucceeded());
    EXPECT_TRUE(probe->rows.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "probe.tsv\" cannot be opened"));
}

}  // namespace
}  // namespace lastwall::importer
