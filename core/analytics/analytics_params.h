#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/analytics/parameter_names.h"
#include "platform/json/enum_names.h"

namespace lastwall {

// A value of an analytics parameter. It keeps its kind until it is sent, where it becomes text:
// whole numbers in decimal, floats in invariant shortest form, booleans "True" or "False",
// enumeration values by their value names, texts as they are.
class AnalyticsValue {
public:
    AnalyticsValue(bool value) : value_(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) AnalyticsValue(T value)
        : value_(static_cast<long long>(value)) {}
    AnalyticsValue(float value) : value_(value) {}
    AnalyticsValue(double value) : value_(value) {}
    AnalyticsValue(std::string value) : value_(std::move(value)) {}
    AnalyticsValue(std::string_view value) : value_(std::string(value)) {}
    AnalyticsValue(const char* value) : value_(std::string(value)) {}
    // Only enumerations with value names can be sent.
    template <class T>
    requires std::is_enum_v<T> AnalyticsValue(T value)
        : value_(std::string(platform::EnumName(value))) {}

    std::string Text() const;

private:
    std::variant<bool, long long, float, double, std::string> value_;
};

// A parameter key: an A_C_P value stands for its value name.
struct AnalyticsKey {
    AnalyticsKey(A_C_P key) : text(platform::EnumName(key)) {}
    AnalyticsKey(std::string key) : text(std::move(key)) {}
    AnalyticsKey(const char* key) : text(key) {}
    std::string text;
};

// The parameters of one event, in the order they were added; a key appears once.
class AnalyticsParams {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParams() = default;
    // Of keys listed twice, the first stays.
    AnalyticsParams(std::initializer_list<std::pair<AnalyticsKey, AnalyticsValue>> entries);

    // Adds the pair unless the key is already present; true when it was added.
    bool AddIfAbsent(const AnalyticsKey& key, AnalyticsValue value);
    bool Contains(const AnalyticsKey& key) const { return Find(key) != nullptr; }
    const AnalyticsValue* Find(const AnalyticsKey& key) const;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace lastwall
