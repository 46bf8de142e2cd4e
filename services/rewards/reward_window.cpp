/*
 * Runs the reward window as a small state machine: Idle, Displaying, Shown, Claimed, and back to
 * Idle on reset. DisplayRewards creates the slots, launches the icons one after another and
 * reaches Shown when flying_, the count of running flights, is back at zero. Only then does
 * ClaimRewards start the outward flights that end by hiding the window. Icons are tracked in
 * rewardsGOList, apart from the slots in the container.
 */
#include "services/rewards/reward_window.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "services/rewards/reward_flight.h"
#include "services/rewards/reward_item.h"

namespace lastwall {

namespace {
void Remove(engine::GameObject* go) {
    // Out of the layout at once; gone at the end of the frame.
    go->SetActive(false);
    engine::Destroy(go);
}
}  // namespace

void RewardWindow::AddReward(RewardData reward) {
    engine::Log::Debug("#RewardSystem AddReward type=", reward.type, " amount=", reward.amount);
    rewardsToShow->push_back(std::move(reward));
}

void RewardWindow::ResetRewardsLists() {
    // What an unclaimed or half-claimed window still shows goes first: its routines would
    // otherwise fly destroyed icons or hide the new window.
    StopAllCoroutines();
    for (auto& icon : rewardsGOList)
        if (icon) Remove(icon.get());
    ClearRewardContainer();
    // A new list instead of clearing the old one, which may be the very list a caller passed to
    // SetRewards.
    rewardsToShow = std::make_shared<std::vector<RewardData>>();
    rewardsGOList.clear();
    stage_ = Stage::Idle;
    // Stopped flights never reach their own decrement. A leftover count would keep the next
    // display waiting and the window unclaimable.
    flying_ = 0;
}

void RewardWindow::ShowTitle(bool update) {
    if (updateTitleText) updateTitleText->SetActive(update);
    if (standartTitleText) standartTitleText->SetActive(!update);
}

void RewardWindow::DisplayRewards() {
    stage_ = Stage::Displaying;
    StartCoroutine(DisplayRewardsWithDelay());
}

bool RewardWindow::ClaimRewards() {
    if (stage_ != Stage::Shown) {
        engine::Log::Debug("#RewardSystem ClaimRewards ignored: the window is not ready to claim");
        return false;
    }
    // Changed before the routine starts, so a second click is refused even within the same frame.
    stage_ = Stage::Claimed;
    StartCoroutine(FlyRewards());
    return true;
}

void RewardWindow::DisplayReward(RewardData reward) {
    // An icon made here goes straight into the container without a flight and is not entered in
    // rewardsGOList, so a claim does not fly it.
    if (!rewardItemPrefab || !rewardContainer) return;
    engine::GameObject* icon = engine::Instantiate(*rewardItemPrefab, rewardContainer.get());
    if (auto* item = icon->GetComponent<RewardItem>()) item->SetReward(std::move(reward));
}

engine::Transform* RewardWindow::SlotAt(size_t index) const {
    // Slots removed this frame are still children until the frame ends.
    for (engine::Transform* slot : rewardContainer->children())
        if (slot->gameObject()->activeSelf() && index-- == 0) return slot;
    return nullptr;
}

void RewardWindow::ClearRewardContainer() {
    if (!rewardContainer) return;
    // Walks a copy, so removals cannot disturb the iteration.
    const std::vector<engine::Transform*> slots = rewardContainer->children();
    for (engine::Transform* slot : slots) Remove(slot->gameObject());
}

engine::Routine RewardWindow::DisplayRewardsWithDelay() {
    const size_t count = rewardsToShow->size();
    for (size_t i = 0; i < count; ++i) {
        if (rewardItemEmptyPrefab && rewardContainer)
            engine::Instantiate(*rewardItemEmptyPrefab, rewardContainer.get());
        // The container lays the new slot out by the next frame.
        co_await engine::NextFrame{};
    }
    co_await ShowRewards();
    // ShowRewards returns 0.3 seconds after launching the last icon, while a flight takes 0.5, so
    // that icon is usually still on its way.
    co_await engine::WaitUntil{[this] { return flying_ == 0; }};
    // Also reached with no rewards or no icon template, so such a window can still be claimed and
    // closed.
    stage_ = Stage::Shown;
}

engine::Routine RewardWindow::ShowRewards() {
    if (!rewardItemPrefab || !rewardContainer) {
        engine::Log::Error("#RewardSystem the reward window lacks its icon template or container");
        co_return;
    }
    // Two levels above the container, so its layout does not arrange the flying icons and clearing
    // the slots does not remove them.
    engine::Transform* iconParent =
        rewardContainer->parent() ? rewardContainer->parent()->parent() : nullptr;
    const RewardList rewards = rewardsToShow;
    for (size_t i = 0; i < rewards->size(); ++i) {
        const engine::Vec3 start = WindowToWorld(worldSpace.get(), {0, -2, 0});
        engine::GameObject* icon =
            engine::Instantiate(*rewardItemPrefab, start, engine::Quat::Identity());
        icon->transform()->SetParent(iconParent, true);
        icon->transform()->SetLocalScale({1, 1, 1});
        // A new rectangle takes its place from its anchors at its first layout; after that,
        // moves of its transform stand.
        if (auto* rect = icon->GetComponent<engine::RectTransform>()) {
            rect->Apply();
            icon->transform()->SetPosition(start);
        }
        rewardsGOList.emplace_back(icon);
        if (auto* item = icon->GetComponent<RewardItem>()) {
            item->space = worldSpace;
            item->SetReward((*rewards)[i]);
        }
        StartCoroutine(FlyReward(icon->transform(), SlotAt(i)));
        co_await engine::WaitForSeconds{0.3f};
    }
}

engine::Routine RewardWindow::FlyReward(engine::Handle<engine::Transform> rewardTransform,
                                        engine::Handle<engine::Transform> slot) {
    // Leaves before counting itself. From the increment on, each exit must decrement, or the
    // display never reaches Shown.
    if (!rewardTransform || !slot) co_return;
    ++flying_;
    const engine::Vec3 start = WorldToWindow(worldSpace.get(), rewardTransform->position());
    const double startTime = engine::Time::timeAsDouble();
    for (double elapsed = 0; elapsed < duration;
         elapsed = engine::Time::timeAsDouble() - startTime) {
        // The slot is followed, so one still being laid out is met where it ends up.
        const engine::Vec3 end = WorldToWindow(worldSpace.get(), slot->position());
        // Halfway, at 0.25 of 0.5 seconds, t is 0.5 and the arc is at its full height of 2.
        const float t = static_cast<float>(elapsed / duration);
        rewardTransform->SetPosition(WindowToWorld(worldSpace.get(), FlightPoint(start, end, t)));
        co_await engine::NextFrame{};
        if (!rewardTransform || !slot) {
            --flying_;
            co_return;
        }
    }
    // The loop's last step has t below 1, so the icon is put exactly on its slot here.
    rewardTransform->SetPosition(slot->position());
    --flying_;
}

engine::Routine RewardWindow::FlyRewards() {
    // The iteration spans waits, which holds because display has finished adding icons and a reset
    // stops this routine before clearing the list. Four icons take 4 * 0.25 = 1 second, and the
    // closing wait brings it to about 1.5.
    for (auto& icon : rewardsGOList) {
        if (icon)
            if (auto* item = icon->GetComponent<RewardItem>()) item->FlyToTarget(duration);
        co_await engine::WaitForSeconds{0.25f};
    }
    ClearRewardContainer();
    co_await engine::WaitForSeconds{duration};
    gameObject()->SetActive(false);
}

}  // namespace lastwall
