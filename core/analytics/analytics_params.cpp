/*
 * Turns typed parameter values into the text that is sent, and keeps an event's keys unique in the
 * order they were added.
 */
#include "core/analytics/analytics_params.h"

#include "platform/text/number_text.h"

namespace lastwall {

std::string AnalyticsValue::Text() const {
    // std::visit picks the overload for the kind held. A kind added to value_ needs its own
    // overload, or it would be converted to another kind or fail to compile.
    struct ToText {
        std::string operator()(bool value) const { return value ? "True" : "False"; }
        std::string operator()(long long value) const { return platform::IntToText(value); }
        std::string operator()(float value) const { return platform::FloatToText(value); }
        std::string operator()(double value) const { return platform::DoubleToText(value); }
        std::string operator()(const std::string& value) const { return value; }
    };
    return std::visit(ToText{}, value_);
}

AnalyticsParams::AnalyticsParams(
    std::initializer_list<std::pair<AnalyticsKey, AnalyticsValue>> entries) {
    for (const auto& [key, value] : entries) AddIfAbsent(key, value);
}

bool AnalyticsParams::AddIfAbsent(const AnalyticsKey& key, AnalyticsValue value) {
    if (Contains(key)) return false;
    entries_.emplace_back(key.text, std::move(value));
    return true;
}

// Searches from the front and gives nullptr for an absent key. The pointer is good only until the
// next addition, which may move the entries.
const AnalyticsValue* AnalyticsParams::Find(const AnalyticsKey& key) const {
    for (const auto& [name, value] : entries_) {
        if (name == key.text) return &value;
    }
    return nullptr;
}

}  // namespace lastwall
