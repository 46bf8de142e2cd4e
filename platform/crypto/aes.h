#pragma once

// AES in CBC mode with PKCS7 padding. The key size picks the variant: 16, 24 or 32 bytes for
// AES-128, -192 or -256; the initialisation vector is one 16-byte block.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Raw cipher bytes. Throws std::invalid_argument for a key or IV of the wrong size.
std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);

// Nothing when the cipher is not a whole number of blocks, its padding is wrong (a wrong key
// mostly shows that way) or the key or IV has the wrong size.
std::optional<std::string> AesCbcDecrypt(std::string_view cipher, std::string_view key,
                                         std::string_view iv);

// The same, with the cipher bytes as Base64 text; a text that is not Base64 gives nothing.
std::string AesEncryptToBase64(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> AesDecryptFromBase64(std::string_view base64, std::string_view key,
                                                std::string_view iv);

}  // namespace platform
