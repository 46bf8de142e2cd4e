#pragma once

// Numbers as text and back, always in the invariant culture ('.' decimal point, ',' groups),
// whatever the process locale.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// "{0:n0}": grouped whole number, "1,234,567", "-1,234", "0".
std::string FormatN0(long long value);
// Rounded half away from zero, then grouped: 2.5 gives "3", -1234.5 gives "-1,235".
std::string FormatN0(double value);

// "{0:0}" and "{0:0.00}": fixed decimals (0 to 100), rounded half away from zero from the exact
// binary value; a result that rounds to zero has no minus sign.
std::string FormatFixed(double value, int decimals);

// Nearest whole number, halves to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
double RoundHalfEven(double value);

// The one conversion to use wherever a value is truncated to an int: toward zero, NaN -> 0,
// clamped to the int range.
int SaturatingToInt(double value);
int RoundToIntHalfEven(double value);

// Strict invariant parsing: blanks around the number are trimmed, then only an optional sign and
// digits (and for decimals one decimal mark and an exponent) are accepted; no group separators.
// Out of range gives nothing (a decimal too small for its type reads as 0).
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text, char decimalMark = '.');
std::optional<double> ParseDouble(std::string_view text, char decimalMark = '.');

// Shortest text that reads back to the same value: "0.5", "3", "0.008", "1e+20".
std::string FloatToText(float value);
std::string DoubleToText(double value);
std::string IntToText(long long value);

}  // namespace platform
