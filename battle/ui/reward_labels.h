#pragma once

#include <string>

namespace engine {
class Text;
}

namespace lastwall {

// The result panels after the double-coins advertisement paid `rewardAmount` once more: the
// total counts from the reward to twice it and the coins up to the (already raised) balance.
void CountDoubledReward(engine::Text* total, engine::Text* coins, int rewardAmount);
// The same for a total that showed `shownTotal` (the reward and coins the offer does not
// double): it counts on to `shownTotal` + `rewardAmount`.
void CountDoubledReward(engine::Text* total, engine::Text* coins, int rewardAmount, int shownTotal);

// A result panel's title: its own text with {0} replaced by the level.
std::string FormatLevelTitle(const std::string& format, int level);

}  // namespace lastwall
