/*
 * Turns numbers into label text, either as grouped whole numbers or in a short form with magnitude
 * letters, and defines the two styles that the counting routines write with. A style floors the
 * running value, so a count going up does not show a number before reaching it, but passes the
 * final value on unfloored.
 */
#include "core/feedback/counter.h"

#include <algorithm>
#include <string_view>

#include "platform/text/number_text.h"

namespace lastwall {
namespace {

constexpr std::string_view kMagnitudeLetters = "KMBTQdefghijklmnopqrstuvwxyz";
constexpr double kShortFormFrom = 100000;
constexpr int kAlphabetDigits = 5;

}  // namespace

const Counter::Style Counter::kWhole{
    [](float value) {
        return FormatWhole(static_cast<long long>(platform::SaturatingToInt(std::floor(value))));
    },
    [](float value) { return NumFormatStr(value); },
};

const Counter::Style Counter::kAlphabet{
    [](float value) { return FormatNumber(std::floor(value), kAlphabetDigits); },
    [](float value) { return FormatNumber(value, kAlphabetDigits); },
};

std::string Counter::FormatWhole(long long value) {
    return platform::FormatN0(value);
}

std::string Counter::FormatWhole(double value) {
    return platform::FormatN0(value);
}

std::string Counter::FormatNumber(double number, int maxDigits) {
    return FormatNumber(number, maxDigits, kShortFormFrom);
}

std::string Counter::FormatNumber(double number, int maxDigits, double shortFormFrom) {
    // Negative numbers stop here too, so they take no letter whatever their size.
    if (number < shortFormFrom || number < 1000) return platform::FormatFixed(number, 0);
    // Each division moves one letter on: 1234567 becomes 1.234567 after two, leaving index 1, the
    // M.
    int index = -1;
    // Infinity would divide forever.
    while (number >= 1000 && std::isfinite(number)) {
        number /= 1000;
        ++index;
    }
    // The decimal point uses up one of maxDigits: with 5, 1.234567 has one whole digit, which
    // leaves 3 decimals and gives 1.235.
    const int wholeDigits = static_cast<int>(platform::DoubleToText(std::floor(number)).size());
    const int decimals = std::max(0, maxDigits - wholeDigits - 1);
    std::string text = platform::FormatFixed(number, decimals);
    // Cut after rounding, so a carry can leave a bare decimal point: 999.999 gives "1000.".
    const auto limit = static_cast<size_t>(std::max(0, maxDigits));
    if (text.size() > limit) text.resize(limit);
    return text + GetAlphabetSuffix(index);
}

std::string Counter::GetAlphabetSuffix(int index) {
    const int letters = static_cast<int>(kMagnitudeLetters.size());
    std::string suffix;
    // Builds the suffix from its last letter forward. The minus 1 is there because no letter
    // stands for zero: index 29 gives M, then 29 / 28 - 1 = 0 puts K in front.
    while (index >= 0) {
        suffix.insert(suffix.begin(), kMagnitudeLetters[index % letters]);
        index = index / letters - 1;
    }
    return suffix;
}

void Counter::LogStart(float startCounterValue, float finalCounterValue) {
    engine::Log::Debug("CountRoutine startCounterValue=", startCounterValue,
                       "  finalCounterValue=", finalCounterValue);
}

}  // namespace lastwall
