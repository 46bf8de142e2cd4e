#pragma once

// JSON of plain records: every field under its declared name, in declaration order, base class
// fields first. Declare a record after its struct, at namespace scope in the struct's namespace:
//
//     struct PlayerItem { int itemId = -100; bool isNew = false; };
//     LASTWALL_RECORD(PlayerItem, itemId, isNew)
//     struct PlayerWeapon : PlayerItem { int clipsCount = 0; };
//     LASTWALL_RECORD_DERIVED(PlayerWeapon, PlayerItem, clipsCount)
//
// A type from a namespace we must not touch (an engine vector) is declared at global scope with
// LASTWALL_RECORD_EXTERNAL(engine::Vec2, x, y).
//
// Field types: bool, integers, enums (written as integers), float and double (shortest text),
// std::string, std::vector of any of these, and records. Reading never throws: a missing field
// or one of the wrong type keeps the value the struct already holds, unknown fields are ignored.

#include <cfloat>
#include <cmath>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/json/for_each.h"
#include "platform/json/ordered_hash_map.h"

namespace platform {

// Objects keep their fields in the order they were written or read.
using Json = nlohmann::basic_json<OrderedHashMap>;

// Filled by LASTWALL_RECORD_EXTERNAL.
template <class T>
struct ExternalRecord {
    static constexpr bool kDeclared = false;
};

namespace json_detail {

template <class T>
concept AdlRecord = requires(const T* tag) {
    { LastwallRecordTag(tag) } -> std::same_as<const T*>;
};

template <class T>
concept Record = AdlRecord<T> || ExternalRecord<T>::kDeclared;

template <class T>
inline constexpr bool kIsVector = false;
template <class T, class A>
inline constexpr bool kIsVector<std::vector<T, A>> = true;

template <class T>
inline constexpr bool kAlwaysFalse = false;

// The double nearest to the shortest decimal text of the float, so that 0.008f is written
// "0.008" and not with the digits of its binary value.
double WidenShortest(float value);

template <class T, class Self, class Visitor>
void VisitFields(Self& self, Visitor& visit) {
    if constexpr (AdlRecord<T>) {
        LastwallVisitFields(static_cast<const T*>(nullptr), self, visit);
    } else {
        ExternalRecord<T>::Visit(self, visit);
    }
}

template <class Base, class Self, class Visitor>
void VisitBase(Self& self, Visitor& visit) {
    static_assert(Record<Base>, "the base of a derived record must be a record too");
    using BaseRef = std::conditional_t<std::is_const_v<Self>, const Base&, Base&>;
    VisitFields<Base>(static_cast<BaseRef>(self), visit);
}

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return +static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        return +value;
    } else if constexpr (std::is_same_v<T, float>) {
        return WidenShortest(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return value;
    } else if constexpr (kIsVector<T>) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(Write<typename T::value_type>(element));
        return array;
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        auto visit = [&object](const char* name, const auto& field) {
            object[name] = Write(field);
        };
        VisitFields<T>(value, visit);
        return object;
    } else {
        static_assert(kAlwaysFalse<T>, "this field type cannot be written as JSON");
    }
}

// Reads `json` into `out` and returns true, or returns false and leaves `out` as it was when the
// JSON value has the wrong type for it.
template <class T>
bool Read(const Json& json, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return false;
        out = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!Read(json, number)) return false;
        out = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number_unsigned()) {
            const auto number = json.get<unsigned long long>();
            if (!std::in_range<T>(number)) return false;
            out = static_cast<T>(number);
        } else if (json.is_number_integer()) {
            const auto number = json.get<long long>();
            if (!std::in_range<T>(number)) return false;
            out = static_cast<T>(number);
        } else {
            return false;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return false;
        const auto number = json.get<double>();
        if (std::is_same_v<T, float> && std::isfinite(number) && std::fabs(number) > FLT_MAX) {
            return false;
        }
        out = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return false;
        out = json.get_ref<const std::string&>();
    } else if constexpr (kIsVector<T>) {
        if (!json.is_array()) return false;
        T elements;
        elements.reserve(json.size());
        for (const Json& item : json) {
            typename T::value_type element{};
            Read(item, element);
            elements.push_back(std::move(element));
        }
        out = std::move(elements);
    } else if constexpr (Record<T>) {
        if (!json.is_object()) return false;
        auto visit = [&json](const char* name, auto& field) {
            const auto found = json.find(name);
            if (found != json.end()) Read(*found, field);
        };
        VisitFields<T>(out, visit);
    } else {
        static_assert(kAlwaysFalse<T>, "this field type cannot be read from JSON");
    }
    return true;
}

bool Parse(std::string_view text, Json& out, std::string* error);
std::string Dump(const Json& json);

}  // namespace json_detail

template <class T>
Json ToJsonValue(const T& value) {
    return json_detail::Write(value);
}

// Compact JSON on one line; text fields are written as UTF-8, not as \u escapes.
template <class T>
std::string ToJson(const T& value) {
    return json_detail::Dump(ToJsonValue(value));
}

// Reads `text` over `out`: fields absent from the text keep the value `out` already holds.
// Returns false (with the reason in `error`) when the text is not JSON or its top-level value
// does not fit T; `out` is then left unchanged. Never throws.
template <class T>
bool FromJson(std::string_view text, T& out, std::string* error = nullptr) {
    Json json;
    if (!json_detail::Parse(text, json, error)) return false;
    if (json_detail::Read(json, out)) return true;
    if (error) *error = "the JSON value has the wrong type: " + std::string(json.type_name());
    return false;
}

}  // namespace platform

#define LASTWALL_RECORD_FIELD(Type, field) visit(#field, self.field);

#define LASTWALL_RECORD(Type, ...)                                     \
    inline const Type* LastwallRecordTag(const Type* tag) {            \
        return tag;                                                    \
    }                                                                  \
    template <class Self, class Visitor>                               \
    void LastwallVisitFields(const Type*, [[maybe_unused]] Self& self, \
                             [[maybe_unused]] Visitor& visit) {        \
        LASTWALL_FOR_EACH(LASTWALL_RECORD_FIELD, Type, __VA_ARGS__)    \
    }

#define LASTWALL_RECORD_DERIVED(Type, Base, ...)                                         \
    inline const Type* LastwallRecordTag(const Type* tag) {                              \
        return tag;                                                                      \
    }                                                                                    \
    template <class Self, class Visitor>                                                 \
    void LastwallVisitFields(const Type*, [[maybe_unused]] Self& self, Visitor& visit) { \
        ::platform::json_detail::VisitBase<Base>(self, visit);                           \
        LASTWALL_FOR_EACH(LASTWALL_RECORD_FIELD, Type, __VA_ARGS__)                      \
    }

#define LASTWALL_RECORD_EXTERNAL(Type, ...)                                               \
    template <>                                                                           \
    struct platform::ExternalRecord<Type> {                                               \
        static constexpr bool kDeclared = true;                                           \
        template <class Self, class Visitor>                                              \
        static void Visit([[maybe_unused]] Self& self, [[maybe_unused]] Visitor& visit) { \
            LASTWALL_FOR_EACH(LASTWALL_RECORD_FIELD, Type, __VA_ARGS__)                   \
        }                                                                                 \
    };
