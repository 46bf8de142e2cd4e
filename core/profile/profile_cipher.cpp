/*
 * Binds the AES and MD5 helpers to the profile's one Key and IV; changing either makes the digest
 * line of existing save files fail its check.
 */
#include "core/profile/player_profile.h"
#include "platform/crypto/aes.h"
#include "platform/crypto/md5.h"

namespace lastwall {

std::string PlayerProfile::EncryptString(const std::string& plainText) {
    return platform::AesEncryptToBase64(plainText, Key, IV);
}

std::optional<std::string> PlayerProfile::DecryptString(const std::string& cipherText) {
    return platform::AesDecryptFromBase64(cipherText, Key, IV);
}

std::string PlayerProfile::CalculateMD5Hash(const std::string& input) {
    return platform::Md5Hex(input);
}

}  // namespace lastwall
