#pragma once

#include "engine/core/math.h"

namespace lastwall {

// Colour of the "+coins" texts of the rewarded buttons.
inline constexpr engine::Color kRewardTextColor{1, 0.92156863f, 0.015686275f, 1};

// Coins a rewarded advertisement of the bank, energy, continue and skip kinds asks for: the remote
// coinRewardedAds, of which a negative value pays 0 (with an error line).
int RewardedAdCoins();

// A remote health percentage held to 0..100 (with an error line when it is outside); `name`
// names the setting in that line.
int HealthPercent(int percent, const char* name);

}  // namespace lastwall
