/*
 * Checks only a key's shape: the length first, then each character until one misfits.
 */
#include "services/remote/ads_key_link.h"

namespace lastwall {

bool IsAdsAppKey(const std::string& key) {
    if (key.size() != 9) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace lastwall
