// The buy-energy window: opening and closing, its state bubbles, and the level start that waits
// for bought or earned energy.
#include <gtest/gtest.h>

#include <vector>

#include "services/energy/energy_manager.h"
#include "services/energy/energy_world.h"

using namespace lastwall;
using lastwall::testing::EnergyWorld;

namespace {
// The state of the three energy bubbles read together, so one comparison also catches two bubbles
// lit at once or none.
struct Bubbles {
    bool empty, between, full;
    bool operator==(const Bubbles&) const = default;
};

Bubbles BubblesOf(EnergyManager* module) {
    return {module->_textEnergyBubble0->activeSelf(), module->_textEnergyBubble1->activeSelf(),
            module->_textEnergyBubble2->activeSelf()};
}

class BuyWindow : public ::testing::Test {
protected:
    // The count goes into the preferences before the module is built. The module's first frame has
    // run by the time the handlers are added, so the lists record only what happens afterwards.
    EnergyManager* Start(int count) {
        EnergyWorld::StoreClosedGame(count, 0);
        module_ = world_.Start();
        EnergyManager::OnGetFirstEnergy.Add(
            [this](int count, int, int) { bubbleEvents_.push_back(count); }, this);
        EnergyManager::OnStartLevelAndSpendEnergy.Add(
            [this](WAIT_ACTION_AFTER start) { starts_.push_back(start); }, this);
        return module_;
    }
    // The events are static and outlive the fixture, while their handlers capture this. Both must
    // be removed before the fixture's members go.
    ~BuyWindow() override {
        EnergyManager::OnGetFirstEnergy.RemoveOwner(this);
        EnergyManager::OnStartLevelAndSpendEnergy.RemoveOwner(this);
    }
    void Frame() { world_.runtime().Step(); }
    // The claim of an energy reward, as the reward client runs it.
    void Claim() {
        module_->StartCoroutine(module_->CheckAndShowWindow(true));
        Frame();
    }

    EnergyWorld world_;
    EnergyManager* module_ = nullptr;
    std::vector<int> bubbleEvents_;
    std::vector<WAIT_ACTION_AFTER> starts_;
};
}  // namespace

// Five is the maximum here, so there is nothing to buy and the request to open is refused.
TEST_F(BuyWindow, OpeningWithAFullCountLeavesItClosed) {
    Start(5);
    module_->But_OpenWinBuyEnergy();
    Frame();
    EXPECT_FALSE(module_->isWindowMode);
    EXPECT_FALSE(module_->_winBuyEnergy->activeSelf());
}

// The count goes 2, 0, 3, 5, passing through every bubble state. More frames run than there are
// changes, so an event raised per frame would show up as repeated entries.
TEST_F(BuyWindow, TheBubblesFollowTheCountOnceForEachChange) {
    Start(2);
    module_->But_OpenWinBuyEnergy();
    EXPECT_TRUE(module_->_winBuyEnergy->activeSelf());
    EXPECT_TRUE(module_->_panelTimer2->activeSelf());
    Frame();
    Frame();
    EXPECT_EQ(BubblesOf(module_), (Bubbles{false, true, false}));
    EXPECT_EQ(module_->_energyCountText33->text(), "2/5");
    EXPECT_EQ(module_->_energyText2->text(), "09:59");

    module_->UseEnergy(2, WAIT_ACTION_AFTER::NONE);
    Frame();
    EXPECT_EQ(BubblesOf(module_), (Bubbles{true, false, false}));
    module_->RefillEnergyIfNeeded(3, false);
    Frame();
    EXPECT_EQ(BubblesOf(module_), (Bubbles{false, true, false}));
    module_->RefillEnergyIfNeeded(2, false);
    Frame();
    Frame();
    // Full: the window closes with the full bubble up.
    EXPECT_EQ(BubblesOf(module_), (Bubbles{false, false, true}));
    EXPECT_FALSE(module_->isWindowMode);
    EXPECT_FALSE(module_->_winBuyEnergy->activeSelf());
    EXPECT_EQ(bubbleEvents_, (std::vector<int>{2, 0, 3, 5}));
    // Each spend here passes NONE, so filling up closes the window without starting a level.
    EXPECT_TRUE(starts_.empty());

    // Open again below the maximum: the between bubble comes back.
    module_->UseEnergy(1, WAIT_ACTION_AFTER::NONE);
    module_->But_OpenWinBuyEnergy();
    Frame();
    EXPECT_EQ(BubblesOf(module_), (Bubbles{false, true, false}));
    EXPECT_EQ(bubbleEvents_.back(), 4);
}

// Both spends fail at zero energy and leave their action pending. Closing with false drops
// STARTLEVEL unreported, and closing with true reports START_ROOMLEVEL. The single entry in
// starts_ shows that the first action did not linger.
TEST_F(BuyWindow, ClosingReleasesThePendingStartOnlyWhenAsked) {
    Start(0);
    EXPECT_FALSE(module_->UseEnergy(1, WAIT_ACTION_AFTER::STARTLEVEL));
    module_->But_CloseWinBuyEnergy(false);
    EXPECT_EQ(module_->waitActionAfter, WAIT_ACTION_AFTER::NONE);
    EXPECT_FALSE(module_->UseEnergy(1, WAIT_ACTION_AFTER::START_ROOMLEVEL));
    module_->But_CloseWinBuyEnergy(true);
    EXPECT_EQ(starts_, (std::vector{WAIT_ACTION_AFTER::START_ROOMLEVEL}));
    EXPECT_EQ(module_->waitActionAfter, WAIT_ACTION_AFTER::NONE);
    EXPECT_FALSE(module_->isWindowMode);
}

TEST_F(BuyWindow, ClaimingARewardedPointReleasesThePendingStart) {
    Start(0);
    EXPECT_FALSE(module_->UseEnergy(1, WAIT_ACTION_AFTER::STARTLEVEL));
    Frame();
    // One point of five leaves the count below the maximum, so the window stays open until the
    // claim closes it and releases the start.
    module_->RefillEnergyIfNeeded(1, true);
    Frame();
    EXPECT_TRUE(module_->isWindowMode);
    Claim();
    EXPECT_EQ(starts_, (std::vector{WAIT_ACTION_AFTER::STARTLEVEL}));
    EXPECT_FALSE(module_->isWindowMode);
    EXPECT_FALSE(module_->_winBuyEnergy->activeSelf());
}

// Reaching the maximum closes the window but must not count as a claim. The pending action
// survives the close, and the claim then reports it once and resets it to NONE.
TEST_F(BuyWindow, BuyingEverythingMissingKeepsTheStartForTheClaim) {
    Start(0);
    EXPECT_FALSE(module_->UseEnergy(1, WAIT_ACTION_AFTER::STARTLEVEL));
    Frame();
    // Bought for gems: the window closes on the next frame, the start still waits.
    module_->RefillEnergyIfNeeded(5, true);
    Frame();
    EXPECT_FALSE(module_->isWindowMode);
    EXPECT_EQ(module_->waitActionAfter, WAIT_ACTION_AFTER::STARTLEVEL);
    EXPECT_TRUE(starts_.empty());
    Claim();
    EXPECT_EQ(starts_, (std::vector{WAIT_ACTION_AFTER::STARTLEVEL}));
    EXPECT_EQ(module_->waitActionAfter, WAIT_ACTION_AFTER::NONE);
}

TEST_F(BuyWindow, AClaimWithNothingPendingShowsTheWindowAgainHalfASecondLater) {
    Start(2);
    module_->But_OpenWinBuyEnergy();
    // The count becomes 3, still below the maximum, so the window has a reason to return after it
    // is hidden.
    module_->RefillEnergyIfNeeded(1, true);
    module_->ShowWindow(false);
    Claim();
    EXPECT_FALSE(module_->_winBuyEnergy->activeSelf());
    // Claim has already run one frame, so 28 have passed after this loop and 30 after the next
    // two. At 60 frames a second, 30 frames are the half second of the delay.
    for (int frame = 0; frame < 27; ++frame) Frame();
    EXPECT_FALSE(module_->_winBuyEnergy->activeSelf());
    Frame();
    Frame();
    EXPECT_TRUE(module_->_winBuyEnergy->activeSelf());
    EXPECT_TRUE(starts_.empty());
}
