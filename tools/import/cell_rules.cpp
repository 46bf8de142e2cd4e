#include "tools/import/cell_rules.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "platform/text/number_text.h"

namespace lastwall::importer::cell_rules {
namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

bool IsAsciiSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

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

int32_t IntegerRule(std::string_view text) {
    return WholeNumber(text).value_or(0);
}

int16_t ShortRule(std::string_view text) {
    int32_t value = IntegerRule(text);
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return 0;
    return static_cast<int16_t>(value);
}

float CommaDecimal(std::string_view text) {
    return platform::ParseFloat(Trim(text), ',').value_or(0.0f);
}

float PointOrCommaDecimal(std::string_view text) {
    std::string commas(Trim(text));
    std::replace(commas.begin(), commas.end(), '.', ',');
    return CommaDecimal(commas);
}

float RoundTwoPlaces(float value) {
    return static_cast<float>(platform::RoundHalfEven(static_cast<double>(value) * 100.0) / 100.0);
}

bool WordFlag(std::string_view text) {
    text = Trim(text);
    constexpr std::string_view kTrue = "true";
    return std::equal(text.begin(), text.end(), kTrue.begin(), kTrue.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

}  // namespace lastwall::importer::cell_rules
