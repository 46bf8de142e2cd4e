// The advertisement test scene, driven by scripted clicks on its five buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/scenes/scene_registry.h"
#include "engine/engine.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/ui/text.h"
#include "platform/net/network.h"
#include "platform/services/local_ad_mediation_service.h"
#include "services/ads/ad_mediation_sample.h"
#include "support/build_paths.h"
#include "support/game_run.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

// Screen points (origin bottom left) of the buttons on the 1280x720 screen.
constexpr Vec2 kShowRewarded{640, 583};
constexpr Vec2 kLoadInterstitial{352, 511};
constexpr Vec2 kShowInterstitial{928, 511};
constexpr Vec2 kLoadBanner{352, 439};
constexpr Vec2 kDestroyBanner{928, 439};
constexpr Vec2 kCloseAd{1210, 660};

// The kind shown by the placeholder on screen.
std::string ShownKind(const platform::LocalAdMediationService& service) {
    // There must be an ad on screen: nothing here checks for null, so the tests assert shownAd()
    // before they call this.
    return service.shownAd()->transform()->Find("Kind")->gameObject()->GetComponent<Text>()->text();
}

const std::filesystem::path kShots = lastwall::testing::BinaryDir() + "/test-shots";

TEST(AdsTestScene, TheFiveButtonsDriveTheService) {
    lastwall::testing::TempDir data;
    platform::Network::mode = platform::NetworkMode::online;
    // At 60 frames a second a load takes 12 frames and a full showing 180. The script below is
    // spaced by these numbers, so changing them means moving its clicks.
    platform::LocalAdMediationService::modes = {.loadSeconds = 0.2, .showSeconds = 3};
    auto service = std::make_shared<platform::LocalAdMediationService>();
    platform::AdMediationService::Install(service);
    std::filesystem::create_directories(kShots);
    Runtime runtime({.dataDir = data.str()});
    auto front = std::make_unique<HeadlessFrontEnd>();
    // The runtime takes ownership of the front end in the next line; this plain pointer stays
    // usable as long as the runtime lives.
    HeadlessFrontEnd* frontEnd = front.get();
    runtime.SetFrontEnd(std::move(front));
    lastwall::content::RegisterScenes();
    // The way a developer comes here: the game starts, then the test scene is loaded.
    runtime.LoadSceneNow("Start");
    ASSERT_TRUE(runtime.RunUntil([] { return SceneManager::GetActiveScene().name == "Menu"; }, 10));
    SceneManager::LoadScene("AdsTest");
    // The load asked for above takes effect in this step, so the scene name is checked after it.
    runtime.Step();
    ASSERT_EQ(SceneManager::GetActiveScene().name, "AdsTest");
    LogCapture log;
    // The number of frames spent getting to the menu is not fixed, so clicks, screenshots and runs
    // are counted from here.
    const int f = Time::frameCount();
    frontEnd->timeline()
        .Click(f + 10, kLoadInterstitial)
        .Click(f + 20, kShowRewarded)
        .Click(f + 35, kShowInterstitial)  // under the placeholder: taken by it
        .Click(f + 40, kCloseAd)
        .Click(f + 50, kShowInterstitial)
        .Click(f + 280, kLoadBanner)
        .Click(f + 340, kDestroyBanner);

    frontEnd->SetScreenshot((kShots / "ads_test_panel.png").string(), f + 5);
    runtime.RunFrames(5);
    EXPECT_EQ(service->appKey(), lastwall::AdMediationSample::kAppKey);
    EXPECT_GE(lastwall::testing::DistinctColours(kShots / "ads_test_panel.png"), 3);

    frontEnd->SetScreenshot((kShots / "ads_test_rewarded.png").string(), f + 30);
    runtime.RunFrames(25);
    ASSERT_NE(service->shownAd(), nullptr);
    EXPECT_EQ(ShownKind(*service), "Rewarded video");
    // Now at f + 38, after the click at f + 35. Had that click reached the button below, the
    // interstitial would be on show and no longer waiting as ready.
    runtime.RunFrames(8);
    EXPECT_TRUE(service->IsInterstitialReady()) << "a tap went through the placeholder";
    runtime.RunFrames(15);
    ASSERT_NE(service->shownAd(), nullptr);
    EXPECT_EQ(ShownKind(*service), "Interstitial");
    // The close click at f + 40 came 20 frames after the rewarded video was asked for, far short
    // of its 180, so the closed event is logged without the rewarded one.
    EXPECT_TRUE(log.Contains("AdMediationSample::RewardedVideoOnAdClosedEvent"));
    EXPECT_FALSE(log.Contains("AdMediationSample::RewardedVideoOnAdRewardedEvent"));
    // The sample gives no go-ahead and leaves the interstitial clock alone.
    EXPECT_FALSE(log.Contains("AdsManager::InterstitialAdSuccess"));

    // This runs to f + 313. No click closes the interstitial opened at f + 50; its 180 frames are
    // over by about f + 230, which leaves the panel free for the banner click at f + 280. The last
    // run ends at f + 353, after the destroy click at f + 340.
    runtime.RunFrames(260);
    EXPECT_NE(GameObject::Find("PlaceholderBanner"), nullptr);
    runtime.RunFrames(40);
    EXPECT_EQ(GameObject::Find("PlaceholderBanner"), nullptr);
}

TEST(AdsTestScene, OpenedStraightAwayItReportsWithItsOwnProfile) {
    lastwall::testing::TempDir data;
    platform::Network::mode = platform::NetworkMode::offline;
    platform::AdMediationService::Install(std::make_shared<platform::LocalAdMediationService>());
    Runtime runtime({.dataDir = data.str()});
    InputTimeline taps;
    // Frame 10 is absolute here, since the scene is loaded directly and there is no menu to wait
    // for.
    taps.Click(10, kShowInterstitial);
    runtime.SetFrontEnd(std::make_unique<HeadlessFrontEnd>(taps));
    lastwall::content::RegisterScenes();
    runtime.LoadSceneNow("AdsTest");
    runtime.RunFrames(20);
    // Read while the runtime is still alive, so the event must already be on disk. A file that is
    // absent gives an empty text and a failed search, not a crash.
    std::ifstream events(data / "analytics.jsonl");
    std::string text((std::istreambuf_iterator<char>(events)), {});
    EXPECT_NE(text.find("qn7_InternetConnection_Error"), std::string::npos) << text;
}

}  // namespace
