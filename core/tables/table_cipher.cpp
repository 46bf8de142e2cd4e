/*
 * Converts table text to Base64 cipher text and back with the build's key and vector, and tells by
 * stem which tables need it. Neither conversion looks at the stem, so the caller has to ask first.
 */
#include "core/tables/table_cipher.h"

#include <array>

#include "platform/crypto/aes.h"
#include "platform/crypto/build_keys.h"

namespace lastwall::table_cipher {

bool CheckWhatFileEncrypt(std::string_view fileStr) {
    static constexpr std::array<std::string_view, 7> kEncrypted = {
        "level", "unit", "weapon", "booster", "defender", "loc", "dialogue"};
    for (std::string_view stem : kEncrypted) {
        // "level" matches, "level3" and "Level" do not.
        if (stem == fileStr) return true;
    }
    return false;
}

std::string EncryptString(std::string_view plain) {
    return platform::AesEncryptToBase64(plain, platform::BuildKey(), platform::BuildIV());
}

std::optional<std::string> DecryptString(std::string_view cipherText) {
    return platform::AesDecryptFromBase64(cipherText, platform::BuildKey(), platform::BuildIV());
}

}  // namespace lastwall::table_cipher
