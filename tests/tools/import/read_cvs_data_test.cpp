#include "tools/import/read_cvs_data.h"

#include <functional>

#include "import_fixture.h"

namespace lastwall::importer {
namespace {

// An importer that keeps the rows it is handed and the line each came from.
class RowProbe : public ReadCVSData {
public:
    void Start() override { ImportTable("RowProbe", "probe.tsv", headerLine, rowCount); }
    void ProceedDataFile(const TableRow& d_v) override {
        rows.push_back(d_v);
        lines.push_back(strReader->lineNumber());
        if (onRow) onRow(*this, d_v);
    }

    int headerLine = 3;
    int rowCount = 14;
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
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(TableReader, LineEndsOfEveryKindAndAByteOrderMark) {
    scratch.WriteFile("tables/probe.tsv", "\xEF\xBB\xBFid\tname\r\n1\ta\r2\tb\n3\tc");
    RowProbe* probe = RunImporter<RowProbe>([](RowProbe& p) { p.headerLine = 1; });
    EXPECT_TRUE(probe->keysData.contains("id"));
    ASSERT_EQ(probe->rows.size(), 3u);
    EXPECT_EQ(probe->rows[1], (TableRow{"2", "b"}));
    EXPECT_EQ(probe->lines, (std::vector<int>{2, 3, 4}));
}

TEST_F(TableReader, CellReadersFollowTheirRules) {
    struct Case {
        std::string cell;
        int integer;
        float decimal;
        bool flag;
    };
    const Case cases[] = {
        {" 7 ", 7, 7, true},        {"+7", 7, 7, true},      {"1.5", 0, 1.5f, false},
        {"1 000", 0, 0, false},     {"2,5", 0, 2.5f, false}, {"0,125", 0, 0.12f, false},
        {"0,375", 0, 0.38f, false}, {"word", 0, 0, false},   {"2", 2, 2, true},
        {"-1", -1, -1, true},       {"true", 0, 0, false},   {"", 0, 0, false},
    };
    std::vector<std::string> lines = {"", "", Line({"int", "float", "flag", "text"})};
    for (const Case& c : cases) lines.push_back(Line({c.cell, c.cell, c.cell, "  padded text  "}));
    WriteTable("probe.tsv", lines);

    size_t next = 0;
    RunImporter<RowProbe>([&](RowProbe& probe) {
        probe.onRow = [&](RowProbe& p, const TableRow& row) {
            const Case& c = cases[next++];
            EXPECT_EQ(p.GetIntVar("int", row), c.integer) << "'" << c.cell << "'";
            EXPECT_EQ(p.GetFloatVar("float", row), c.decimal) << "'" << c.cell << "'";
            EXPECT_EQ(p.GetBool_01Var("flag", row), c.flag) << "'" << c.cell << "'";
            EXPECT_EQ(p.GetStrVar("text", row), "padded text");
        };
    });
    EXPECT_EQ(next, std::size(cases));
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
