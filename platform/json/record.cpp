/*
 * Supplies the non-template steps behind record JSON: parsing, which turns exceptions into a false
 * result, dumping, and float widening.
 */
#include "platform/json/record.h"

#include <charconv>
#include <exception>

namespace platform::json_detail {

double WidenShortest(float value) {
    if (!std::isfinite(value)) return value;
    char text[32];
    // Without a precision, to_chars writes the fewest digits that restore the float: 0.1f gives
    // "0.1", where a plain cast would give about 0.10000000149.
    const auto written = std::to_chars(text, text + sizeof text, value);
    double widened = 0;
    std::from_chars(text, written.ptr, widened);
    return widened;
}

bool Parse(std::string_view text, Json& out, std::string* error) {
    try {
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const std::exception& failure) {
        if (error) *error = failure.what();
        return false;
    }
}

std::string Dump(const Json& json) {
    // Invalid UTF-8 in a text field becomes U+FFFD instead of an exception.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform::json_detail
