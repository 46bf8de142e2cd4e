#pragma once

// Value names of enums whose values run 0..N-1, for analytics, table importers and logs:
//
//     enum class TYPE_REWARD { NONE, ADD_COINS_FROM_ADS, DOUBLE_COINS };
//     LASTWALL_ENUM_NAMES(TYPE_REWARD, NONE, ADD_COINS_FROM_ADS, DOUBLE_COINS)
//
// Put it at namespace scope after the enum, in the enum's namespace. The names must list every
// value in order; the compiler checks it.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/json/for_each.h"

namespace platform {

template <class T>
struct EnumNameEntry {
    T value;
    std::string_view name;
};

namespace enum_detail {

template <class T>
concept Named = std::is_enum_v<T> && requires(const T* tag) {
    LastwallEnumNames(tag);
};

template <class T>
inline constexpr auto kEntries = LastwallEnumNames(static_cast<const T*>(nullptr));

template <class T, std::size_t N>
constexpr bool ValuesInOrder(const std::array<EnumNameEntry<T>, N>& entries) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<long long>(entries[i].value) != static_cast<long long>(i)) return false;
    }
    return true;
}

// The decimal text of `value`, kept for the rest of the run so the view stays valid.
std::string_view NumberText(long long value);

}  // namespace enum_detail

template <enum_detail::Named T>
constexpr std::size_t EnumCount() {
    return enum_detail::kEntries<T>.size();
}

// The value's name, or its number as text when it has none (a value read from bad data).
template <enum_detail::Named T>
std::string_view EnumName(T value) {
    const auto number = static_cast<long long>(value);
    if (number >= 0 && static_cast<unsigned long long>(number) < EnumCount<T>()) {
        return enum_detail::kEntries<T>[static_cast<std::size_t>(number)].name;
    }
    return enum_detail::NumberText(number);
}

// The value with exactly this name (case-sensitive), or nothing.
template <enum_detail::Named T>
std::optional<T> EnumFromName(std::string_view name) {
    for (const auto& entry : enum_detail::kEntries<T>) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace platform

#define LASTWALL_ENUM_NAME_ENTRY(Type, name) ::platform::EnumNameEntry<Type>{Type::name, #name},

#define LASTWALL_ENUM_NAMES(Type, ...)                                         \
    constexpr auto LastwallEnumNames(const Type*) {                            \
        return std::to_array<::platform::EnumNameEntry<Type>>(                 \
            {LASTWALL_FOR_EACH(LASTWALL_ENUM_NAME_ENTRY, Type, __VA_ARGS__)}); \
    }                                                                          \
    static_assert(::platform::enum_detail::ValuesInOrder(                      \
                      LastwallEnumNames(static_cast<const Type*>(nullptr))),   \
                  "LASTWALL_ENUM_NAMES(" #Type ") must name the values 0..N-1 in order");
