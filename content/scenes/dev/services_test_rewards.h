#pragma once

namespace lastwall::content {

// What "ServicesTest" holds for energy, rewards and advertisements: the energy module, the reward
// client with its window, the toast, a stand-alone connectivity probe, and the developer panel's
// buttons "EnergyReward" (3 energy with the reward window), "GemReward" (5 gems under the update
// title) and "Interstitial" (the interstitial gate for a won level). Needs the panel "/DevPanel".
void AddRewardAndAdServices();

}  // namespace lastwall::content
