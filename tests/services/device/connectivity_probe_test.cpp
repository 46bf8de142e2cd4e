// The connectivity probes against a local HTTP server.
#include "services/device/connectivity_probe.h"

#include <gtest/gtest.h>

#include "services/ads/ads_world.h"
#include "services/device/internet_checker.h"
#include "support/loopback_server.h"
#include "support/step_until.h"

using namespace lastwall;
using lastwall::testing::AdsWorld;
using lastwall::testing::LoopbackServer;
using lastwall::testing::StepUntil;

namespace {

// The game with its wrapper, probing `url` for real; loads of each kind are counted.
struct ProbedGame {
    // The network settings are static and must be set before ads.Start(), which starts the game
    // that probes. The counters are attached before it too, so no early load is missed. They
    // capture `this`, so the object has to stay where it was built.
    explicit ProbedGame(const std::string& url) {
        platform::Network::mode = platform::NetworkMode::automatic;
        platform::Network::profileProbeUrl = url;
        platform::Network::probeLimits = {5, 0.5};
        ads.service->reports.interstitialReady.Add([this](platform::AdInfo) { ++interstitials; });
        ads.service->reports.rewardedAvailable.Add([this](platform::AdInfo) { ++rewarded; });
        ads.Start();
    }
    // Answers come over a real local connection and take no fixed number of frames, so tests step
    // until a condition holds and assert that it did.
    bool WaitFor(const std::function<bool()>& done) { return StepUntil(ads.world.runtime(), done); }

    // Declared before `ads`, the capture is built first and destroyed last, so it covers the whole
    // life of the game.
    engine::LogCapture log;
    AdsWorld ads;
    int interstitials = 0;
    int rewarded = 0;
};

TEST(ProfileProbe, ASuccessSetsTheFlagAndLoadsOneAdOfEachKind) {
    LoopbackServer server(LoopbackServer::Response("200 OK", ""));
    ProbedGame game(server.Url("/generate_204"));
    ASSERT_TRUE(game.WaitFor([&] { return game.interstitials == 1 && game.rewarded == 1; }));
    EXPECT_TRUE(PlayerProfile::isInternetAvailable);
    EXPECT_TRUE(game.log.Contains("InternetChecker::Internet connection is available."));
    // A second success finds the flag set and loads nothing more.
    PlayerProfile::Instance->CheckInternetConnection();
    // The second request reaching the server proves that the probe ran. The half second after it
    // gives an unwanted load time to show up in the counters.
    ASSERT_TRUE(game.WaitFor([&] { return server.Requests().size() == 2; }));
    game.ads.RunSeconds(0.5);
    EXPECT_EQ(game.interstitials, 1);
    EXPECT_EQ(game.rewarded, 1);
}

TEST(ProfileProbe, ErrorsMeanOfflineWithTheirText) {
    struct Case {
        std::string response;  // empty: a silent server; "closed": nothing listens
        const char* text;
    };
    // "onnect" matches the word with either a capital or a small first letter.
    for (const Case& c : {Case{LoopbackServer::Response("404 Not Found", ""), "HTTP status 404"},
                          Case{"closed", "onnect"}, Case{"", "timed out"}}) {
        // A server is created for the closed case too, but its address is not used. It gets "x"
        // because an empty response would make it a silent server.
        LoopbackServer server(c.response == "closed" ? "x" : c.response);
        ProbedGame game(c.response == "closed" ? LoopbackServer::ClosedUrl() : server.Url("/"));
        // With the flag set to true first, the wait can end only when a failed probe turns it off,
        // not on a false it started with.
        PlayerProfile::isInternetAvailable = true;
        ASSERT_TRUE(game.WaitFor([&] { return !PlayerProfile::isInternetAvailable; })) << c.text;
        EXPECT_TRUE(game.log.Contains("InternetChecker::No internet connection: ")) << c.text;
        EXPECT_TRUE(game.log.Contains(c.text)) << c.text;
        EXPECT_EQ(game.interstitials + game.rewarded, 0);
    }
}

TEST(ProfileProbe, OfflineToOnlineReloadsOnTheNextProbe) {
    LoopbackServer server(LoopbackServer::Response("200 OK", ""));
    ProbedGame game(LoopbackServer::ClosedUrl());
    ASSERT_TRUE(game.WaitFor([&] { return game.log.Contains("No internet connection"); }));
    platform::Network::profileProbeUrl = server.Url("/");
    // The address is swapped after the first failure, yet for 29 seconds the server sees no
    // request: a failed probe is not repeated early, and the new address is used at the next
    // regular turn.
    game.ads.RunSeconds(29);
    EXPECT_FALSE(PlayerProfile::isInternetAvailable);
    EXPECT_TRUE(server.Requests().empty());
    game.ads.RunSeconds(1.5);  // the probe at 30 s
    ASSERT_TRUE(game.WaitFor([&] { return game.interstitials == 1 && game.rewarded == 1; }));
    EXPECT_TRUE(PlayerProfile::isInternetAvailable);
}

TEST(ProfileProbe, WithoutAWrapperTheFlagStillTurnsOn) {
    LoopbackServer server(LoopbackServer::Response("200 OK", ""));
    platform::Network::mode = platform::NetworkMode::automatic;
    platform::Network::profileProbeUrl = server.Url("/");
    lastwall::testing::ProfileWorld world;
    // The probe is hooked up by hand here, after the world is built and before the profile starts.
    // No ad service exists in this test, so a success has nothing to load and must still set the
    // flag.
    PlayerProfile::CheckInternet = ProfileConnectivityProbe;
    world.StartWithProfile();
    ASSERT_TRUE(StepUntil(world.runtime(), [] { return PlayerProfile::isInternetAvailable; }));
}

TEST(InternetChecker, ItsFlagFollowsItsOwnProbeEveryFiveSeconds) {
    LoopbackServer up(LoopbackServer::Response("200 OK", ""));
    platform::Network::mode = platform::NetworkMode::automatic;
    platform::Network::checkerProbeUrl = up.Url("/");
    platform::Network::probeLimits = {5, 0.5};
    engine::Runtime runtime;
    auto* checker = engine::CreateObject("InternetChecker")->AddComponent<InternetChecker>();
    ASSERT_TRUE(StepUntil(runtime, [&] { return checker->IsInternetAvailable(); }));
    // The checker keeps its own flag, and its success leaves the profile's flag untouched.
    EXPECT_FALSE(PlayerProfile::isInternetAvailable);
    platform::Network::checkerProbeUrl = LoopbackServer::ClosedUrl();
    // Five seconds are 300 frames; the five extra ones step past the boundary so that the next
    // probe is sure to have started.
    runtime.RunFrames(5 * 60 + 5);
    ASSERT_TRUE(StepUntil(runtime, [&] { return !checker->IsInternetAvailable(); }));
}

}  // namespace
