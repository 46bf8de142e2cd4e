#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text cipher of the encrypted data-table resources: AES-CBC with PKCS7 padding under the
// build's key and initialisation vector, written as Base64 (the same cipher as the save file's
// integrity line).
namespace lastwall::table_cipher {

// Extension of encrypted data-table files.
inline constexpr std::string_view criptExtension = ".txt";

// True for the stems of the encrypted kinds ("level", "unit", "weapon", "booster", "defender",
// "loc", "dialogue"), compared exactly; every other stem is plain JSON.
bool CheckWhatFileEncrypt(std::string_view fileStr);

std::string EncryptString(std::string_view plain);

// Nothing when the text is not the Base64 form of a text encrypted under the build's key.
std::optional<std::string> DecryptString(std::string_view cipherText);

}  // namespace lastwall::table_cipher
