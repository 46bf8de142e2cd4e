/*
 * Checks Base64 encoding and decoding against the RFC vectors, then over all byte values, with
 * white space in the text and with malformed text. Decoding gives an optional, which is empty when
 * the text is refused.
 */
#include "platform/crypto/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// RFC 4648, section 10.
const struct {
    const char* bytes;
    const char* text;
} kRfcCases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"}};

TEST(Base64, EncodesTheRfcVectors) {
    for (const auto& c : kRfcCases) EXPECT_EQ(platform::Base64Encode(c.bytes), c.text) << c.bytes;
}

TEST(Base64, DecodesTheRfcVectors) {
    for (const auto& c : kRfcCases) EXPECT_EQ(platform::Base64Decode(c.text), c.bytes) << c.text;
}

TEST(Base64, RoundTripsEveryByteOnOneLine) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    const std::string text = platform::Base64Encode(bytes);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    // 256 bytes make 86 groups of three, the last one padded, and 86 * 4 is 344.
    EXPECT_EQ(text.size(), 344u);
    EXPECT_EQ(platform::Base64Decode(text), bytes);
}

TEST(Base64, SkipsWhiteSpace) {
    EXPECT_EQ(platform::Base64Decode("Zm9v\r\n"), "foo");
    EXPECT_EQ(platform::Base64Decode(" Zm9v\tYmFy "), "foobar");
}

// Covers missing or excess padding, padding inside a group, data after padding, and characters
// outside the standard alphabet, such as the URL-safe "-" and "_".
TEST(Base64, RefusesMalformedText) {
    for (const char* text :
         {"Zg", "Zg=", "Z===", "====", "Zm9v!", "Zm9v-_==", "Zg==Zg==", "=Zg=", "Zm=v", "é"}) {
        EXPECT_FALSE(platform::Base64Decode(text).has_value()) << text;
    }
}

}  // namespace
