#include "platform/text/number_text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace platform {
namespace {

constexpr int kMaxDecimals = 100;

// Blanks as .NET's number parsing trims them: tab, line feed, vertical tab, form feed, carriage
// return and space.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<std::string> NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return std::nullopt;
}

template <class T>
std::string ShortestText(T value) {
    if (auto special = NonFiniteText(value)) return *special;
    char text[64];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// Exact decimal text with `decimals` digits, rounded half to even.
std::string FixedText(double value, int decimals) {
    char text[512];
    return {text,
            std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr};
}

// A value lies exactly halfway between two results with `decimals` digits only when its binary
// fraction ends one place further: value × 2^(decimals + 1) is then an odd integer, and its
// decimal expansion ends in that 5.
bool IsHalfway(double value, int decimals) {
    return std::fabs(std::fmod(std::ldexp(value, decimals + 1), 2.0)) == 1.0;
}

// Adds one unit of the last digit to the magnitude of a fixed-point text.
void AddOneUnitAwayFromZero(std::string& text) {
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == '.') continue;
        if (text[i] == '-') {
            text.insert(i + 1, 1, '1');
            return;
        }
        if (text[i] != '9') {
            ++text[i];
            return;
        }
        text[i] = '0';
    }
    text.insert(0, 1, '1');
}

std::string GroupThousands(std::string text) {
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (start >= text.size() || !IsDigit(text[start])) return text;
    const std::size_t end = std::min(text.find('.'), text.size());
    for (std::size_t at = end; at > start + 3; at -= 3) text.insert(at - 3, 1, ',');
    return text;
}

// Checks [sign] digits [mark digits] [e [sign] digits] (at least one mantissa digit) and gives
// the text in the form from_chars reads, or nothing.
struct DecimalText {
    std::string text;
    bool negative = false;
    bool belowOne = false;  // the magnitude is below 1 (decides underflow against overflow)
};

std::optional<DecimalText> CheckDecimal(std::string_view text, char decimalMark) {
    DecimalText result;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        result.negative = text[i] == '-';
        if (result.negative) result.text += '-';
        ++i;
    }
    // The mantissa lies in [10^(power - 1), 10^power) once a non-zero digit has been seen.
    int digits = 0;
    bool nonZero = false;
    int power = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
        nonZero = nonZero || text[i] != '0';
        if (nonZero) ++power;
        result.text += text[i];
    }
    if (i < text.size() && text[i] == decimalMark) {
        result.text += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
            nonZero = nonZero || text[i] != '0';
            if (!nonZero) --power;
            result.text += text[i];
        }
    }
    if (digits == 0) return std::nullopt;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        result.text += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            if (negativeExponent) result.text += '-';
            ++i;
        }
        const std::size_t exponentStart = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000LL);
            result.text += text[i];
        }
        if (i == exponentStart) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;
    result.belowOne = power + exponent <= 0;
    return result;
}

template <class T>
std::optional<T> ParseDecimal(std::string_view text, char decimalMark) {
    const auto checked = CheckDecimal(Trim(text), decimalMark);
    if (!checked) return std::nullopt;
    const std::string& digits = checked->text;
    T value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range && checked->belowOne) {
        return checked->negative ? -T{0} : T{0};
    }
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatN0(long long value) {
    return GroupThousands(IntToText(value));
}

std::string FormatN0(double value) {
    return GroupThousands(FormatFixed(value, 0));
}

std::string FormatFixed(double value, int decimals) {
    if (auto special = NonFiniteText(value)) return *special;
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    std::string text;
    if (IsHalfway(value, decimals)) {
        // The text one digit longer is exact and ends in the 5; round it away from zero.
        text = FixedText(value, decimals + 1);
        text.pop_back();
        if (text.back() == '.') text.pop_back();
        AddOneUnitAwayFromZero(text);
    } else {
        text = FixedText(value, decimals);
    }
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

double RoundHalfEven(double value) {
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

int SaturatingToInt(double value) {
    if (std::isnan(value)) return 0;
    const double whole = std::trunc(value);
    if (whole >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (whole <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(whole);
}

int RoundToIntHalfEven(double value) {
    return SaturatingToInt(RoundHalfEven(value));
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    std::string_view digits = text;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) return std::nullopt;
    // from_chars reads a '-' itself but not a '+'.
    const char* start = text[0] == '-' ? text.data() : digits.data();
    int value = 0;
    const auto [end, error] = std::from_chars(start, text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text, char decimalMark) {
    return ParseDecimal<float>(text, decimalMark);
}

std::optional<double> ParseDouble(std::string_view text, char decimalMark) {
    return ParseDecimal<double>(text, decimalMark);
}

std::string FloatToText(float value) {
    return ShortestText(value);
}

std::string DoubleToText(double value) {
    return ShortestText(value);
}

std::string IntToText(long long value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

}  // namespace platform
