/*
 * Converts between bytes and Base64 text by regrouping bits, three bytes to four symbols. Encoding
 * works on whole 24-bit groups; decoding first strips white space and padding, then feeds symbols
 * through a small bit buffer and gives up at the first invalid one.
 */
#include "platform/crypto/base64.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            const auto byte = j < count ? static_cast<unsigned char>(bytes[i + j]) : 0u;
            group = group << 8 | byte;
        }
        for (std::size_t j = 0; j < 4; ++j) {
            // A group of n bytes yields n + 1 symbols, then '='. The single byte 0x4D makes group
            // 0x4D0000, whose sextets 19 and 16 give "TQ==".
            text += j <= count ? kAlphabet[group >> (18 - 6 * j) & 0x3F] : '=';
        }
    }
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text) {
        if (!IsSpace(c)) symbols += c;
    }
    if (symbols.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // At most two '=' are removed; a third, or one in the middle, stays and fails in SextetOf.
    while (padding < 2 && padding < symbols.size() &&
           symbols[symbols.size() - 1 - padding] == '=') {
        ++padding;
    }
    symbols.resize(symbols.size() - padding);

    std::string bytes;
    bytes.reserve(symbols.size() * 3 / 4);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (char c : symbols) {
        const int sextet = SextetOf(c);
        if (sextet < 0) return std::nullopt;
        bits = (bits << 6 | static_cast<std::uint32_t>(sextet)) & 0xFFFFFF;
        bitCount += 6;
        // Bits left at the end are dropped: "TQ" carries 12 bits, giving one byte and 4 spare.
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount & 0xFF);
        }
    }
    return bytes;
}

}  // namespace platform
