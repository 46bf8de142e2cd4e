#pragma once

#include <functional>
#include <string>

namespace lastwall {

// The ad-mediation wrapper's app key as the remote settings see it: the key in use, and the
// re-initialisation of the wrapper with a new one (nothing while no wrapper is bound).
struct AdsKeyLink {
    static inline std::string appKey = LASTWALL_ADS_APP_KEY;
    static inline std::function<void()> restartInit;
};

// An ad-mediation app key: 9 lowercase hexadecimal digits.
bool IsAdsAppKey(const std::string& key);

}  // namespace lastwall
