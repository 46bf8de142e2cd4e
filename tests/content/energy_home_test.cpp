// The energy module in the home scene, in runs of the real scenes: the points regenerated while
// the game was closed, and the buy window opened from the energy bar.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/scenes/scene_registry.h"
#include "engine/engine.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/time/local_clock.h"
#include "services/energy/energy_manager.h"
#include "support/game_run.h"
#include "support/temp_dir.h"

using namespace engine;
using lastwall::EnergyManager;
using platform::LocalClock;

namespace {
// The preferences of a game closed `minutesAgo` minutes ago with `count` points.
void WriteClosedGame(const std::filesystem::path& folder, int count, int minutesAgo) {
    std::filesystem::create_directories(folder);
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
    ASSERT_EQ(run.Start("", "--headless", 600), 0) << run.Output();
    EXPECT_NE(run.Output().find("2 points credited, energy 4/5"), std::string::npos)
        << run.Output();

    const nlohmann::json prefs = ReadPrefs(run.folder / "data");
    EXPECT_EQ(prefs["EnergyCount"]["int"], 4);
    auto saved = platform::ParseGeneralDateTime(prefs["savedDate"]["string"].get<std::string>());
    ASSERT_TRUE(saved);
    // Quit stores now minus the running timer: 8 minutes plus the 10 s played.
    const double before = LocalClock::ElapsedSeconds(*saved, LocalClock::Now());
    EXPECT_GE(before, 489);
    EXPECT_LE(before, 489 + 30);
}

TEST(EnergyHome, TheAddButtonOpensTheBuyWindowOverTheHomeScreen) {
    lastwall::testing::TempDir data;
    WriteClosedGame(data.path(), 2, 28);
    Runtime runtime({.dataDir = data.str()});
    auto front = std::make_unique<HeadlessFrontEnd>();
    HeadlessFrontEnd* frontEnd = front.get();
    runtime.SetFrontEnd(std::move(front));
    lastwall::content::RegisterScenes();
    runtime.LoadSceneNow("Start");
    ASSERT_TRUE(runtime.RunUntil([] { return SceneManager::GetActiveScene().name == "Menu"; }, 10));
    runtime.RunFrames(5);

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
    std::filesystem::copy_file(shot, "/tmp/energy14.png",
                               std::filesystem::copy_options::overwrite_existing);
}
