/*
 * Hashes the bytes in one OpenSSL call and spells the digest in hexadecimal, throwing if OpenSSL
 * refuses.
 */
#include "platform/crypto/md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace platform {

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available from OpenSSL");
    }
    constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // The high half goes first and zeros are kept, so 0x0A becomes "0a".
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 0x0F];
    }
    return hex;
}

}  // namespace platform
