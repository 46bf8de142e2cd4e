#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Text of a value as the game's log lines show it: whole numbers in decimal, floats in their
// shortest round-trip form, booleans as "True"/"False".
inline std::string ToText(std::string_view s) {
    return std::string(s);
}
inline std::string ToText(const char* s) {
    return s ? std::string(s) : std::string();
}
inline std::string ToText(const std::string& s) {
    return s;
}
inline std::string ToText(char c) {
    return std::string(1, c);
}
inline std::string ToText(bool b) {
    return b ? "True" : "False";
}

template <class T>
requires std::is_arithmetic_v<T> std::string ToText(T value) {
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

template <class T>
requires std::is_enum_v<T> std::string ToText(T value) {
    return ToText(static_cast<std::underlying_type_t<T>>(value));
}

template <class... Args>
std::string Concat(const Args&... args) {
    std::string out;
    ((out += ToText(args)), ...);
    return out;
}

}  // namespace engine
