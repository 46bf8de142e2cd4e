/*
 * Fills one reward icon and later flies it away. SetReward stores the reward from which FlyReward
 * takes its target, so it belongs before FlyToTarget; positions are blended in the window's space
 * and converted back to world space each frame.
 */
#include "services/rewards/reward_item.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/rewards/reward_flight.h"

namespace lastwall {

void RewardItem::SetReward(RewardData reward) {
    rewardData = std::move(reward);
    if (iconImage) {
        iconImage->sprite = rewardData->icon;
        if (rewardData->icon) {
            iconImage->SetNativeSize();
        } else {
            engine::Log::Error("#RewardSystem RewardItem: no icon for the reward ",
                               rewardData->type, " id=", rewardData->id,
                               "; showing an empty image");
            iconImage->SetEnabled(false);
        }
    }
    if (amountText) amountText->SetText(std::to_string(rewardData->amount));
}

void RewardItem::FlyToTarget(float duration) {
    StartCoroutine(FlyReward(duration));
}

engine::Routine RewardItem::FlyReward(float duration) {
    const engine::Vec3 start = WorldToWindow(space.get(), transform()->position());
    // Without reward data the end equals the start, so the icon only rises along the arc and sinks
    // back. A duration of zero skips the loop, and with it the division, and destroys the icon at
    // once.
    const engine::Vec3 end = rewardData ? rewardData->targetPosition : start;
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::deltaTime()) {
        transform()->SetPosition(
            WindowToWorld(space.get(), FlightPoint(start, end, elapsed / duration)));
        co_await engine::NextFrame{};
    }
    engine::Destroy(gameObject());
}

}  // namespace lastwall
