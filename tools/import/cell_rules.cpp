/*
 * Turns table cells into numbers and flags, with an empty optional for text that does not read.
 * The number rules trim first and build on one another: ShortNumber narrows WholeNumber, and
 * PointOrCommaDecimal feeds CommaDecimal.
 */
#include "tools/import/cell_rules.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "platform/text/number_text.h"

namespace lastwall::importer::cell_rules {
namespace {

// Two bytes in UTF-8, so it is matched as a string and not as one character.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

bool IsAsciiSpace(char c) {
    // The cast matters where char is signed: isspace is undefined for negative values other than
    // EOF.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

// Each pass strips one space from one end, so mixed runs of both kinds go too. The result points
// into the caller's text.
std::string_view Trim(std::string_view text) {
    for (;;) {
        if (!text.empty() && IsAsciiSpace(text.front())) {
            text.remove_prefix(1);
        } else if (text.starts_with(kNoBreakSpace)) {
            text.remove_prefix(kNoBreakSpace.size());
        } else if (!text.empty() && IsAsciiSpace(text.back())) {
            text.remove_suffix(1);
        } else if (text.ends_with(kNoBreakSpace)) {
            text.remove_suffix(kNoBreakSpace.size());
        } else {
            return text;
        }
    }
}

std::optional<int32_t> WholeNumber(std::string_view text) {
    return platform::ParseInt(Trim(text));
}

std::optional<int16_t> ShortNumber(std::string_view text) {
    std::optional<int32_t> value = WholeNumber(text);
    // 40000 fits 32 bits but gives nothing here instead of wrapping.
    if (!value || *value < std::numeric_limits<int16_t>::min() ||
        *value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(*value);
}

std::optional<float> CommaDecimal(std::string_view text) {
    return platform::ParseFloat(Trim(text), ',');
}

std::optional<float> PointOrCommaDecimal(std::string_view text) {
    std::string commas(Trim(text));
    std::replace(commas.begin(), commas.end(), '.', ',');
    return CommaDecimal(commas);
}

float RoundTwoPlaces(float value) {
    // A float times 100 is exact in double, so only true halves meet the even rule: 0.125 becomes
    // 12.5, then 12.
    return static_cast<float>(platform::RoundHalfEven(static_cast<double>(value) * 100.0) / 100.0);
}

std::optional<bool> WordFlag(std::string_view text) {
    text = Trim(text);
    auto is = [text](std::string_view word) {
        // Lengths are compared too, so a partial word or empty text does not match. Only the
        // cell's letters are lowered; `word` must be lower case.
        return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}

}  // namespace lastwall::importer::cell_rules
