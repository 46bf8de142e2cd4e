/*
 * Pins down the exact text and rounding of the number helpers, table by table: grouped and fixed
 * formatting, rounding and conversion to int, strict parsing, and shortest round-trip text. The
 * two rounding rules must not be mixed up: the formatters round halves away from zero, while the
 * RoundHalfEven functions round them to the even neighbour. Out-of-range input is also treated in
 * two ways, as conversions from double clamp to the int limits and parsers return no value.
 */
#include "platform/text/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(NumberText, GroupsWholeNumbers) {
    // LLONG_MIN has no positive counterpart in long long, so code that negates the value before
    // writing its digits would overflow on the last row.
    const struct {
        long long value;
        const char* text;
    } cases[] = {{0, "0"},
                 {7, "7"},
                 {999, "999"},
                 {1000, "1,000"},
                 {-1234, "-1,234"},
                 {999999, "999,999"},
                 {1234567, "1,234,567"},
                 {-100000, "-100,000"},
                 {LLONG_MIN, "-9,223,372,036,854,775,808"}};
    for (const auto& c : cases) EXPECT_EQ(platform::FormatN0(c.value), c.text) << c.text;
}

TEST(NumberText, GroupsDecimalsRoundedHalfAwayFromZero) {
    // Rounding comes before grouping, so 999.5 becomes 1000 and gains a comma. A value that rounds
    // to zero loses its minus sign, as -0.4 does. 1e20 lies beyond long long, so this overload
    // cannot just cast and reuse the whole-number one.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.0, "0"},
                 {0.5, "1"},
                 {1.5, "2"},
                 {2.5, "3"},
                 {-2.5, "-3"},
                 {-0.4, "0"},
                 {999.5, "1,000"},
                 {1234.49, "1,234"},
                 {-1234.5, "-1,235"},
                 {1234567.0, "1,234,567"},
                 {1e20, "100,000,000,000,000,000,000"},
                 {kNaN, "NaN"},
                 {-kInfinity, "-Infinity"}};
    for (const auto& c : cases) EXPECT_EQ(platform::FormatN0(c.value), c.text) << c.text;
}

TEST(NumberText, FormatsFixedDecimalsRoundedHalfAwayFromZero) {
    // The rounding works on the value the double really holds. 0.125 and 0.375 are exact in
    // binary, so they are true halves and go up to 0.13 and 0.38. 2.675 and 1.005 are stored
    // slightly below the written number, so they give 2.67 and 1.00. Thousands are not grouped
    // here.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.5, 0, "1"},          {99.5, 0, "100"},      {-9.5, 0, "-10"},
        {28.9999995, 0, "29"},  {0.125, 2, "0.13"},    {0.375, 2, "0.38"},
        {-0.125, 2, "-0.13"},   {2.675, 2, "2.67"},    {1.005, 2, "1.00"},
        {0.25, 1, "0.3"},       {1.0, 2, "1.00"},      {-0.001, 2, "0.00"},
        {12.3456, 3, "12.346"}, {1234.5, 1, "1234.5"}, {kInfinity, 2, "Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::FormatFixed(c.value, c.decimals), c.text) << c.value << " " << c.text;
    }
}

TEST(NumberText, RoundsHalvesToEven) {
    // The last two rows catch the shortcut of adding 0.5 and taking the floor. 0.49999999999999994
    // plus 0.5 rounds to 1.0 in double arithmetic, and 4503599627370497 plus 0.5 rounds to
    // 4503599627370498. The row for -0.5 accepts either zero, because -0.0 compares equal to 0.
    const struct {
        double value;
        double rounded;
    } cases[] = {{0.5, 0},
                 {1.5, 2},
                 {2.5, 2},
                 {3.5, 4},
                 {-0.5, 0},
                 {-1.5, -2},
                 {-2.5, -2},
                 {2.4, 2},
                 {2.6, 3},
                 {-2.6, -3},
                 {0.49999999999999994, 0},
                 {4503599627370497.0, 4503599627370497.0}};
    for (const auto& c : cases) EXPECT_EQ(platform::RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(NumberText, TruncatesToIntWithinRange) {
    // Casting a double outside the int range, or NaN, is undefined behaviour in C++, so the limits
    // have to be tested before the cast. 2147483647.9 still truncates to INT_MAX, and 2147483646.5
    // shows that the clamping does not start too early.
    const struct {
        double value;
        int truncated;
    } cases[] = {{1e20, INT_MAX},
                 {-1e20, INT_MIN},
                 {kNaN, 0},
                 {kInfinity, INT_MAX},
                 {-kInfinity, INT_MIN},
                 {2.9, 2},
                 {-2.9, -2},
                 {2147483647.9, INT_MAX},
                 {-2147483648.9, INT_MIN},
                 {2147483646.5, 2147483646}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::SaturatingToInt(c.value), c.truncated) << c.value;
}

TEST(NumberText, RoundsToIntHalvesToEvenWithinRange) {
    // Here the halves go to the even neighbour, 2.5 to 2 and -3.5 to -4, with the same clamping
    // and the same 0 for NaN as in the truncating conversion.
    EXPECT_EQ(platform::RoundToIntHalfEven(2.5), 2);
    EXPECT_EQ(platform::RoundToIntHalfEven(-3.5), -4);
    EXPECT_EQ(platform::RoundToIntHalfEven(1e10), INT_MAX);
    EXPECT_EQ(platform::RoundToIntHalfEven(kNaN), 0);
}

TEST(NumberText, ParsesIntsStrictly) {
    // White space around the number is skipped, then one optional sign and decimal digits must use
    // up the whole text. Leading zeros do not mean octal. 2147483648 is one above INT_MAX and
    // gives no value instead of being clamped.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {{" 12 ", 12},
                 {"\t-7\r\n", -7},
                 {"+7", 7},
                 {"007", 7},
                 {"2147483647", INT_MAX},
                 {"-2147483648", INT_MIN},
                 {"2147483648", std::nullopt},
                 {"1,5", std::nullopt},
                 {"1.5", std::nullopt},
                 {"1 000", std::nullopt},
                 {"abc", std::nullopt},
                 {"", std::nullopt},
                 {"  ", std::nullopt},
                 {"+", std::nullopt},
                 {"+-5", std::nullopt},
                 {"--5", std::nullopt},
                 {"5x", std::nullopt},
                 {"0x10", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(platform::ParseInt(c.text), c.value) << c.text;
}

TEST(NumberText, ParsesFloatsWithAPointOnly) {
    // A digit on one side of the point is enough, so "+2." and ".25" are read but "." is not. Too
    // small and too large differ: 1e-50 becomes 0, while 1e39 is above the largest float and gives
    // no value. The words inf and nan and hexadecimal text are refused, although strtof would take
    // them.
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {{" 12 ", 12.0f},         {"1.5", 1.5f},
                 {"-0.008", -0.008f},     {"+2.", 2.0f},
                 {".25", 0.25f},          {"1e3", 1000.0f},
                 {"2.5E-1", 0.25f},       {"1e-50", 0.0f},
                 {"1e39", std::nullopt},  {"1,5", std::nullopt},
                 {"abc", std::nullopt},   {"", std::nullopt},
                 {".", std::nullopt},     {"1e", std::nullopt},
                 {"1.2.3", std::nullopt}, {"inf", std::nullopt},
                 {"nan", std::nullopt},   {"1 5", std::nullopt},
                 {"0x1p3", std::nullopt}, {"1,000.5", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(platform::ParseFloat(c.text), c.value) << c.text;
}

TEST(NumberText, ParsesDecimalsWithAnotherMark) {
    // The given mark replaces the point and is not an addition to it, so "1.5" fails when the mark
    // is a comma.
    EXPECT_EQ(platform::ParseFloat("0,125", ','), 0.125f);
    EXPECT_EQ(platform::ParseDouble(" -1,5e2 ", ','), -150.0);
    EXPECT_FALSE(platform::ParseFloat("1.5", ',').has_value());
}

TEST(NumberText, ParsesDoublesToTheNearestValue) {
    EXPECT_EQ(platform::ParseDouble("0.1"), 0.1);
    EXPECT_EQ(platform::ParseDouble("1e308"), 1e308);
    EXPECT_FALSE(platform::ParseDouble("1e309").has_value());
    EXPECT_EQ(platform::ParseDouble("-1e-400"), 0.0);
    // -0.0 compares equal to 0.0, so the check above cannot see the sign; signbit shows that the
    // underflowed value is still negative.
    EXPECT_TRUE(std::signbit(*platform::ParseDouble("-1e-400")));
}

TEST(NumberText, WritesShortestRoundTripText) {
    // The text has just enough digits to read back as the same value of its own type. 0.1f is
    // therefore "0.1" as a float, but widened to double it is a different number from 0.1 and
    // needs 17 digits.
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.5f, "0.5"},     {3.0f, "3"},   {0.008f, "0.008"},
                 {-1.25f, "-1.25"}, {0.1f, "0.1"}, {16777216.0f, "16777216"},
                 {1e20f, "1e+20"}};
    for (const auto& c : cases) EXPECT_EQ(platform::FloatToText(c.value), c.text) << c.text;
    EXPECT_EQ(platform::DoubleToText(0.1), "0.1");
    EXPECT_EQ(platform::DoubleToText(static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(platform::DoubleToText(kNaN), "NaN");
    EXPECT_EQ(platform::IntToText(-42), "-42");
    EXPECT_EQ(platform::IntToText(LLONG_MAX), "9223372036854775807");
}

}  // namespace
