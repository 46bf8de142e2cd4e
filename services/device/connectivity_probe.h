#pragma once

#include "engine/core/routine.h"

namespace lastwall {

// The profile's connectivity probe (PlayerProfile::CheckInternet): a plain GET to the profile's
// probe address. It sets PlayerProfile::isInternetAvailable and, when the connection comes back,
// asks the ad-mediation wrapper for an interstitial and a rewarded advertisement.
engine::Routine ProfileConnectivityProbe();

}  // namespace lastwall
