#include "platform/services/local_ad_mediation_service.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_scene.h"

namespace {

using platform::AdInfo;
using platform::AdStandInModes;
using platform::LocalAdMediationService;

// A headless scene with an event system and a fresh stand-in whose reports are written down.
struct StandIn {
    // Builds the scene first, then sets the shared modes, then creates the service, so the service
    // starts with the modes of this test. The listeners hold the address of this object, so it
    // must stay where it was built.
    explicit StandIn(AdStandInModes modes, engine::InputTimeline timeline = {})
        : scene(std::move(timeline)) {
        LocalAdMediationService::modes = modes;
        service = std::make_shared<LocalAdMediationService>();
        auto& r = service->reports;
        r.initializationCompleted.Add([this] { Note("initialised"); });
        r.rewardedAvailable.Add([this](AdInfo) { Note("rewarded available"); });
        r.rewardedUnavailable.Add([this] { Note("rewarded unavailable"); });
        r.rewardedOpened.Add([this](AdInfo) { Note("rewarded opened"); });
        r.rewardedShowFailed.Add([this](platform::AdError, AdInfo) { Note("rewarded failed"); });
        r.rewardedRewarded.Add([this](std::string, AdInfo) { Note("rewarded"); });
        r.rewardedClosed.Add([this](AdInfo) { Note("rewarded closed"); });
        r.interstitialReady.Add([this](AdInfo) { Note("interstitial ready"); });
        r.interstitialLoadFailed.Add([this](platform::AdError) { Note("interstitial failed"); });
        r.interstitialOpened.Add([this](AdInfo) { Note("interstitial opened"); });
        r.interstitialShowSucceeded.Add([this](AdInfo) { Note("interstitial shown"); });
        r.interstitialShowFailed.Add(
            [this](platform::AdError, AdInfo) { Note("interstitial show failed"); });
        r.interstitialClosed.Add([this](AdInfo) { Note("interstitial closed"); });
        r.bannerLoaded.Add([this](AdInfo) { Note("banner loaded"); });
    }
    // Adds the current frame to the name, so a report on frame 31 becomes "rewarded @31".
    void Note(const std::string& report) {
        reports.push_back(report + " @" + std::to_string(engine::Time::frameCount()));
    }
    // Counts 60 frames to a second and drops any fraction, so 0.5 runs 30 frames.
    void RunSeconds(double seconds) { scene.runtime.RunFrames(static_cast<int>(seconds * 60)); }
    int frame() const { return engine::Time::frameCount(); }

    // Declared before the service, so it is destroyed after it and the engine is still there when
    // the service goes away.
    UiScene scene;
    std::shared_ptr<LocalAdMediationService> service;
    std::vector<std::string> reports;
};

std::string At(const std::string& report, int frame) {
    return report + " @" + std::to_string(frame);
}

TEST(AdStandIn, ReportsComeOnALaterFrameNeverInsideTheCall) {
    StandIn ads({});
    ads.service->Init("0123abcde");
    EXPECT_TRUE(ads.reports.empty());
    // Read before the step, so the report is expected on exactly the next frame.
    const int called = ads.frame();
    ads.scene.runtime.Step();
    EXPECT_EQ(ads.reports, std::vector<std::string>{At("initialised", called + 1)});
    EXPECT_EQ(ads.service->appKey(), "0123abcde");
}

TEST(AdStandIn, FillModes) {
    struct Case {
        AdStandInModes modes;
        std::vector<std::string> firstTwoLoads;
    };
    // Each case gives the answers to two loads in a row. With fillEvery at 2 the first load finds
    // nothing and the second is filled.
    const Case cases[] = {
        {{.fill = AdStandInModes::Fill::always, .loadSeconds = 0.5},
         {"rewarded available", "rewarded available"}},
        {{.fill = AdStandInModes::Fill::never, .loadSeconds = 0.5},
         {"rewarded unavailable", "rewarded unavailable"}},
        {{.fill = AdStandInModes::Fill::every, .fillEvery = 2, .loadSeconds = 0.5},
         {"rewarded unavailable", "rewarded available"}},
    };
    for (const Case& c : cases) {
        StandIn ads(c.modes);
        std::vector<std::string> answers;
        std::vector<double> seconds;
        for (int load = 0; load < 2; ++load) {
            const double asked = engine::Time::realtimeAsDouble();
            ads.service->LoadRewardedVideo();
            // Drops what the previous round's show reported, so the next report to appear is the
            // answer to this load. Nothing of this load is lost, as answers do not come inside the
            // call.
            ads.reports.clear();
            while (ads.reports.empty()) ads.scene.runtime.Step();
            // Cuts the text at " @", leaving the name without its frame.
            answers.push_back(ads.reports[0].substr(0, ads.reports[0].find(" @")));
            seconds.push_back(engine::Time::realtimeAsDouble() - asked);
            // A shown advertisement empties the slot for the next load.
            if (ads.service->IsRewardedVideoAvailable()) ads.service->ShowRewardedVideo();
            // Gives a shown advertisement time to run before the next load is asked for and timed.
            ads.RunSeconds(4);
        }
        EXPECT_EQ(answers, c.firstTwoLoads);
        for (size_t i = 0; i < answers.size(); ++i) {
            // A load answers after its time; a failure never sooner than 1 s.
            const double least = answers[i] == "rewarded available" ? 0.5 : 1.0;
            // All cases ask for 0.5 s, so a filled load is due at 0.5 s, while an unfilled one is
            // held until 1.0 s. The small allowance absorbs rounding in the clock, and the upper
            // bound leaves 0.1 s, or six frames.
            EXPECT_GE(seconds[i], least - 1e-6) << answers[i];
            EXPECT_LT(seconds[i], least + 0.1) << answers[i];
        }
    }
}

TEST(AdStandIn, AWatchedRewardedAdEarnsItsRewardWhenTheCountdownEnds) {
    for (const bool earned : {true, false}) {
        StandIn ads({.rewardEarned = earned, .loadSeconds = 0.1, .showSeconds = 1});
        ads.service->LoadRewardedVideo();
        // Longer than the 0.1 s load, so an advertisement is ready; its report is then cleared to
        // leave only those of the show.
        ads.RunSeconds(0.5);
        ads.reports.clear();
        ads.service->ShowRewardedVideo();
        ASSERT_NE(ads.service->shownAd(), nullptr);
        ads.RunSeconds(0.5);
        EXPECT_NE(ads.service->shownAd(), nullptr);
        // The first check falls 0.5 s into a 1 s show, while it is still up. This brings the total
        // to 1.5 s, past the end.
        ads.RunSeconds(1);
        EXPECT_EQ(ads.service->shownAd(), nullptr);
        std::vector<std::string> names;
        for (auto& r : ads.reports) names.push_back(r.substr(0, r.find(" @")));
        // The reward comes between opening and closing. Without it the advertisement still opens
        // and closes, so the closing report alone does not mean that a reward was earned.
        const std::vector<std::string> expected =
            earned ? std::vector<std::string>{"rewarded opened", "rewarded", "rewarded closed"}
                   : std::vector<std::string>{"rewarded opened", "rewarded closed"};
        EXPECT_EQ(names, expected);
    }
}

TEST(AdStandIn, TheCloseButtonEndsTheAdEarlyWithoutReward) {
    engine::InputTimeline taps;
    // The close button sits at the top right of the 1280x720 screen.
    taps.Click(30, {1210, 660});
    StandIn ads({.loadSeconds = 0.1, .showSeconds = 3}, taps);
    ads.service->LoadRewardedVideo();
    ads.RunSeconds(0.3);
    ads.service->ShowRewardedVideo();
    ads.RunSeconds(0.4);
    EXPECT_EQ(ads.service->shownAd(), nullptr);
    std::vector<std::string> names;
    for (auto& r : ads.reports) names.push_back(r.substr(0, r.find(" @")));
    // There is no "rewarded" entry before the closing report, although the modes did not turn the
    // reward off.
    EXPECT_EQ(names, (std::vector<std::string>{"rewarded available", "rewarded opened",
                                               "rewarded closed"}));
}

TEST(AdStandIn, ThePlaceholderTakesEveryTapMeantForTheGame) {
    engine::InputTimeline taps;
    // Frame 20 lies after the 12 frames given to the load and within the 30 frames that follow the
    // show call.
    taps.Click(20, {100, 100});
    StandIn ads({.loadSeconds = 0.1, .showSeconds = 3}, taps);
    std::vector<std::string> clicks;
    // The game's canvas has a high sorting order and its button fills the 1280x720 screen, so the
    // tap would count as a click if the placeholder did not lie above it.
    engine::Canvas* game = ads.scene.AddCanvas("Game", 30000);
    ads.scene.AddButton(game->transform(), "Play", {0, 0}, {1280, 720}, clicks);
    ads.service->LoadInterstitial();
    ads.RunSeconds(0.2);
    ads.service->ShowInterstitial();
    ads.RunSeconds(0.5);
    EXPECT_NE(ads.service->shownAd(), nullptr);
    EXPECT_TRUE(clicks.empty());
}

TEST(AdStandIn, ShowFailModeAndShowingWithoutAnAdFail) {
    StandIn ads({.showOk = false, .loadSeconds = 0.1});
    ads.service->LoadInterstitial();
    ads.service->LoadRewardedVideo();
    ads.RunSeconds(0.3);
    ads.reports.clear();
    ads.service->ShowInterstitial();
    ads.service->ShowRewardedVideo();
    ads.RunSeconds(0.2);
    EXPECT_EQ(ads.service->shownAd(), nullptr);
    // Each failed show gives exactly one report, so no opening or closing report comes with the
    // failure.
    EXPECT_EQ(ads.reports.size(), 2u);
    // The failed show has used up the loaded interstitial, so a new load is needed before the next
    // one.
    EXPECT_FALSE(ads.service->IsInterstitialReady());
    // Asking again without a load fails as well.
    ads.reports.clear();
    // With shows allowed again, the failure that follows can only come from the empty slot.
    platform::LocalAdMediationService::modes.showOk = true;
    ads.service->ShowRewardedVideo();
    ads.RunSeconds(0.1);
    ASSERT_EQ(ads.reports.size(), 1u);
    EXPECT_EQ(ads.reports[0].rfind("rewarded failed", 0), 0u);
}

TEST(AdStandIn, AShownInterstitialOpensSucceedsAndClosesOnce) {
    StandIn ads({.loadSeconds = 0.1, .showSeconds = 0.5});
    ads.service->LoadInterstitial();
    ads.RunSeconds(0.2);
    ads.service->ShowInterstitial();
    // Twice the show time, so a second closing report would have time to appear and break the
    // comparison.
    ads.RunSeconds(1);
    std::vector<std::string> names;
    for (auto& r : ads.reports) names.push_back(r.substr(0, r.find(" @")));
    // The reports were not cleared after the load, so the list begins with the ready report.
    EXPECT_EQ(names, (std::vector<std::string>{"interstitial ready", "interstitial opened",
                                               "interstitial shown", "interstitial closed"}));
}

TEST(AdStandIn, ABannerShowsUntilDestroyed) {
    StandIn ads({.loadSeconds = 0.1});
    ads.service->LoadBanner();
    ads.RunSeconds(0.2);
    EXPECT_NE(engine::GameObject::Find("PlaceholderBanner"), nullptr);
    ads.service->DestroyBanner();
    // The object is looked for after a few more frames, so the removal need not happen inside the
    // call.
    ads.RunSeconds(0.1);
    EXPECT_EQ(engine::GameObject::Find("PlaceholderBanner"), nullptr);
}

}  // namespace
