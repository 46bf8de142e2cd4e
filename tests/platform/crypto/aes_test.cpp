/*
 * Checks AES-CBC encryption and decryption with PKCS7 padding against published vectors, then
 * covers round trips, refused input, the Base64 form and the sizes of the build key and IV. The
 * vectors are kept as hex text and pass through FromHex before they reach the cipher functions.
 * The AES-256 case, kNistCases[2], also serves the later tests as the valid input they shorten or
 * damage. Decryption reports bad input with an empty optional, while encryption throws
 * std::invalid_argument.
 */
#include "platform/crypto/aes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/crypto/base64.h"
#include "platform/crypto/build_keys.h"
#include "platform/crypto/md5.h"

namespace {

// Two digits make one byte, so "0f10" gives 0x0f and 0x10. A last odd digit is dropped, and a pair
// that does not start with a hex digit makes std::stoi throw.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

const std::string kNistIV = FromHex("000102030405060708090a0b0c0d0e0f");
// 128 digits give 64 bytes, exactly four blocks.
const std::string kNistPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");

// NIST SP 800-38A F.2.1, F.2.3 and F.2.5 (CBC with AES-128, -192 and -256). The vectors have no
// padding; `padding` is the extra block PKCS7 appends to their four blocks.
struct NistCase {
    const char* name;
    // The key length selects the cipher: 32, 48 or 64 digits are 16, 24 or 32 bytes.
    const char* key;
    const char* cipher;
    // The padding before encryption is sixteen bytes of 0x10. Its cipher text differs in each case
    // because it depends on the key and on the cipher block before it.
    const char* padding;
};
const NistCase kNistCases[] = {
    {"AES-128", "2b7e151628aed2a6abf7158809cf4f3c",
     "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7",
     "8cb82807230e1321d3fae00d18cc2012"},
    {"AES-192", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
     "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd",
     "612ccd79224b350935d45dd6a98f8176"},
    {"AES-256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b",
     "3f461796d6b0d6b2e0c2a72b4d80e644"},
};

TEST(Aes, EncryptsThePublishedVectorsAndAppendsOnePaddingBlock) {
    for (const auto& c : kNistCases) {
        EXPECT_EQ(platform::AesCbcEncrypt(kNistPlain, FromHex(c.key), kNistIV),
                  FromHex(c.cipher) + FromHex(c.padding))
            << c.name;
    }
}

TEST(Aes, DecryptsThePublishedVectors) {
    for (const auto& c : kNistCases) {
        const auto plain = platform::AesCbcDecrypt(FromHex(c.cipher) + FromHex(c.padding),
                                                   FromHex(c.key), kNistIV);
        // Must be an ASSERT: the next line dereferences the optional.
        ASSERT_TRUE(plain.has_value()) << c.name;
        EXPECT_EQ(*plain, kNistPlain) << c.name;
    }
}

TEST(Aes, PadsEveryLengthToWholeBlocksAndBack) {
    const std::string key = FromHex(kNistCases[2].key);
    // The sizes lie on both sides of the block boundaries, where the amount of padding jumps.
    for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 100u}) {
        const std::string plain(size, static_cast<char>('a' + size % 26));
        const std::string cipher = platform::AesCbcEncrypt(plain, key, kNistIV);
        // At least one padding byte is added, so 15 bytes give 16, 16 give 32 and 100 give 112.
        EXPECT_EQ(cipher.size(), (size / 16 + 1) * 16) << size;
        EXPECT_EQ(platform::AesCbcDecrypt(cipher, key, kNistIV), plain) << size;
    }
}

TEST(Aes, RefusesCiphersThatCannotBeDecrypted) {
    const std::string key = FromHex(kNistCases[2].key);
    const std::string cipher = FromHex(kNistCases[2].cipher) + FromHex(kNistCases[2].padding);
    std::string badPadding = cipher;
    // One changed bit in the last cipher block garbles the whole block when decrypted, so it no
    // longer ends in valid padding.
    badPadding.back() ^= 0x01;
    // Each case spoils one thing and keeps the rest valid. In "no padding block" the plain text
    // happens to end in 0x37 0x10: the last byte alone reads as a padding length of 16, so the
    // case is refused only if the other padding bytes are compared too.
    const struct {
        const char* what;
        std::string cipher;
        std::string key;
        std::string iv;
    } cases[] = {
        {"empty", "", key, kNistIV},
        {"not whole blocks", cipher.substr(0, 79), key, kNistIV},
        {"bad padding", badPadding, key, kNistIV},
        {"no padding block", FromHex(kNistCases[2].cipher), key, kNistIV},
        {"short key", cipher, key.substr(0, 31), kNistIV},
        {"short iv", cipher, key, kNistIV.substr(0, 15)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(platform::AesCbcDecrypt(c.cipher, c.key, c.iv).has_value()) << c.what;
    }
}

TEST(Aes, EncryptionRejectsKeysAndIvsOfTheWrongSize) {
    const std::string key = FromHex(kNistCases[2].key);
    // 20 bytes fit none of the AES key sizes, and the IV on the next line is 17 bytes instead of
    // 16.
    EXPECT_THROW(platform::AesCbcEncrypt("x", key.substr(0, 20), kNistIV), std::invalid_argument);
    EXPECT_THROW(platform::AesCbcEncrypt("x", key, kNistIV + "x"), std::invalid_argument);
}

TEST(Aes, Base64FormRoundTripsAndRefusesBadText) {
    const std::string key = FromHex(kNistCases[2].key);
    const std::string text = "{\"name\":\"Жанна\"}";
    const std::string base64 = platform::AesEncryptToBase64(text, key, kNistIV);
    EXPECT_EQ(platform::Base64Decode(base64), platform::AesCbcEncrypt(text, key, kNistIV));
    EXPECT_EQ(platform::AesDecryptFromBase64(base64, key, kNistIV), text);
    EXPECT_FALSE(platform::AesDecryptFromBase64("not base64!", key, kNistIV).has_value());
    // Four characters less is still valid Base64, but it leaves 29 of the 32 cipher bytes, which
    // is not whole blocks.
    EXPECT_FALSE(platform::AesDecryptFromBase64(base64.substr(4), key, kNistIV).has_value());
}

TEST(BuildKeys, GiveAes256KeyAndOneBlockIv) {
    EXPECT_EQ(platform::BuildKey().size(), 32u);
    EXPECT_EQ(platform::BuildIV().size(), 16u);
}

TEST(BuildKeys, IntegrityLineOfAnyTextIs64Base64Characters) {
    for (const char* line : {"", "{}", "{\"LevelReached\":12,\"setLocale\":1}"}) {
        const std::string hash = platform::Md5Hex(line);
        const std::string integrity =
            platform::AesEncryptToBase64(hash, platform::BuildKey(), platform::BuildIV());
        // An MD5 digest is 32 hex characters whatever the line. Padding makes that 48 bytes, and
        // Base64 turns each 3 bytes into 4 characters: 64, with no "=".
        EXPECT_EQ(integrity.size(), 64u) << line;
        EXPECT_EQ(
            platform::AesDecryptFromBase64(integrity, platform::BuildKey(), platform::BuildIV()),
            hash);
    }
}

}  // namespace
