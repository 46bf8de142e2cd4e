#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the design tables' cells read as values. The tables come out of spreadsheets set up with
// the comma as decimal separator, so every rule here is independent of the machine's locale.
namespace lastwall::importer::cell_rules {

// The cell without white space at either end (ASCII white space and the no-break space that
// spreadsheets like to leave behind).
std::string_view Trim(std::string_view text);

// Each rule gives nothing for text that does not read as its kind of value (empty text too).

// An optional sign and decimal digits with white space around them, within 32 bits.
std::optional<int32_t> WholeNumber(std::string_view text);

// WholeNumber within 16 bits.
std::optional<int16_t> ShortNumber(std::string_view text);

// A decimal number whose separator is the comma (sign and exponent allowed); a point is not a
// separator, so 1.5 does not read.
std::optional<float> CommaDecimal(std::string_view text);

// CommaDecimal that also accepts the point: 1.5 and 1,5 both read 1.5.
std::optional<float> PointOrCommaDecimal(std::string_view text);

// Widened to double, rounded to 2 places with halves to the even neighbour, narrowed again:
// 0.125 gives 0.12 and 0.375 gives 0.38.
float RoundTwoPlaces(float value);

// True or False in any letter case; 1 and 0 do not read.
std::optional<bool> WordFlag(std::string_view text);

}  // namespace lastwall::importer::cell_rules
