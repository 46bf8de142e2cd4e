/*
 * Imports translation tables of 16 languages and checks the one file, loc0.txt, that results. The
 * countRows cells decide how far the table is read. WriteLocale builds tables whose texts name
 * their own column and key, so a text that landed in the wrong field shows at once; two tests
 * write lines by hand instead, for padded text and for a header with columns left out.
 */
#include "tools/import/read_cvs_locale.h"

#include "core/tables/locale_data.h"
#include "import_fixture.h"

namespace lastwall::importer {
namespace {

const std::vector<std::string> kLocaleColumns = {
    "key_name", "countRows", "EN", "RU",  "FIL", "INDONESIAN", "PT_BRAZIL", "FR", "QAZ",
    "ES",       "DE",        "IT", "POL", "NL",  "TUR",        "JA",        "KO", "ZH"};

class LocaleImport : public ImportFixture {
protected:
    // Rows of `key_name`, `countRows`, then the 16 languages; each text is its column and key.
    void WriteLocale(const std::vector<std::pair<std::string, std::string>>& rows) {
        std::vector<std::string> lines = {"", "", Line(kLocaleColumns)};
        for (const auto& [key, count] : rows) {
            std::vector<std::string> cells = {key, count};
            for (size_t i = 2; i < kLocaleColumns.size(); ++i)
                cells.push_back(kLocaleColumns[i] + key);
            lines.push_back(Line(cells));
        }
        WriteTable("localeData.tsv", lines);
    }

    std::optional<LocaleData> Locale() { return Read<LocaleData, IOJsonLocale>(0); }
};

TEST_F(LocaleImport, EveryRowCarryingTheRowCountIsRead) {
    std::vector<std::pair<std::string, std::string>> rows;
    // The count is 300 on all 301 rows, so _beyond lies past the count and must not be read; the
    // last entry is then _key299.
    for (int i = 0; i < 300; ++i) rows.emplace_back("_key" + std::to_string(i), "300");
    rows.emplace_back("_beyond", "300");
    WriteLocale(rows);
    ASSERT_TRUE(RunImporter<ReadCVSLocale>()->importSucceeded());

    std::optional<LocaleData> locale = Locale();
    ASSERT_TRUE(locale);
    ASSERT_EQ(locale->localeTable.size(), 300u);
    const LocaleData::LocaleInfo& last = locale->localeTable.back();
    EXPECT_EQ(last.key_name, "_key299");
    EXPECT_EQ(last.en_us, "EN_key299");
    // Column and field names differ, as in POL to pl and TUR to tr; these checks hold the mapping
    // in place.
    EXPECT_EQ(last.pl, "POL_key299");
    EXPECT_EQ(last.tr, "TUR_key299");
    EXPECT_EQ(last.zh, "ZH_key299");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Debug, "Все в порядке если есть только это сообщение"));
}

TEST_F(LocaleImport, AnEmptyRowCountEndsTheTableAfterItsRow) {
    // The row with the empty count is itself kept, giving two entries; _third is not reached
    // although its count is filled in.
    WriteLocale({{"_first", "300"}, {"_second", ""}, {"_third", "300"}});
    RunImporter<ReadCVSLocale>();
    ASSERT_TRUE(Locale());
    EXPECT_EQ(Locale()->localeTable.size(), 2u);
    EXPECT_EQ(log.Count("Внимание, ячейка пустая - Отсуствтует число строк"), 1);
}

TEST_F(LocaleImport, TextsAreTrimmedAndRepeatedKeysKept) {
    std::vector<std::string> cells = {"_ttlDay", "2", "  Day {0}  "};
    for (size_t i = 3; i < kLocaleColumns.size(); ++i) cells.push_back("x");
    // The same line is written twice with a count of 2, so a merge by key would leave one entry.
    WriteTable("localeData.tsv", {"", "", Line(kLocaleColumns), Line(cells), Line(cells)});
    RunImporter<ReadCVSLocale>();
    ASSERT_TRUE(Locale());
    ASSERT_EQ(Locale()->localeTable.size(), 2u);
    EXPECT_EQ(Locale()->localeTable[0].en_us, "Day {0}");
}

TEST_F(LocaleImport, AProblemLeavesThePreviousLocaleAsItWas) {
    WriteLocale({{"_old", "1"}});
    RunImporter<ReadCVSLocale>();
    const std::string before = scratch.ReadFile("resources/Locale/loc0.txt");
    // If this text were empty, the comparison below could pass without a file having been kept.
    ASSERT_FALSE(before.empty());

    WriteTable("localeData.tsv", {"", "", "key_name\tcountRows\tEN", "_new\t1\tNew"});
    EXPECT_FALSE(RunImporter<ReadCVSLocale>()->importSucceeded());
    EXPECT_EQ(scratch.ReadFile("resources/Locale/loc0.txt"), before);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "column \"RU\": the header has no such column"));
}

}  // namespace
}  // namespace lastwall::importer
