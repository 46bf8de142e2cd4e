/*
 * Pins down the text and rounding rules of the number helpers with tables of inputs and expected
 * results. NumFormatStr writes whole numbers with commas, FormatNumber shortens large ones with
 * letters from GetAlphabetSuffix, and RoundDecimalPlaces rounds floats. The two rounding rules
 * differ on exact halves, so one helper cannot stand in for another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/feedback/counter.h"
#include "core/feedback/primitive_extensions.h"

using lastwall::Counter;
using lastwall::PrimitiveExtensions;

TEST(NumFormatStr, GroupsWholeNumbersAndRoundsFractions) {
    EXPECT_EQ(Counter::NumFormatStr(0), "0");
    EXPECT_EQ(Counter::NumFormatStr(999), "999");
    EXPECT_EQ(Counter::NumFormatStr(1000), "1,000");
    EXPECT_EQ(Counter::NumFormatStr(1234567), "1,234,567");
    EXPECT_EQ(Counter::NumFormatStr(-1234), "-1,234");
    // The smallest int has no positive counterpart in int, so code that negates it before grouping
    // would overflow.
    EXPECT_EQ(Counter::NumFormatStr(std::numeric_limits<int>::min()), "-2,147,483,648");
    // A half goes away from zero here, while RoundDecimalPlaces turns the same 2.5 into 2.
    EXPECT_EQ(Counter::NumFormatStr(2.5f), "3");
    // A negative number that rounds to zero loses its minus sign.
    EXPECT_EQ(Counter::NumFormatStr(-0.4f), "0");
    EXPECT_EQ(Counter::NumFormatStr(1234.5), "1,235");
    EXPECT_EQ(Counter::NumFormatStr(999999.6), "1,000,000");
}

struct ShortFormCase {
    double number;
    // Caps the characters before the letters, with the decimal point counted: 123456 gives "123.5"
    // at 5 and "123.4560" at 8.
    int maxDigits;
    const char* text;
};

class FormatNumber : public ::testing::TestWithParam<ShortFormCase> {};

TEST_P(FormatNumber, WritesTheShortFormWithMagnitudeLetters) {
    const auto& c = GetParam();
    EXPECT_EQ(Counter::FormatNumber(c.number, c.maxDigits), c.text) << c.number;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatNumber,
    ::testing::Values(ShortFormCase{0, 5, "0"}, ShortFormCase{-42.5, 5, "-43"},
                      ShortFormCase{99999, 5, "99999"},
                      // Below the threshold the whole number is kept, rounded.
                      ShortFormCase{99999.5, 5, "100000"}, ShortFormCase{100000, 5, "100.0K"},
                      ShortFormCase{123456, 5, "123.5K"},
                      // The rounding carry makes six characters, cut to five.
                      ShortFormCase{999999, 5, "1000.K"}, ShortFormCase{1000000, 5, "1.000M"},
                      ShortFormCase{1234567, 5, "1.235M"}, ShortFormCase{45e9, 5, "45.00B"},
                      ShortFormCase{7.5e12, 5, "7.500T"}, ShortFormCase{2e15, 5, "2.000Q"},
                      ShortFormCase{3e18, 5, "3.000d"}, ShortFormCase{1e84, 5, "1.000z"},
                      ShortFormCase{1e87, 5, "1.000KK"}, ShortFormCase{123456, 3, "123K"},
                      ShortFormCase{123456, 8, "123.4560K"}));

TEST(FormatNumber, InfinityIsCutLikeAnyTextInsteadOfDividingForever) {
    EXPECT_EQ(Counter::FormatNumber(std::numeric_limits<double>::infinity(), 5), "Infin");
}

TEST(GetAlphabetSuffix, SpellsPowersOfAThousandInLetters) {
    // The suffix counts in 28 letters with no zero digit. Indexes 0 to 27 take one letter, the
    // next 28 * 28 = 784 take two, up to 811, and 812 starts three. Index 55 is 28 + 27, so "K" is
    // followed by the last letter, "z".
    const std::pair<int, const char*> cases[] = {
        {0, "K"},   {1, "M"},   {2, "B"},   {3, "T"},   {4, "Q"},    {5, "d"},     {27, "z"},
        {28, "KK"}, {29, "KM"}, {55, "Kz"}, {56, "MK"}, {811, "zz"}, {812, "KKK"}, {-1, ""}};
    for (auto [index, suffix] : cases)
        EXPECT_EQ(Counter::GetAlphabetSuffix(index), suffix) << index;
}

TEST(RoundDecimalPlaces, RoundsExactHalvesToEvenAndOthersToNearest) {
    struct Case {
        float value;
        int decimals;
        float expected;
    };
    // The halves 1.25, 1.75 and 0.125 are exact in binary, so they really test the tie rule: 1.25
    // goes down to 1.2 and 1.75 up to 1.8, to the even digit each time.
    const Case cases[] = {{2.5f, 0, 2.0f},   {3.5f, 0, 4.0f},    {-2.5f, 0, -2.0f},
                          {-3.5f, 0, -4.0f}, {0.5f, 0, 0.0f},    {2.4f, 0, 2.0f},
                          {2.6f, 0, 3.0f},   {-2.6f, 0, -3.0f},  {1.25f, 1, 1.2f},
                          {1.75f, 1, 1.8f},  {0.125f, 2, 0.12f}, {1234.5678f, 2, 1234.57f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(PrimitiveExtensions::RoundDecimalPlaces(c.value, c.decimals), c.expected)
            << c.value << " to " << c.decimals;
}
