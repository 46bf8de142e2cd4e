#include "battle/ui/reward_labels.h"

#include "core/feedback/counter.h"
#include "core/profile/player_profile.h"
#include "engine/ui/text.h"

namespace lastwall {

void CountDoubledReward(engine::Text* total, engine::Text* coins, int rewardAmount) {
    if (total) Counter::IncrementCounter(total, rewardAmount, 2 * rewardAmount, 1.5f);
    const int balance = PlayerProfile::SavedCoins();
    if (coins) Counter::IncrementCounter(coins, balance - rewardAmount, balance, 1.5f);
}

}  // namespace lastwall
