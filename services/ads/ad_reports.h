#pragma once

#include <string>

#include "core/analytics/analytics_manager.h"
#include "services/ads/type_reward.h"

// Analytics and settings shared by the advertisement components.
namespace lastwall {

// The saved rewarded-advertisement counters in their reporting order: double, coins, energy,
// continue and, when asked, skip room level.
AnalyticsParams RewardCounters(bool withSkipRoomLevel);

// A no-connection event (the four counters, with the player, device and level groups).
void SendConnectionError(A_C_E event);

struct RewardFailure {
    A_C_E event;
    AnalyticsParams params;  // the five counters after the increment
};
// Raises the failure counter of `kind` by one (NONE and the continue kinds count as continue).
RewardFailure CountRewardFailure(TYPE_REWARD kind);

// "true" for a player aged 13 or less, else "false"; the value of the child-directed keys.
std::string ChildDirectedFlag();

}  // namespace lastwall
