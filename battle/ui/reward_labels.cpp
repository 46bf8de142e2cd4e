/*
 * Fills the labels that the result panels have in common: the count-up after a doubled reward and
 * the level title.
 */
#include "battle/ui/reward_labels.h"

#include "core/feedback/counter.h"
#include "core/profile/player_profile.h"
#include "engine/ui/text.h"

namespace lastwall {

void CountDoubledReward(engine::Text* total, engine::Text* coins, int rewardAmount) {
    CountDoubledReward(total, coins, rewardAmount, rewardAmount);
}

void CountDoubledReward(engine::Text* total, engine::Text* coins, int rewardAmount,
                        int shownTotal) {
    if (total) Counter::IncrementCounter(total, shownTotal, shownTotal + rewardAmount, 1.5f);
    // The reward is already in the balance, so it is subtracted to find the start: a balance of
    // 165 with a reward of 30 counts from 135.
    const int balance = PlayerProfile::SavedCoins();
    if (coins) Counter::IncrementCounter(coins, balance - rewardAmount, balance, 1.5f);
}

// Replaces the first {0} alone; a text without one is returned unchanged.
std::string FormatLevelTitle(const std::string& format, int level) {
    std::string text = format;
    if (auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(level));
    return text;
}

}  // namespace lastwall
