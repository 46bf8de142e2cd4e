/*
 * Holds the AES key and IV supplied as build macros; a wrong length stops compilation instead of
 * failing later in the cipher.
 */
#include "platform/crypto/build_keys.h"

namespace platform {
namespace {

constexpr std::string_view kKey = LASTWALL_AES_KEY;
constexpr std::string_view kIV = LASTWALL_AES_IV;
static_assert(kKey.size() == 32, "LASTWALL_AES_KEY must be 32 characters");
static_assert(kIV.size() == 16, "LASTWALL_AES_IV must be 16 characters");

}  // namespace

std::string_view BuildKey() {
    return kKey;
}
std::string_view BuildIV() {
    return kIV;
}

}  // namespace platform
