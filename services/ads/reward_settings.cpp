/*
 * Brings remote reward settings into a usable range each time they are read, logging a bad value
 * but leaving the setting itself as it is.
 */
#include "services/ads/reward_settings.h"

#include <algorithm>

#include "core/settings/plr_remote_settings.h"
#include "engine/core/log.h"

namespace lastwall {

int RewardedAdCoins() {
    if (PlrRemoteSettings::coinRewardedAds >= 0) return PlrRemoteSettings::coinRewardedAds;
    engine::Log::Error("RewardedAds:: coinRewardedAds is ", PlrRemoteSettings::coinRewardedAds,
                       ", below 0; the advertisement pays 0 coins");
    return 0;
}

int HealthPercent(int percent, const char* name) {
    // 120 becomes 100 and -5 becomes 0, both with an error line; 40 passes unchanged and silently.
    const int held = std::clamp(percent, 0, 100);
    if (held != percent)
        engine::Log::Error("RewardedAds:: ", name, " is ", percent, ", outside 0..100; using ",
                           held);
    return held;
}

}  // namespace lastwall
