// The interstitial gate over the wrapper and the local stand-in.
#include "services/ads/ads_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "services/ads/ads_world.h"

using namespace lastwall;
using lastwall::testing::AdsWorld;

namespace {

// One row: the profile, clock and settings in force before a single ShowNormalAd call, then what
// that call must lead to. Rows use designated initializers, which must follow the order of
// declaration, so a new field has to be added to the rows in its own place.
struct GateCase {
    const char* name;
    int levelPass;
    int levelPlaying;
    double secondsSinceLast;  // negative: the clock as the gate's creation set it
    GameState state;
    bool removeAds = false;
    // Becomes showAdGameOverCounter: with 1 each counted request is due for an interstitial, with
    // 0 none is, and -1 acts like 1.
    int every = 1;
    int startShowAdsForFirstLevelLoosers = 0;
    // Expected
    bool goAheadInsideTheCall = false;
    // The gate's count after the request. It stays 0 when the request is turned away by levels,
    // interval or removed ads, and is 1 when the request was counted, even if no interstitial
    // followed.
    int counter = 0;
    bool interstitialShown = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes, so it has to stay in the same namespace as GateCase.
void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state: each row builds its own AdsWorld in the test body, so the service, scene and
// gate are new for each one.
class GateRules : public ::testing::TestWithParam<GateCase> {};

TEST_P(GateRules, GoAheadOnceAndTheInterstitialWhenDue) {
    const GateCase& c = GetParam();
    AdsWorld ads;
    ads.Start();
    ads.RunSeconds(0.5);  // the first probe succeeded and an interstitial has loaded
    // An assertion that stops the row, because without a loaded interstitial the later checks
    // would fail for a reason that has nothing to do with the gate's rules.
    ASSERT_TRUE(ads.service->IsInterstitialReady());
    PlayerProfile::LevelPass(c.levelPass);
    PlayerProfile::levelPlaying = c.levelPlaying;
    // The profile values and remote settings are static, so each row writes its own value even
    // where it equals the default. Otherwise a row could depend on the one that ran before it.
    PlayerProfile::RemoveAds(c.removeAds);
    PlrRemoteSettings::showAdGameOverCounter = c.every;
    PlrRemoteSettings::startShowAdsForFirstLevelLoosers = c.startShowAdsForFirstLevelLoosers;
    // Seconds are turned into a moment on the engine's clock: at time t, 19.9 stores t - 19.9. A
    // negative value skips the write and keeps what the gate set when it was created.
    if (c.secondsSinceLast >= 0)
        PlayerProfile::lastTimeInterstitionalShow =
            static_cast<float>(engine::Time::time() - c.secondsSinceLast);

    std::vector<GameState> goAheads;
    // The handler captures a local by reference. The event is static and outlasts the test, and
    // the destructor of AdsWorld clears it.
    AdsManager::OnInterstitialAdSuccess.Add([&](GameState s) { goAheads.push_back(s); });
    ads.gate().ShowNormalAd(c.state);
    // No frame has run since the call, so a size of 1 means the gate answered before returning,
    // and 0 means it left the answer to later frames.
    EXPECT_EQ(goAheads.size(), c.goAheadInsideTheCall ? 1u : 0u);
    // 90 frames, enough for the 0.5 s placeholder to open and close, so a second go-ahead sent on
    // closing would also be caught.
    ads.RunSeconds(1.5);

    // Exactly one for each row, with or without an interstitial: none would leave the game stuck
    // on its transition and two would run it twice. It stops the test because the next line reads
    // element 0.
    ASSERT_EQ(goAheads.size(), 1u);
    EXPECT_EQ(goAheads[0], c.state);
    EXPECT_EQ(ads.gate().counter_gameOver, c.counter);
    // The analytics event stands as proof of the show, since the placeholder itself has already
    // closed by now.
    EXPECT_EQ(ads.Events("qn7_ShowInterstitialAd_InterstitialAd").size(),
              c.interstitialShown ? 1u : 0u);
}

// The rows work in contrasting pairs. After 9 levels the request goes ahead at once, after 12 it
// can show; 19.9 s is too soon and 20.0 s is enough. EarlyDefeat shows with no level passed and
// only 1 s gone, so that path skips both limits, until a start setting of 1 closes it.
// CounterZeroShowsNone is counted and answered in later frames, yet shows nothing.
INSTANTIATE_TEST_SUITE_P(Interstitials, GateRules,
                         ::testing::Values(GateCase{.name = "FewLevelsPassed",
                                                    .levelPass = 9,
                                                    .levelPlaying = 10,
                                                    .secondsSinceLast = 100,
                                                    .state = GameState::LoadNextLevel,
                                                    .goAheadInsideTheCall = true},
                                           GateCase{.name = "EarlyDefeat",
                                                    .levelPass = 0,
                                                    .levelPlaying = 1,
                                                    .secondsSinceLast = 1,
                                                    .state = GameState::GoToGameOverWin,
                                                    .counter = 1,
                                                    .interstitialShown = true},
                                           GateCase{.name = "EarlyDefeatBelowTheLosersStart",
                                                    .levelPass = 0,
                                                    .levelPlaying = 1,
                                                    .secondsSinceLast = 100,
                                                    .state = GameState::GoToGameOverWin,
                                                    .startShowAdsForFirstLevelLoosers = 1,
                                                    .goAheadInsideTheCall = true},
                                           GateCase{.name = "IntervalNotPassed",
                                                    .levelPass = 12,
                                                    .levelPlaying = 13,
                                                    .secondsSinceLast = 19.9,
                                                    .state = GameState::LoadNextLevel,
                                                    .goAheadInsideTheCall = true},
                                           GateCase{.name = "IntervalPassed",
                                                    .levelPass = 12,
                                                    .levelPlaying = 13,
                                                    .secondsSinceLast = 20.0,
                                                    .state = GameState::LoadNextLevel,
                                                    .counter = 1,
                                                    .interstitialShown = true},
                                           GateCase{.name = "FirstRequestOfTheRun",
                                                    .levelPass = 12,
                                                    .levelPlaying = 13,
                                                    .secondsSinceLast = -1,
                                                    .state = GameState::ReloadLevel,
                                                    .counter = 1,
                                                    .interstitialShown = true},
                                           GateCase{.name = "NoAds",
                                                    .levelPass = 50,
                                                    .levelPlaying = 51,
                                                    .secondsSinceLast = 100,
                                                    .state = GameState::LoadNextLevel,
                                                    .removeAds = true,
                                                    .goAheadInsideTheCall = true},
                                           GateCase{.name = "CounterZeroShowsNone",
                                                    .levelPass = 12,
                                                    .levelPlaying = 13,
                                                    .secondsSinceLast = 100,
                                                    .state = GameState::LoadNextLevel,
                                                    .every = 0,
                                                    .counter = 1},
                                           GateCase{.name = "NegativeCounterCountsAsItsSize",
                                                    .levelPass = 12,
                                                    .levelPlaying = 13,
                                                    .secondsSinceLast = 100,
                                                    .state = GameState::LoadNextLevel,
                                                    .every = -1,
                                                    .counter = 1,
                                                    .interstitialShown = true}),
                         [](const ::testing::TestParamInfo<GateCase>& info) {
                             // GoogleTest builds the test's name from this, so row names must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// Six requests cover two full rounds of a setting of 3, so the test also proves that the count
// carries on correctly after the first interstitial.
TEST(Gate, EveryThirdPassingRequestIsOffered) {
    AdsWorld ads;
    ads.Start();
    ads.RunSeconds(0.5);
    PlayerProfile::LevelPass(12);
    PlayerProfile::levelPlaying = 13;
    PlrRemoteSettings::showAdGameOverCounter = 3;
    int goAheads = 0;
    AdsManager::OnInterstitialAdSuccess.Add([&](GameState) { ++goAheads; });
    std::vector<size_t> shownAfter;
    for (int request = 1; request <= 6; ++request) {
        // The shown interstitial restarts the clock: move it back so the interval passes again.
        PlayerProfile::lastTimeInterstitionalShow = static_cast<float>(engine::Time::time() - 60);
        ads.gate().ShowNormalAd(GameState::LoadNextLevel);
        // 60 frames outlast the 0.5 s placeholder, so the request is finished before the next one;
        // an overlapping request would be merged with it and not counted.
        ads.RunSeconds(1);
        // The log is read from its start each time, so the numbers are running totals and not
        // shows per request.
        shownAfter.push_back(ads.Events("qn7_ShowInterstitialAd_InterstitialAd").size());
    }
    EXPECT_EQ(goAheads, 6);
    // Requests 1 and 2 show nothing, the 3rd makes the total 1, the 4th and 5th leave it there and
    // the 6th makes it 2.
    EXPECT_EQ(shownAfter, (std::vector<size_t>{0, 0, 1, 1, 1, 2}));
}

TEST(Gate, ASecondRequestWhileOneWaitsGivesOneGoAheadWithTheNewerState) {
    AdsWorld ads;
    ads.Start();
    ads.RunSeconds(0.5);
    PlayerProfile::LevelPass(12);
    PlayerProfile::levelPlaying = 13;
    PlayerProfile::lastTimeInterstitionalShow = static_cast<float>(engine::Time::time() - 60);
    std::vector<GameState> goAheads;
    AdsManager::OnInterstitialAdSuccess.Add([&](GameState s) { goAheads.push_back(s); });
    ads.gate().ShowNormalAd(GameState::LoadNextLevel);
    // Sent before any frame runs, while the first request is still waiting. It replaces the state
    // to go to but starts no second wait and adds nothing to the counter.
    ads.gate().ShowNormalAd(GameState::GoToMainMenu);
    ads.RunSeconds(1.5);
    EXPECT_EQ(goAheads, std::vector<GameState>{GameState::GoToMainMenu});
    EXPECT_EQ(ads.gate().counter_gameOver, 1);
    // The gate is free again afterwards.
    ads.gate().ShowNormalAd(GameState::ReloadLevel);
    // The first interstitial restarted the clock, so the third request may be answered without
    // one. Only the go-ahead is checked, which is due either way.
    ads.RunSeconds(1.5);
    EXPECT_EQ(goAheads.size(), 2u);
}

TEST(Gate, ATransitionAskedForWhilePausedStillGoesAhead) {
    AdsWorld ads;
    ads.Start();
    ads.RunSeconds(0.5);
    PlayerProfile::LevelPass(12);
    PlayerProfile::levelPlaying = 13;
    PlayerProfile::lastTimeInterstitionalShow = static_cast<float>(engine::Time::time() - 60);
    int goAheads = 0;
    AdsManager::OnInterstitialAdSuccess.Add([&](GameState) { ++goAheads; });
    // Set after the load and the clock, so that only the request runs paused. RunSeconds counts
    // frames and still advances; a wait measured in scaled time would never end here.
    engine::Time::SetTimeScale(0);
    ads.gate().ShowNormalAd(GameState::GoToMainMenu);
    ads.RunSeconds(1.5);
    EXPECT_EQ(goAheads, 1);
    EXPECT_EQ(ads.Events("qn7_ShowInterstitialAd_InterstitialAd").size(), 1u);
}

TEST(Gate, AnotherNetworkGoesAheadAtOnceWithAWarning) {
    // Declared before the world so that it is destroyed after it and captures what is logged from
    // construction to teardown.
    engine::LogCapture log;
    AdsWorld ads;
    ads.Start();
    ads.RunSeconds(0.5);
    PlayerProfile::LevelPass(12);
    PlayerProfile::levelPlaying = 13;
    // Changed on the gate itself after Start, since the component exists only then. The levels
    // would let an interstitial through, so the network alone is what prevents it.
    ads.gate().adGameOverUnit = AdsManager::AD_NETWORK::OtherNetwork;
    int goAheads = 0;
    AdsManager::OnInterstitialAdSuccess.Add([&](GameState) { ++goAheads; });
    ads.gate().ShowNormalAd(GameState::LoadNextLevel);
    // 12 frames are enough because no interstitial has to open and close first.
    ads.RunSeconds(0.2);
    EXPECT_EQ(goAheads, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "other than Mediation"));
    EXPECT_TRUE(log.Contains("AdsManager::InterstitialAdSuccess state=LoadNextLevel"));
    EXPECT_EQ(ads.service->shownAd(), nullptr);
}

}  // namespace
