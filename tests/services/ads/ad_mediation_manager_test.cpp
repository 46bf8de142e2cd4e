// The ad-mediation wrapper over the local stand-in.
#include "services/ads/ad_mediation_manager.h"

#include <gtest/gtest.h>

#include "services/ads/ads_world.h"

using namespace lastwall;
using lastwall::testing::AdsWorld;
using platform::AdStandInModes;

namespace {

// The names come in the order in which the record holds them, so a comparison pins the order as
// well as the set. Other parameters, such as the game state, are left out.
std::vector<std::string> Keys(const platform::Json& event) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : event["parameters"].items())
        if (key.starts_with("qn_Count") || key == "qn_AdsAppKey") keys.push_back(key);
    return keys;
}

TEST(AdMediationManager, ChildDirectedKeysFollowTheAgeBeforeInitialisation) {
    AdsWorld ads;
    ads.Start();
    // The first frame initialised with the new-game age, 14.
    EXPECT_EQ(ads.service->metaData().at("is_child_directed"), "false");
    EXPECT_EQ(ads.service->initCount(), 1);
    EXPECT_EQ(ads.service->appKey(), AdMediationManager::appKey);
    // 13 and 14 are the two sides of the limit: up to 13 the player counts as a child. An age of 0
    // falls on the child's side too.
    for (const auto& [age, flag] : {std::pair{13, "true"}, std::pair{14, "false"},
                                    std::pair{0, "true"}, std::pair{60, "false"}}) {
        PlayerProfile::gameData->userAge = static_cast<int16_t>(age);
        // Restarting the initialisation writes the keys again from the current age, so each round
        // of the loop sees its own flag, also when the flag changes back.
        ads.wrapper().ButtonRestartInit();
        for (const char* key : {"is_child_directed", "Yandex_COPPA", "Chartboost_Coppa"})
            EXPECT_EQ(ads.service->metaData().at(key), flag) << key << " at age " << age;
    }
}

TEST(AdMediationManager, ANewKeyReinitialisesOnceWithIt) {
    AdsWorld ads;
    ads.Start();
    // The key is replaced before the restart, which reads it. One initialisation came from the
    // start, so a count of 2 means exactly one more.
    AdMediationManager::appKey = "0123456789";
    ads.wrapper().ButtonRestartInit();
    EXPECT_EQ(ads.service->initCount(), 2);
    EXPECT_EQ(ads.service->appKey(), "0123456789");
}

TEST(AdMediationManager, TheFirstSuccessfulProbeLoadsOneOfEachKind) {
    AdsWorld ads;
    int loaded = 0;
    // The handlers are added before the start, or the loads that follow the first probe could be
    // missed.
    ads.service->reports.rewardedAvailable.Add([&](platform::AdInfo) { ++loaded; });
    ads.service->reports.interstitialReady.Add([&](platform::AdInfo) { ++loaded; });
    ads.Start();
    ads.RunSeconds(0.5);
    EXPECT_TRUE(PlayerProfile::isInternetAvailable);
    // One rewarded and one interstitial advertisement make 2; a repeated load of either kind would
    // raise the count.
    EXPECT_EQ(loaded, 2);
    EXPECT_TRUE(ads.wrapper()._isRewardedAdsLoaded);
    EXPECT_TRUE(ads.service->IsInterstitialReady());
}

TEST(AdMediationManager, ARewardedShowWithAnAdShowsAtOnceAndLoadsTheNext) {
    AdsWorld ads;
    ads.Start();
    ads.RunSeconds(0.5);
    int showNow = 0, notReady = 0;
    AdMediationManager::OnAdShowNow.Add([&] { ++showNow; });
    AdMediationManager::OnAdNotReadyToWatch.Add([&] { ++notReady; });
    ads.wrapper().ShowAd_Rewarded();
    // The go-ahead to show comes within the call itself, before any further frame, and the loaded
    // flag is cleared at the same time. The placeholder and the next advertisement take the frames
    // run below.
    EXPECT_EQ(showNow, 1);
    EXPECT_EQ(notReady, 0);
    EXPECT_FALSE(ads.wrapper()._isRewardedAdsLoaded);
    ads.RunSeconds(0.2);
    EXPECT_NE(ads.service->shownAd(), nullptr);
    EXPECT_TRUE(ads.wrapper()._isRewardedAdsLoaded);  // the next one, loaded while this shows
}

TEST(AdMediationManager, ARewardedShowWithoutAnAdOnlineCountsAFailure) {
    AdsWorld ads;
    // The mode is set before the start so that the very first load already stays without an
    // advertisement.
    platform::LocalAdMediationService::modes.fill = AdStandInModes::Fill::never;
    ads.Start();
    ads.RunSeconds(0.5);
    int notReady = 0;
    AdMediationManager::OnAdNotReadyToWatch.Add([&] { ++notReady; });
    ads.wrapper().ShowAd_Rewarded();
    EXPECT_EQ(notReady, 1);
    // No kind asked for counts as a continue.
    EXPECT_EQ(PlayerProfile::CountRewardAd_Continue(), 1);
    const auto events = ads.Events("qn7_ShowRewardedAd_ContinueError");
    ASSERT_EQ(events.size(), 1u);
    // The rewarded failure carries all five counters and the key, in this order. The offline
    // interstitial's event further down has a shorter list.
    EXPECT_EQ(Keys(events[0]),
              (std::vector<std::string>{"qn_CountRewardAd_Double", "qn_CountRewardAd_AddCoins",
                                        "qn_CountRewardAd_AddEnergy", "qn_CountRewardAd_Continue",
                                        "qn_CountRewardAd_SkipRoomLevel", "qn_AdsAppKey"}));
    // The counter is sent as text and is already raised when the event goes out, so the first
    // failure reports "1" and not "0".
    EXPECT_EQ(events[0]["parameters"]["qn_CountRewardAd_Continue"], "1");
}

TEST(AdMediationManager, ARewardedShowOfflineProbesInsteadOfLoading) {
    AdsWorld ads;
    platform::Network::mode = platform::NetworkMode::offline;
    ads.Start();
    ads.RunSeconds(0.5);
    // Were the connection still up, the show would take the online path and the checks below would
    // test something else.
    ASSERT_FALSE(PlayerProfile::isInternetAvailable);
    int probes = 0;
    // The probe is replaced after the start, so the start's own probe is not counted. The
    // co_return makes the lambda a coroutine, as its Routine result needs, and it ends without
    // changing the connection state.
    PlayerProfile::CheckInternet = [&probes]() -> engine::Routine {
        ++probes;
        co_return;
    };
    int notReady = 0;
    AdMediationManager::OnAdNotReadyToWatch.Add([&] { ++notReady; });
    ads.wrapper().ShowAd_Rewarded();
    EXPECT_EQ(notReady, 1);
    // An offline attempt is no failed advertisement, so the counter stays 0, unlike in the online
    // case.
    EXPECT_EQ(PlayerProfile::CountRewardAd_Continue(), 0);
    EXPECT_EQ(probes, 1);
    ads.RunSeconds(0.5);
    EXPECT_FALSE(ads.service->IsRewardedVideoAvailable());
}

TEST(AdMediationManager, AnUnavailableRewardedAdIsReportedAndLoadedAgain) {
    AdsWorld ads;
    platform::LocalAdMediationService::modes.fill = AdStandInModes::Fill::every;
    // With every second load filled, the first rewarded load fails and the reload after it
    // succeeds, which gives one report of each kind.
    platform::LocalAdMediationService::modes.fillEvery = 2;
    int failed = 0, loaded = 0;
    AdMediationManager::OnAdFailedToLoad.Add([&] { ++failed; });
    AdMediationManager::OnAdLoaded.Add([&] { ++loaded; });
    ads.Start();
    const double asked = engine::Time::realtimeAsDouble();
    ASSERT_TRUE(ads.world.runtime().RunUntil([&] { return failed == 1; }, 3));
    // A failed load answers after a second at least, so the reload at once is paced.
    EXPECT_GE(engine::Time::realtimeAsDouble() - asked, 1.0);
    EXPECT_EQ(loaded, 0);
    ads.RunSeconds(0.3);  // the reload fills
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(ads.wrapper()._isRewardedAdsLoaded);
}

TEST(AdMediationManager, AShownInterstitialRestartsTheClockThriceAndGoesAheadOnce) {
    AdsWorld ads;
    ads.Start();
    ads.RunSeconds(0.5);
    std::vector<std::string> restarts;
    // Handlers added after the wrapper's run after them: each sees whether the clock moved.
    auto watch = [&](const char* report) {
        // The report's name is captured by value because the parameter is gone when the handler
        // runs; the list is captured by reference and outlives the run.
        return [&restarts, report](platform::AdInfo) {
            if (PlayerProfile::lastTimeInterstitionalShow != -1000) restarts.push_back(report);
            // Setting the clock back to -1000 arms the check again, so the next report is recorded
            // only if the wrapper moves the clock once more.
            PlayerProfile::lastTimeInterstitionalShow = -1000;
        };
    };
    ads.service->reports.interstitialOpened.Add(watch("opened"));
    ads.service->reports.interstitialShowSucceeded.Add(watch("succeeded"));
    ads.service->reports.interstitialClosed.Add(watch("closed"));
    PlayerProfile::lastTimeInterstitionalShow = -1000;
    std::vector<GameState> goAheads;
    bool placeholderGone = false;
    AdsManager::OnInterstitialAdSuccess.Add([&](GameState s) {
        goAheads.push_back(s);
        // This is read at the moment of the go-ahead, which must come after the advertisement has
        // closed and not while it still covers the scene.
        placeholderGone = ads.service->shownAd() == nullptr;
    });
    ads.gate().state = GameState::LoadNextRoomLevel;
    ads.wrapper().StartCoroutine(ads.wrapper().ShowAd_Interstitial(GameState::LoadNextRoomLevel));
    ads.RunSeconds(1.5);
    EXPECT_EQ(restarts, (std::vector<std::string>{"opened", "succeeded", "closed"}));
    // Three reports arrive for one show, yet the list must hold a single go-ahead with the state
    // that was asked for.
    EXPECT_EQ(goAheads, std::vector<GameState>{GameState::LoadNextRoomLevel});
    EXPECT_TRUE(placeholderGone);
    const auto shown = ads.Events("qn7_ShowInterstitialAd_InterstitialAd");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["parameters"]["qn_gameStateShowInterstitionalAd"], "LoadNextRoomLevel");
    EXPECT_EQ(shown[0]["parameters"]["qn_AdsAppKey"], AdMediationManager::appKey);
}

TEST(AdMediationManager, AnInterstitialOfflineGoesAheadAfterAFrameWithTheOfflineEvent) {
    AdsWorld ads;
    platform::Network::mode = platform::NetworkMode::offline;
    ads.Start();
    ads.RunSeconds(0.5);
    int goAheads = 0;
    AdsManager::OnInterstitialAdSuccess.Add([&](GameState) { ++goAheads; });
    ads.wrapper().StartCoroutine(ads.wrapper().ShowAd_Interstitial(GameState::ReloadLevel));
    // Starting the coroutine must not give the go-ahead inside the call; it comes in the frames
    // stepped below.
    EXPECT_EQ(goAheads, 0);
    ads.Step();
    ads.Step();
    EXPECT_EQ(goAheads, 1);
    const auto events = ads.Events("qn7_ShowInterstitialAd_ErrorInternetConnection");
    ASSERT_EQ(events.size(), 1u);
    // This event has neither the skip counter nor the application key, which the rewarded failure
    // does send.
    EXPECT_EQ(Keys(events[0]), (std::vector<std::string>{
                                   "qn_CountRewardAd_Double", "qn_CountRewardAd_AddCoins",
                                   "qn_CountRewardAd_AddEnergy", "qn_CountRewardAd_Continue"}));
}

TEST(AdMediationManager, AnInterstitialNotReadyOnlineReportsAndGoesAhead) {
    AdsWorld ads;
    platform::LocalAdMediationService::modes.fill = AdStandInModes::Fill::never;
    ads.Start();
    ads.RunSeconds(0.5);
    int goAheads = 0;
    AdsManager::OnInterstitialAdSuccess.Add([&](GameState) { ++goAheads; });
    ads.wrapper().StartCoroutine(ads.wrapper().ShowAd_Interstitial(GameState::GoToMainMenu));
    ads.RunSeconds(0.1);
    // A missing advertisement must not block the player's way, so the go-ahead still comes, and
    // just once, next to the error event.
    EXPECT_EQ(goAheads, 1);
    const auto events = ads.Events("qn7_ShowInterstitialAd_Error");
    ASSERT_EQ(events.size(), 1u);
    // The event names the state passed to the show, so the failure can be traced to the way out
    // the player took.
    EXPECT_EQ(events[0]["parameters"]["qn_gameStateShowInterstitionalAd"], "GoToMainMenu");
}

}  // namespace
