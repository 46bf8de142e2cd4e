/*
 * Feeds text cells to the readers of cell_rules and compares what comes back, an empty optional
 * meaning that the cell does not read as the type. The two number tests run one list of cells
 * through two readers side by side, so that a row shows where their rules part. Rounding and word
 * flags are checked on single values.
 */
#include "tools/import/cell_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace lastwall::importer {
namespace {

TEST(CellRules, WholeNumbersAllowSignAndSpacesButNothingElse) {
    struct Case {
        std::string cell;
        std::optional<int32_t> integer;
        std::optional<int16_t> shortValue;
    };
    // 32767 and -32768 are the ends of int16_t, so 32768 reads only as the wide number; 2147483648
    // is one past int32_t and reads as neither. The last cell starts with a no-break space in
    // UTF-8, which is trimmed like a plain one; its literal is split because the 5 would otherwise
    // join the hex escape.
    const Case cases[] = {
        {" 7 ", 7, 7},
        {"+7", 7, 7},
        {"-12", -12, -12},
        {"1.5", {}, {}},
        {"1,5", {}, {}},
        {"1 000", {}, {}},
        {"", {}, {}},
        {"seven", {}, {}},
        {"2147483647", 2147483647, {}},
        {"2147483648", {}, {}},
        {"32767", 32767, 32767},
        {"32768", 32768, {}},
        {"-32768", -32768, -32768},
        {"\xC2\xA0"
         "5",
         5, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cell_rules::WholeNumber(c.cell), c.integer) << "'" << c.cell << "'";
        EXPECT_EQ(cell_rules::ShortNumber(c.cell), c.shortValue) << "'" << c.cell << "'";
    }
}

TEST(CellRules, DecimalsReadTheCommaAndThePointOnlyWhereAllowed) {
    struct Case {
        std::string cell;
        std::optional<float> commaOnly;
        std::optional<float> pointOrComma;
    };
    // Both readers take an exponent: 1,5E-1 gives 0.15. 1e99 is beyond the range of float and
    // gives no value rather than infinity.
    const Case cases[] = {
        {"2,5", 2.5f, 2.5f},
        {"2.5", {}, 2.5f},
        {" -0,75 ", -0.75f, -0.75f},
        {"1e2", 100, 100},
        {"1,5E-1", 0.15f, 0.15f},
        {",5", 0.5f, 0.5f},
        {"word", {}, {}},
        {"", {}, {}},
        {"1,2,3", {}, {}},
        {"1 000,5", {}, {}},
        {"1e99", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cell_rules::CommaDecimal(c.cell), c.commaOnly) << "'" << c.cell << "'";
        EXPECT_EQ(cell_rules::PointOrCommaDecimal(c.cell), c.pointOrComma) << "'" << c.cell << "'";
    }
}

TEST(CellRules, TwoPlacesRoundHalvesToTheEvenNeighbour) {
    EXPECT_EQ(cell_rules::RoundTwoPlaces(0.125f), 0.12f);
    EXPECT_EQ(cell_rules::RoundTwoPlaces(0.375f), 0.38f);
    EXPECT_EQ(cell_rules::RoundTwoPlaces(2.5f), 2.5f);
    EXPECT_EQ(cell_rules::RoundTwoPlaces(0.3333f), 0.33f);
    EXPECT_EQ(cell_rules::RoundTwoPlaces(-1.005f), -1.0f);
}

TEST(CellRules, WordFlagsAreTrueOrFalseInAnyCase) {
    for (const char* cell : {"True", "true", "TRUE", " tRuE "})
        EXPECT_EQ(cell_rules::WordFlag(cell), true) << cell;
    for (const char* cell : {"False", "false", " FALSE"})
        EXPECT_EQ(cell_rules::WordFlag(cell), false) << cell;
    for (const char* cell : {"1", "0", "yes", "", "truth"})
        EXPECT_EQ(cell_rules::WordFlag(cell), std::nullopt) << cell;
}

}  // namespace
}  // namespace lastwall::importer
