// The energy module in the home scene, in runs of the real scenes: the points regenerated while
// the game was closed, the buy window opened from the energy bar, and its advertisement button.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/scenes/scene_registry.h"
#include "engine/engine.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/time/local_clock.h"
#include "services/energy/energy_manager.h"
#include "services/rewards/reward_item.h"
#include "support/game_run.h"
#include "support/saved_game.h"
#include "support/temp_dir.h"

using namespace engine;
using lastwall::EnergyManager;
using platform::LocalClock;

namespace {
// The save and preferences of a returning player's game closed `minutesAgo` minutes ago with
// `count` points.
void WriteClosedGame(const std::filesystem::path& folder, int count, int minutesAgo) {
    lastwall::testing::WriteSavedGame(folder, lastwall::testing::ReturningPlayer(5));
    const auto closed = LocalClock::Now() - std::chrono::minutes(minutesAgo);
    nlohmann::json prefs = {{"EnergyCount", {{"int", count}}},
                            {"isStopTimer", {{"int", 0}}},
                            {"savedDate", {{"string", platform::FormatGeneralDateTime(closed)}}}};
    std::ofstream(folder / "prefs.json") << prefs.dump();
}

nlohmann::json ReadPrefs(const std::filesystem::path& folder) {
    std::ifstream in(folder / "prefs.json");
    return nlohmann::json::parse(in);
}

std::string TextOf(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go && go->GetComponent<Text>() ? go->GetComponent<Text>()->text() : "<none>";
}

bool Shown(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go && go->activeInHierarchy();
}

Vec2 CentreOf(GameObject* go) {
    auto corners = go->GetComponent<RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}
}  // namespace

TEST(EnergyHome, TheTimeClosedIsCreditedAndQuitStoresTheRunningTimer) {
    lastwall::testing::GameRun run;
    WriteClosedGame(run.folder / "data", 2, 28);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(run.Start("", "--headless", 600), 0) << run.Output();
    const double runSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_NE(run.Output().find("2 points credited, energy 4/5"), std::string::npos)
        << run.Output();

    const nlohmann::json prefs = ReadPrefs(run.folder / "data");
    EXPECT_EQ(prefs["EnergyCount"]["int"], 4);
    auto saved = platform::ParseGeneralDateTime(prefs["savedDate"]["string"].get<std::string>());
    ASSERT_TRUE(saved);
    // Quit stores now minus the running timer: 8 minutes plus the 10 s played, plus the real
    // time the run took to start and end on a busy machine.
    const double before = LocalClock::ElapsedSeconds(*saved, LocalClock::Now());
    EXPECT_GE(before, 489);
    EXPECT_LE(before, 490 + runSeconds + 2);
}

// From 3 levels passed (the developer key), the buy window's "+1" button shows a rewarded
// advertisement whose reward adds one point through the reward window.
TEST(EnergyHome, TheBuyWindowsAdvertisementAddsOnePoint) {
    lastwall::testing::GameRun run;
    const auto data = run.folder / "data";
    WriteClosedGame(data, 2, 0);
    std::ofstream(data / "services.json")
        << R"({"network":"online","ads":{"fill":"always","showSeconds":3}})";
    std::ofstream(run.folder / "in.txt")
        << "300 key LeftControl A\n"
           "400 click /EnergyManager/EnergyBar/_addEnergyButton\n"
           "460 click /EnergyManager/_winBuyEnergy/Panel/AdButton\n";
    ASSERT_EQ(run.Start("", "--headless --input " + (run.folder / "in.txt").string(), 900), 0)
        << run.Output();

    EXPECT_EQ(ReadPrefs(data)["EnergyCount"]["int"], 3);
    std::ifstream events(data / "analytics.jsonl");
    int granted = 0;
    for (std::string line; std::getline(events, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event["event"] != "qn7_ShowRewardedAd_AddEnergy") continue;
        ++granted;
        EXPECT_EQ(event["parameters"]["qn_CountRewardAd_AddEnergy"], "1");
        EXPECT_EQ(event["parameters"]["qn_RewardAd_CoinsRewarded"], "150");
    }
    EXPECT_EQ(granted, 1) << run.Output();
    std::ifstream save(data / "gameData.json");
    std::string record;
    std::getline(save, record);
    EXPECT_EQ(nlohmann::json::parse(record)["CountRewardAd_AddEnergy"], 1);
}

namespace {
// The real game from its first scene to the home scene, drawn headless.
class HomeRun : public ::testing::Test {
protected:
    void SetUp() override {
        WriteClosedGame(data_.path(), 2, 28);
        runtime_ = std::make_unique<Runtime>(RuntimeOptions{.dataDir = data_.str()});
        auto front = std::make_unique<HeadlessFrontEnd>();
        frontEnd_ = front.get();
        runtime_->SetFrontEnd(std::move(front));
        lastwall::content::RegisterScenes();
        runtime_->LoadSceneNow("Start");
        ASSERT_TRUE(
            runtime_->RunUntil([] { return SceneManager::GetActiveScene().name == "Menu"; }, 10));
        runtime_->RunFrames(5);
    }

    lastwall::testing::TempDir data_;
    std::unique_ptr<Runtime> runtime_;
    HeadlessFrontEnd* frontEnd_ = nullptr;
};
}  // namespace

TEST_F(HomeRun, TheAddButtonOpensTheBuyWindowOverTheHomeScreen) {
    Runtime& runtime = *runtime_;
    HeadlessFrontEnd* frontEnd = frontEnd_;
    const lastwall::testing::TempDir& data = data_;

    GameObject* add = GameObject::Find("/EnergyManager/EnergyBar/_addEnergyButton");
    ASSERT_NE(add, nullptr);
    const int clickFrame = Time::frameCount() + 2;
    frontEnd->timeline().Click(clickFrame, CentreOf(add));
    const auto shot = data / "energy.png";
    frontEnd->SetScreenshot(shot.string(), clickFrame + 60);
    runtime.RunFrames(62);

    EXPECT_TRUE(EnergyManager::Instance()->isWindowMode);
    EXPECT_TRUE(Shown("/EnergyManager/_winBuyEnergy"));
    EXPECT_EQ(TextOf("/EnergyManager/_winBuyEnergy/Panel/_energyCountText"), "4/5");
    const std::string left = TextOf("/EnergyManager/_winBuyEnergy/Panel/_panelTimer2/_energyText2");
    EXPECT_EQ(left.substr(0, 3), "01:") << left;
    EXPECT_TRUE(Shown("/EnergyManager/_winBuyEnergy/Panel/_textEnergyBubble1"));
    EXPECT_FALSE(Shown("/EnergyManager/_winBuyEnergy/Panel/_textEnergyBubble0"));
    EXPECT_FALSE(Shown("/EnergyManager/_winBuyEnergy/Panel/_textEnergyBubble2"));
    EXPECT_GT(lastwall::testing::DistinctColours(shot), 8);
}

TEST_F(HomeRun, AnEnergyRewardShowsItsWindowWithOneIconAndTheAmount) {
    EnergyManager::Instance()->RefillEnergyIfNeeded(3, true);
    const auto shot = data_ / "reward.png";
    frontEnd_->SetScreenshot(shot.string(), Time::frameCount() + 80);
    runtime_->RunFrames(80);
    EXPECT_TRUE(Shown("/RewardsManager/RewardWindow/Panel/TitleStandard"));
    EXPECT_FALSE(Shown("/RewardsManager/RewardWindow/Panel/TitleUpdate"));
    auto* item = FindObjectOfType<lastwall::RewardItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->amountText->text(), "3");
    EXPECT_NE(item->iconImage->sprite, nullptr);
    EXPECT_GT(lastwall::testing::DistinctColours(shot), 8);
}

// The gems leave the save file in the frame the energy bought with them reaches the preference
// file, so a game killed at any moment after the purchase keeps both or neither.
TEST_F(HomeRun, EnergyBoughtForGemsReachesBothFilesInTheFrameOfThePurchase) {
    lastwall::PlayerProfile::SavedGems(20);
    frontEnd_->timeline().Click(
        Time::frameCount() + 2,
        CentreOf(GameObject::Find("/EnergyManager/EnergyBar/_addEnergyButton")));
    runtime_->RunFrames(30);
    ASSERT_TRUE(EnergyManager::Instance()->isWindowMode);
    GameObject* buy = GameObject::Find(
        "/EnergyManager/_winBuyEnergy/Panel/_PanelEnergyBuy/_ButtonBuyGreen_GemBig");
    ASSERT_NE(buy, nullptr);
    frontEnd_->timeline().Click(Time::frameCount() + 2, CentreOf(buy));
    for (int frame = 0; frame < 30 && lastwall::PlayerProfile::SavedGems() == 20; ++frame)
        runtime_->Step();
    // One point was missing (4 of 5): 3 gems.
    ASSERT_EQ(lastwall::PlayerProfile::SavedGems(), 17);
    EXPECT_EQ(ReadPrefs(data_.path())["EnergyCount"]["int"], 5);
    std::ifstream save(data_.path() / "gameData.json");
    std::string record;
    std::getline(save, record);
    EXPECT_EQ(nlohmann::json::parse(record)["Gems"], 17);
}
