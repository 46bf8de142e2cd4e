/*
 * Encrypts and decrypts with AES-CBC through OpenSSL, with Base64 forms layered on the raw ones.
 * Both directions run through Transform, which makes its own context for each call, so calls share
 * no state. Failures surface differently: encryption throws, while decryption returns nothing, as
 * its input may be bad data.
 */
#include "platform/crypto/aes.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <stdexcept>

#include "platform/crypto/base64.h"

namespace platform {
namespace {

constexpr std::size_t kBlockSize = 16;

const EVP_CIPHER* CipherForKey(std::string_view key) {
    switch (key.size()) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Runs one whole encryption or decryption; nothing when OpenSSL refuses (bad padding).
std::optional<std::string> Transform(std::string_view input, std::string_view key,
                                     std::string_view iv, bool encrypt) {
    const EVP_CIPHER* cipher = CipherForKey(key);
    // OpenSSL takes and reports lengths as int. Output can exceed the input by a block, so the
    // limit leaves that room and written + finalWritten cannot overflow.
    if (!cipher || iv.size() != kBlockSize || input.size() > INT_MAX - kBlockSize) {
        return std::nullopt;
    }
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), encrypt) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes when encrypting: 5 bytes become 16, and 16 become 32. The extra
    // block holds the longest case.
    std::string output(input.size() + kBlockSize, '\0');
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), Bytes(output), &written, Bytes(input),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), Bytes(output) + written, &finalWritten) != 1) {
        return std::nullopt;
    }
    // Decryption holds back the last block until its padding is checked: for 5 padded bytes, the
    // update writes 0 and the final step 5, so the text shrinks to 5.
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

}  // namespace

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    // Transform returns the same empty result for wrong sizes and OpenSSL failures; checking first
    // lets the caller's mistake have its own exception type.
    if (!CipherForKey(key) || iv.size() != kBlockSize) {
        throw std::invalid_argument("AES needs a 16-, 24- or 32-byte key and a 16-byte IV");
    }
    auto cipher = Transform(plain, key, iv, true);
    if (!cipher) throw std::runtime_error("AES encryption failed in OpenSSL");
    return *std::move(cipher);
}

std::optional<std::string> AesCbcDecrypt(std::string_view cipher, std::string_view key,
                                         std::string_view iv) {
    // Even an empty plain text encrypts to one full block of padding, so an empty cipher cannot be
    // genuine.
    if (cipher.empty() || cipher.size() % kBlockSize != 0) return std::nullopt;
    return Transform(cipher, key, iv, false);
}

std::string AesEncryptToBase64(std::string_view plain, std::string_view key, std::string_view iv) {
    return Base64Encode(AesCbcEncrypt(plain, key, iv));
}

std::optional<std::string> AesDecryptFromBase64(std::string_view base64, std::string_view key,
                                                std::string_view iv) {
    const auto cipher = Base64Decode(base64);
    if (!cipher) return std::nullopt;
    return AesCbcDecrypt(*cipher, key, iv);
}

}  // namespace platform
