// The reward window: slots, icons rising into them, the claim flight, titles and repeated shows.
#include "services/rewards/reward_window.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/sdl/headless_front_end.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/rewards/reward_flight.h"
#include "services/rewards/reward_item.h"
#include "services/rewards/reward_world.h"

using namespace lastwall;
using engine::Time;
using engine::Vec3;
using lastwall::testing::RewardScene;

namespace {
constexpr double kFrame = 1.0 / 60;
// Events are seen only at frame boundaries, so a measured time can be off by about a frame; one
// and a half frames is 25 ms.
constexpr double kSlack = 1.5 * kFrame;

// Depth is ignored, so two points that differ only in z count as near.
bool Near(Vec3 a, Vec3 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

// Builds the reward scene in a headless runtime and measures what the window does frame by frame.
// The runtime is declared before the scene, so it is constructed first and destroyed last.
class RewardWindowTest : public ::testing::Test {
protected:
    RewardWindowTest() {
        runtime_.SetFrontEnd(std::make_unique<engine::HeadlessFrontEnd>());
        scene_ = std::make_unique<RewardScene>(runtime_);
        runtime_.Step();
    }

    // The title key is set before the call because the show selects the title from it. The
    // qualified name calls the base class version directly. No frame runs before the clock is
    // read, so both marks belong to the frame of the show.
    void Show(RewardList rewards, const std::string& titleKey = "") {
        scene_->client->titleKey = titleKey;
        scene_->client->RewardManager::ShowRewards(std::move(rewards));
        shownAt_ = Time::timeAsDouble();
        shownFrame_ = Time::frameCount();
    }
    // The limit of 200 frames is about 3.3 s. Three icons need about 1.15 s: 0.05 s for the slots,
    // 0.6 s until the last one rises and 0.5 s for its way up.
    void StepUntilReady() {
        for (int frame = 0; frame < 200 && !scene_->window->readyToClaim(); ++frame)
            runtime_.Step();
        ASSERT_TRUE(scene_->window->readyToClaim());
    }
    double Since(double start) const { return Time::timeAsDouble() - start; }

    engine::Runtime runtime_;
    std::unique_ptr<RewardScene> scene_;
    double shownAt_ = 0;
    int shownFrame_ = 0;
};
}  // namespace

TEST_F(RewardWindowTest,
       ThreeRewardsGetASlotAFrameThenRiseEveryThreeTenthsAndLandHalfASecondLater) {
    RewardWindow* window = scene_->window;
    Show(RewardScene::Rewards(3));
    EXPECT_TRUE(scene_->windowObject()->activeSelf());
    // The point all icons rise from, given in window units and converted so that it can be
    // compared with world positions.
    const Vec3 start = WindowToWorld(window->worldSpace.get(), {0, -2, 0});

    // The loop samples before each step, so a slot made during the show itself is recorded at
    // frame 0.
    std::vector<int> slotFrames;
    std::vector<double> rise, land;
    for (int frame = 0; frame < 90; ++frame) {
        while (static_cast<int>(slotFrames.size()) < scene_->slotCount())
            slotFrames.push_back(Time::frameCount() - shownFrame_);
        // Only icons not seen before are visited. Each is checked in the frame it appears, before
        // it has moved away from the start.
        for (size_t i = rise.size(); i < window->rewardsGOList.size(); ++i) {
            rise.push_back(Since(shownAt_));
            EXPECT_TRUE(Near(window->rewardsGOList[i]->transform()->position(), start));
        }
        // Stopping at the first icon that is not yet in its slot keeps land in the same order as
        // rise, so that equal indexes can be subtracted.
        for (size_t i = land.size(); i < rise.size(); ++i) {
            const Vec3 slot = window->rewardContainer->GetChild(static_cast<int>(i))->position();
            if (!Near(window->rewardsGOList[i]->transform()->position(), slot)) break;
            land.push_back(Since(shownAt_));
        }
        runtime_.Step();
    }
    EXPECT_EQ(slotFrames, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(rise.size(), 3u);
    // The three slots take a frame each before the first icon rises, which gives 3/60 = 0.05 s.
    EXPECT_NEAR(rise[0], 3 * kFrame, kSlack);
    EXPECT_NEAR(rise[1] - rise[0], 0.3, kSlack);
    EXPECT_NEAR(rise[2] - rise[0], 0.6, kSlack);
    ASSERT_EQ(land.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(land[i] - rise[i], 0.5, kSlack) << i;
    // The slots are laid out side by side.
    EXPECT_LT(window->rewardContainer->GetChild(0)->position().x,
              window->rewardContainer->GetChild(1)->position().x);

    // Index 1 carries 10 * (1 + 1) = 20. Its icon is compared with that of a freshly made list,
    // which relies on the same name giving the same sprite.
    auto* item = window->rewardsGOList[1]->GetComponent<RewardItem>();
    EXPECT_EQ(item->amountText->text(), "20");
    EXPECT_EQ(item->iconImage->sprite, (*RewardScene::Rewards(3))[1].icon);
}

// Icons leave at 0, 0.25 and 0.5 s and fly for 0.5 s, so they vanish at 0.5, 0.75 and 1.0 s. The
// slots go at 3 * 0.25 = 0.75 s, and the window closes 0.5 s after that.
TEST_F(RewardWindowTest, AClaimFliesTheIconsOffAQuarterSecondApartThenClosesTheWindow) {
    RewardWindow* window = scene_->window;
    Show(RewardScene::Rewards(3));
    StepUntilReady();
    // The handles are copied before the claim so that they can be followed independently of the
    // window's own list; a handle turns false once its object is destroyed.
    std::vector<engine::Handle<engine::GameObject>> icons = window->rewardsGOList;
    ASSERT_TRUE(scene_->client->OnClaimButtonClicked());
    const double claimedAt = Time::timeAsDouble();

    // A negative value means not seen yet, so only the first frame of each event is recorded.
    std::vector<double> vanished(3, -1);
    double slotsGone = -1, hidden = -1;
    for (int frame = 0; frame < 100 && hidden < 0; ++frame) {
        runtime_.Step();
        for (int i = 0; i < 3; ++i)
            if (!icons[i] && vanished[i] < 0) vanished[i] = Since(claimedAt);
        if (scene_->slotCount() == 0 && slotsGone < 0) slotsGone = Since(claimedAt);
        if (!scene_->windowObject()->activeSelf()) hidden = Since(claimedAt);
    }
    EXPECT_NEAR(vanished[0], 0.5, kSlack);
    EXPECT_NEAR(vanished[1], 0.75, kSlack);
    EXPECT_NEAR(vanished[2], 1.0, kSlack);
    EXPECT_NEAR(slotsGone, 0.75, kSlack);
    EXPECT_NEAR(hidden, 1.25, kSlack);
}

TEST_F(RewardWindowTest, TheIconFliesTowardsItsTargetInTheWindowsSpace) {
    RewardWindow* window = scene_->window;
    Show(RewardScene::Rewards(1));
    StepUntilReady();
    engine::Transform* icon = window->rewardsGOList[0]->transform();
    // The same position that RewardScene::Rewards gives to each of its rewards.
    const Vec3 target = WindowToWorld(window->worldSpace.get(), {2, 2, 0});
    const Vec3 before = icon->position();
    ASSERT_TRUE(scene_->client->OnClaimButtonClicked());
    // Fifteen frames are 0.25 s, half of the 0.5 s flight.
    for (int frame = 0; frame < 15; ++frame) runtime_.Step();
    // Half way: on the straight line, lifted by the arc's full height of 2 window units.
    const Vec3 lifted = WindowToWorld(window->worldSpace.get(), {0, 2, 0}) -
                        WindowToWorld(window->worldSpace.get(), {0, 0, 0});
    // Subtracting two converted points cancels the window's own position and leaves the lift as a
    // pure offset, which can be added to the midpoint.
    const Vec3 middle = Vec3::Lerp(before, target, 0.5f) + lifted;
    EXPECT_NEAR(icon->position().x, middle.x, 2);
    EXPECT_NEAR(icon->position().y, middle.y, 2);
}

// The shows follow each other without a claim, so each one must also switch off the title the
// previous show left on.
TEST_F(RewardWindowTest, TheUpdateKeySelectsTheUpdateTitleAndAnyOtherTheStandardOne) {
    for (const char* key : {"_ttlWinRewardUpdate", "", "_ttlWinReward", "_other"}) {
        Show(RewardScene::Rewards(1), key);
        const bool update = std::string(key) == "_ttlWinRewardUpdate";
        EXPECT_EQ(scene_->updateTitle(), update) << key;
        EXPECT_EQ(scene_->standardTitle(), !update) << key;
    }
}

// With nothing to launch, only the final wait of the claim remains: 0 * 0.25 + 0.5 s.
TEST_F(RewardWindowTest, AnEmptyListShowsTheWindowAndItsClaimOnlyWaitsHalfASecond) {
    Show(RewardScene::Rewards(0));
    StepUntilReady();
    EXPECT_TRUE(scene_->windowObject()->activeSelf());
    EXPECT_TRUE(scene_->window->rewardsGOList.empty());
    ASSERT_TRUE(scene_->client->OnClaimButtonClicked());
    const double claimedAt = Time::timeAsDouble();
    while (scene_->windowObject()->activeSelf() && Since(claimedAt) < 2) runtime_.Step();
    // The loop above also ends after 2 s, so this check fails if the window never closed.
    EXPECT_NEAR(Since(claimedAt), 0.5, kSlack);
}

TEST_F(RewardWindowTest, ASecondShowRemovesWhatTheFirstStillShowed) {
    RewardWindow* window = scene_->window;
    Show(RewardScene::Rewards(3));
    // Half a second in, the icons of 0.05 and 0.35 s are up and the third, due at 0.65 s, is still
    // to come.
    for (int frame = 0; frame < 30; ++frame) runtime_.Step();
    std::vector<engine::Handle<engine::GameObject>> old = window->rewardsGOList;
    ASSERT_EQ(old.size(), 2u);

    // The interrupted show still had an icon to raise. Exactly one slot and one icon afterwards
    // prove that its sequence was stopped as well as its objects removed.
    Show(RewardScene::Rewards(1));
    StepUntilReady();
    for (auto& icon : old) EXPECT_FALSE(icon);
    EXPECT_EQ(scene_->slotCount(), 1);
    ASSERT_EQ(window->rewardsGOList.size(), 1u);
    EXPECT_TRUE(Near(window->rewardsGOList[0]->transform()->position(),
                     window->rewardContainer->GetChild(0)->position()));
    // A show during a claim stops the claim: the new window stays up.
    ASSERT_TRUE(scene_->client->OnClaimButtonClicked());
    runtime_.Step();
    Show(RewardScene::Rewards(2));
    // Two seconds exceed the 0.75 s that the claim of one icon takes, so a claim still running
    // would have hidden the window by now.
    for (int frame = 0; frame < 120; ++frame) runtime_.Step();
    EXPECT_TRUE(scene_->windowObject()->activeSelf());
    EXPECT_EQ(window->rewardsGOList.size(), 2u);
}

TEST_F(RewardWindowTest, TheClaimTakesNoPressBeforeTheIconsHaveLandedNorASecondOne) {
    RewardWindow* window = scene_->window;
    Show(RewardScene::Rewards(2));
    // These frames cover a third of a second, while the second icon lands only at about 0.05 + 0.3
    // + 0.5 = 0.85 s.
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_FALSE(scene_->client->OnClaimButtonClicked());
        runtime_.Step();
    }
    StepUntilReady();
    EXPECT_TRUE(scene_->client->OnClaimButtonClicked());
    runtime_.Step();
    EXPECT_FALSE(scene_->client->OnClaimButtonClicked());
    // Two icons need 2 * 0.25 + 0.5 = 1 s to leave, and 100 frames are about 1.67 s.
    for (int frame = 0; frame < 100; ++frame) runtime_.Step();
    EXPECT_FALSE(scene_->windowObject()->activeSelf());
    EXPECT_FALSE(window->readyToClaim());
}

// A missing picture must not cost the player the rest of the reward: the image is disabled, but
// the amount is still shown.
TEST_F(RewardWindowTest, AMissingIconShowsAnEmptyImageWithAnError) {
    engine::LogCapture log;
    auto rewards = RewardScene::Rewards(1);
    (*rewards)[0].icon = nullptr;
    Show(rewards);
    StepUntilReady();
    auto* item = scene_->window->rewardsGOList[0]->GetComponent<RewardItem>();
    EXPECT_FALSE(item->iconImage->enabled());
    EXPECT_EQ(item->amountText->text(), "10");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no icon for the reward"));
}

TEST_F(RewardWindowTest, TheTestGeneratorShowsItsRewardsOnceAndLeavesMissingPicturesEmpty) {
    RewardsManager_Client* controller = scene_->client;
    // Two pictures for the four generated rewards, so the last two have to come out without an
    // icon.
    controller->iconsList = {(*RewardScene::Rewards(1))[0].icon,
                             (*RewardScene::Rewards(2))[1].icon};
    // The flag works as a button: the next frame reads it, shows the rewards and clears it, so
    // they are not shown again every frame.
    controller->tmp_openRewardWindow = true;
    runtime_.Step();
    EXPECT_FALSE(controller->tmp_openRewardWindow);
    const RewardList shown = scene_->window->rewardsToShow;
    ASSERT_EQ(shown->size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const RewardData& reward = (*shown)[i];
        EXPECT_EQ(reward.icon != nullptr, i < 2) << i;
        EXPECT_EQ(reward.id, 1);
        EXPECT_EQ(reward.type, "Type1");
        EXPECT_EQ(reward.amount, 5);
        EXPECT_GE(reward.targetPosition.x, -3);
        EXPECT_LE(reward.targetPosition.y, 2);
    }
}

// The window object here has no RewardWindow component. The first step reports that and hides the
// object, and a later show must leave it hidden instead of opening an empty window.
TEST(RewardManager, AWindowWithoutADisplayIsReportedAndNothingIsShown) {
    engine::Runtime runtime;
    engine::LogCapture log;
    engine::GameObject* windowObject = engine::CreateObject("RewardWindow");
    auto* manager = engine::CreateObject("Rewards")->AddComponent<RewardManager>();
    manager->rewardWindowUI_GO = windowObject;
    runtime.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "2 RewardWindow object doesn't have"));
    EXPECT_FALSE(windowObject->activeSelf());
    manager->ShowRewards(RewardScene::Rewards(1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "1 NOT ERROR RewardWindow object"));
    EXPECT_FALSE(windowObject->activeSelf());
}
