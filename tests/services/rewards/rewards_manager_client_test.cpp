// The reward client: energy, gem and coin rewards through the reward window, the claim of an
// energy reward handed back to the energy module, and its registration with the module.
#include "services/rewards/rewards_manager_client.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/scenes/scene_registry.h"
#include "content/templates/icons_manager.h"
#include "core/feedback/icons_items_manager.h"
#include "core/profile/player_profile.h"
#include "services/dialogue/dialogue_manager.h"
#include "services/energy/energy_world.h"
#include "services/rewards/reward_world.h"

using namespace lastwall;
using lastwall::testing::EnergyWorld;
using lastwall::testing::RewardScene;

namespace {
// Joins the energy module and the reward scene in one runtime, starting with no energy to spend,
// and records every level start the module announces.
class RewardClient : public ::testing::Test {
protected:
    // The world member exists before this body runs, so the icons can be instantiated into its
    // runtime. The profile record and the icons come first because the module and the client use
    // them.
    RewardClient() {
        PlayerProfile::gameData = std::make_unique<PlrProfData>();
        engine::Instantiate(content::IconsItemsManagerTemplate());
        EnergyWorld::StoreClosedGame(0, 0);
        module_ = world_.Start();
        scene_ = std::make_unique<RewardScene>(world_.runtime());
        // These frames let the client start and register with the module before a test asks for a
        // reward.
        Frames(3);
        EnergyManager::OnStartLevelAndSpendEnergy.Add(
            [this](WAIT_ACTION_AFTER start) { starts_.push_back(start); }, this);
    }
    // The event and the profile record are static and outlive the fixture. The listener captures
    // this, so leaving it registered would call into a destroyed object in a later test.
    ~RewardClient() override {
        EnergyManager::OnStartLevelAndSpendEnergy.RemoveOwner(this);
        PlayerProfile::gameData.reset();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world_.runtime().Step();
    }
    void StepUntilReady() {
        for (int frame = 0; frame < 200 && !scene_->window->readyToClaim(); ++frame) Frames(1);
        ASSERT_TRUE(scene_->window->readyToClaim());
    }
    // The reference points into the client's current list, so it has to be fetched again after
    // another reward is shown. The size check cannot be an ASSERT because the function returns a
    // value.
    const RewardData& OnlyReward() const {
        EXPECT_EQ(scene_->client->RewardDataList->size(), 1u);
        return scene_->client->RewardDataList->front();
    }

    EnergyWorld world_;
    EnergyManager* module_ = nullptr;
    std::unique_ptr<RewardScene> scene_;
    std::vector<WAIT_ACTION_AFTER> starts_;
};
}  // namespace

// The refused spend leaves the level start waiting, the refill shows the reward, and the claim is
// what finally starts the level.
TEST_F(RewardClient, AnEnergyRewardShowsItsIconAndItsClaimStartsTheWaitingLevelOnce) {
    RewardsManager_Client* client = scene_->client;
    EXPECT_EQ(module_->rewardManagerClient(), client);
    EXPECT_FALSE(module_->UseEnergy(1, WAIT_ACTION_AFTER::STARTLEVEL));
    module_->RefillEnergyIfNeeded(1, true);

    EXPECT_TRUE(scene_->windowObject()->activeSelf());
    EXPECT_TRUE(scene_->standardTitle());
    EXPECT_TRUE(client->isGiveEnergy);
    const RewardData& reward = OnlyReward();
    EXPECT_EQ(reward.type, "ENERGY");
    EXPECT_EQ(reward.id, 2);
    EXPECT_EQ(reward.amount, 1);
    EXPECT_EQ(reward.targetPosition, (engine::Vec3{0, -2, 0}));
    EXPECT_EQ(reward.icon, IconsItemsManager::Instance->iconsCurrencyList.at(2));
    // The energy is already credited while the icon is rising; the claim adds none and only
    // releases the waiting action.
    EXPECT_EQ(module_->energyCountPublic(), 1);

    // Too early: the icon is still rising.
    client->Button_ClaimButtonClicked();
    // A press that the window refuses must keep the flag, or the real claim later would not start
    // the level.
    EXPECT_TRUE(client->isGiveEnergy);
    StepUntilReady();
    client->Button_ClaimButtonClicked();
    // The second press falls in the same frame as the first, and only one start may be recorded.
    client->Button_ClaimButtonClicked();
    Frames(2);
    EXPECT_EQ(starts_, (std::vector{WAIT_ACTION_AFTER::STARTLEVEL}));
    EXPECT_FALSE(client->isGiveEnergy);
    EXPECT_FALSE(module_->isWindowMode);
}

TEST_F(RewardClient, GemsAreCreditedAtOnceUnderTheUpdateTitleAndTheirClaimLeavesTheEnergyAlone) {
    RewardsManager_Client* client = scene_->client;
    PlayerProfile::gameData->Gems = 10;
    // With the energy window open, a gem claim wrongly treated as an energy claim could show
    // itself in the module's state or in a level start.
    module_->But_OpenWinBuyEnergy();
    client->SetGemsReward(5, "_ttlWinRewardUpdate");
    // The 5 gems are added to the 10 before any claim, so closing the game while the window is up
    // does not lose them.
    EXPECT_EQ(PlayerProfile::SavedGems(), 15);
    EXPECT_TRUE(scene_->updateTitle());
    EXPECT_FALSE(scene_->standardTitle());
    const RewardData& reward = OnlyReward();
    EXPECT_EQ(reward.type, "CURRENCY_GEM");
    EXPECT_EQ(reward.id, 1);
    EXPECT_EQ(reward.targetPosition, (engine::Vec3{2, 2, 0}));
    EXPECT_FALSE(client->isGiveEnergy);

    StepUntilReady();
    client->Button_ClaimButtonClicked();
    module_->ShowWindow(false);
    // Gives the energy window time to close before its state is read.
    Frames(40);
    EXPECT_FALSE(module_->_winBuyEnergy->activeSelf());
    EXPECT_TRUE(starts_.empty());
}

// Opening the buy window and claiming an energy reward each let a running tutorial go on a line.
TEST_F(RewardClient, TheWindowAndAnEnergyClaimMoveARunningTutorialOn) {
    engine::LogCapture log;
    // No dialogue object exists yet, so opening the window must only log a warning.
    module_->But_OpenWinBuyEnergy();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no DialogueManager"));

    auto* player = engine::CreateObject("Dialogue")->AddComponent<DialogueManager>();
    // Three lines leave room for the two expected advances, from 0 to 1 and then to 2.
    player->dialogueLines.resize(3);
    player->currentLineIndex = 0;
    // This value counts as a running tutorial, whereas the -100 set further down counts as none.
    PlayerProfile::gameData->CurrentTutorial = 4;
    module_->But_OpenWinBuyEnergy();
    EXPECT_EQ(player->currentLineIndex, 1);
    module_->RefillEnergyIfNeeded(1, true);
    StepUntilReady();
    scene_->client->Button_ClaimButtonClicked();
    EXPECT_EQ(player->currentLineIndex, 2);
    // A gem claim, or no tutorial running, leaves the dialogue alone.
    scene_->client->SetGemsReward(5, "");
    StepUntilReady();
    scene_->client->Button_ClaimButtonClicked();
    // The same call advanced the dialogue earlier, so an unchanged index shows that the tutorial
    // state decides.
    PlayerProfile::gameData->CurrentTutorial = -100;
    module_->But_OpenWinBuyEnergy();
    EXPECT_EQ(player->currentLineIndex, 2);
}

// The balance goes from 100 to 350 without a claim, and the empty key selects the standard title.
TEST_F(RewardClient, CoinsAreCreditedAtOnce) {
    PlayerProfile::gameData->Coins = 100;
    scene_->client->SetCoinsReward(250, "");
    EXPECT_EQ(PlayerProfile::SavedCoins(), 350);
    EXPECT_EQ(OnlyReward().type, "CURRENCY_COINS");
    EXPECT_EQ(OnlyReward().id, 0);
    EXPECT_TRUE(scene_->standardTitle());
}

// The energy module survives scene loads while each visit builds a new client, so the module must
// drop the old client and point to the newest.
TEST(RewardClientRegistration, EachHomeVisitRegistersItsClientWithTheOneEnergyModule) {
    EnergyWorld world;
    // The home scene is loaded without the start scene, so the record the profile would load is
    // made here.
    PlayerProfile::gameData = std::make_unique<PlrProfData>();
    lastwall::content::RegisterScenes();
    world.runtime().LoadSceneNow("Menu");
    world.runtime().RunFrames(3);
    EnergyManager* module = EnergyManager::Instance();
    RewardsManager_Client* first = RewardsManager_Client::Instance.get();
    ASSERT_NE(module, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(module->rewardManagerClient(), first);
    // A handle can be tested after its object is destroyed, which the raw pointer above does not
    // allow.
    engine::Handle<RewardsManager_Client> firstVisit(first);

    for (int visit = 0; visit < 2; ++visit) {
        engine::SceneManager::LoadScene("Menu");
        world.runtime().RunFrames(3);
    }
    RewardsManager_Client* latest = RewardsManager_Client::Instance.get();
    ASSERT_NE(latest, nullptr);
    EXPECT_FALSE(firstVisit);
    // The same module object, and the single one found below, show that repeated visits neither
    // replace nor duplicate it.
    EXPECT_EQ(EnergyManager::Instance(), module);
    EXPECT_EQ(engine::FindObjectsOfType<EnergyManager>().size(), 1u);
    EXPECT_EQ(module->rewardManagerClient(), latest);
    // A full round of spending and refilling proves that the reward reaches the latest client's
    // window, beyond the pointer merely being equal.
    module->RefillEnergyIfNeeded(0, true);
    module->UseEnergy(2, WAIT_ACTION_AFTER::NONE);
    module->RefillEnergyIfNeeded(1, true);
    EXPECT_TRUE(latest->isGiveEnergy);
    EXPECT_TRUE(latest->rewardWindowUI_GO->activeSelf());
    // The record is static and this test has no fixture to clear it for the next one.
    PlayerProfile::gameData.reset();
}
