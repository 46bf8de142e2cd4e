// The rewarded-advertisement buttons, driven by scripted taps over the wrapper and the stand-in.
#include "services/ads/rewarded_ads.h"

#include <gtest/gtest.h>

#include "battle/state/game_manager.h"
#include "battle/ui/menu_manager.h"
#include "battle/ui/rewarded_ads_continue_button.h"
#include "content/templates/energy_manager.h"
#include "content/ui/ui_builder.h"
#include "core/feedback/popup_message_manager.h"
#include "core/locale/localized_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "rooms/ui/reward_ads_skip_room_level.h"
#include "rooms/ui/room_menu_manager.h"
#include "services/ads/ads_world.h"
#include "services/ads/rewarded_ads_bank_button.h"
#include "services/ads/rewarded_ads_button.h"
#include "services/ads/rewarded_ads_energy_button.h"
#include "services/dialogue/dialogue_manager.h"
#include "services/energy/energy_manager.h"

using namespace lastwall;
using lastwall::testing::AdsWorld;
using lastwall::testing::ToastKey;
using platform::AdStandInModes;

namespace {

// Screen points (origin bottom left) of the two buttons of the window made by AddWindow.
constexpr engine::Vec2 kAdButton{440, 360};
// AddWindow places the two buttons 200 to the left and right of the centre, which gives x = 440
// and 840 around 640. Moving a button there means changing these points too, or the taps miss.
constexpr engine::Vec2 kFreeButton{840, 360};
// The ad button of a window made with row 1: 200 lower, so y = 360 - 200 = 160.
constexpr engine::Vec2 kSecondWindowAdButton{440, 160};

// An inactive window (its own canvas) with an ad button, a free button, a loading indicator and
// the rewarded component T; activate it once the profile has loaded. `row` moves it down.
template <class T>
T* AddWindow(const std::string& name, int row = 0) {
    using content::Place;
    engine::Canvas* canvas = content::MakeCanvas(name, 10);
    engine::Transform* root = canvas->transform();
    // Row 0 keeps the buttons at the centre and row 1 puts them at -200. The buttons are 100 high,
    // so two windows open together do not overlap and a tap reaches just one of them.
    const float y = -200.0f * row;
    engine::Button* ad = content::MakeButton(root, "AdButton", "", "Watch",
                                             Place::At({0.5f, 0.5f}, {-200, y}, {300, 100}));
    engine::Button* free = content::MakeButton(root, "FreeButton", "", "Free",
                                               Place::At({0.5f, 0.5f}, {200, y}, {300, 100}));
    engine::RectTransform* indicator =
        content::MakeRect(root, "Indicator", Place::At({0.5f, 0.5f}, {-200, y + 80}, {40, 40}));
    // The component goes on the canvas object itself, so switching that object on or off opens or
    // closes the whole window. Its references are filled in by hand below, while it has not yet
    // been opened by a test.
    auto* button = canvas->gameObject()->AddComponent<T>();
    button->_showAdButton = ad;
    button->_freeDoubleButton = free;
    button->adsLoadingIndicator = indicator->gameObject();
    // The label that MakeButton created under the ad button, found by its name. It is hidden while
    // the loading indicator shows.
    button->textButton = ad->transform()->Find("Text")->gameObject();
    // Done last, so that a test can set levels, coins and settings first: the component picks its
    // button when the window is activated.
    canvas->gameObject()->SetActive(false);
    return button;
}

// Activation is what makes the component read the profile and choose a button, so call it after
// all the values it depends on are set.
void Open(engine::Component* window) {
    window->gameObject()->SetActive(true);
}

// An unset or dead handle counts as not shown, so a check for a hidden button passes in that case
// too.
bool Shown(const engine::Handle<engine::Button>& button) {
    return button && button->gameObject()->activeSelf();
}

// ---- Which button a result window shows ----------------------------------------------------

struct ChoiceCase {
    const char* name;
    int levelPass;
    // The number of passed levels up to which the free button is offered. The default of 2 puts
    // the row with two levels passed exactly on the limit.
    int lastLevelToShowFreeDouble = 2;
    bool adLoaded = true;
    int coins = 0;  // 100 or more with 3 levels passed: the pistol lesson is due
    // Leaving this and the next field false is an expectation of its own: the window must show
    // neither button.
    bool adShown = false;
    bool freeShown = false;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultWindowButtons : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ResultWindowButtons, ShowByLevelsPassed) {
    const ChoiceCase& c = GetParam();
    AdsWorld ads;
    // Has to stand between the constructor, which resets the modes, and Start, after which the
    // first load can begin.
    if (!c.adLoaded) platform::LocalAdMediationService::modes.fill = AdStandInModes::Fill::never;
    RewardedAdsButton* window = nullptr;
    // The lambda runs while Start loads the scene, so the pointer is set by the time Start
    // returns.
    ads.Start([&] { window = AddWindow<RewardedAdsButton>("Victory"); });
    // 30 frames give the 0.1 s load time to finish, so in the rows with an advertisement it is
    // ready before the window opens.
    ads.RunSeconds(0.5);
    PlayerProfile::LevelPass(c.levelPass);
    PlayerProfile::CurrentLevelPlay(c.levelPass);
    PlayerProfile::SavedCoins(c.coins);
    PlrRemoteSettings::lastLevelToShowFreeDouble = c.lastLevelToShowFreeDouble;
    // Last of the setup, and no frame runs before the checks below: the choice must be complete as
    // soon as the activation returns.
    Open(window);
    EXPECT_EQ(Shown(window->_showAdButton), c.adShown);
    EXPECT_EQ(Shown(window->_freeDoubleButton), c.freeShown);
}

// With the limit at 2, up to two passed levels give the free button. With the limit at 1, two
// passed levels give the ad button, or the free one when no ad has loaded. Three passed levels
// with 100 coins show neither button, while 99 coins bring the ad button back; 12 levels with 500
// coins show it too, so coins alone do not hide it.
INSTANTIATE_TEST_SUITE_P(
    Rewarded, ResultWindowButtons,
    ::testing::Values(
        ChoiceCase{.name = "NoLevelPassed", .levelPass = 0, .freeShown = true},
        ChoiceCase{.name = "OneLevelPassed", .levelPass = 1, .freeShown = true},
        ChoiceCase{.name = "TwoPassedDefaultSetting", .levelPass = 2, .freeShown = true},
        ChoiceCase{.name = "TwoPassedEarlierAdsAndAnAd",
                   .levelPass = 2,
                   .lastLevelToShowFreeDouble = 1,
                   .adShown = true},
        ChoiceCase{.name = "TwoPassedEarlierAdsNoAd",
                   .levelPass = 2,
                   .lastLevelToShowFreeDouble = 1,
                   .adLoaded = false,
                   .freeShown = true},
        ChoiceCase{.name = "PistolLessonDue", .levelPass = 3, .coins = 100},
        ChoiceCase{.name = "ThreePassedLessonNotDue", .levelPass = 3, .coins = 99, .adShown = true},
        ChoiceCase{.name = "LaterLevels", .levelPass = 12, .coins = 500, .adShown = true}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST(ContinueWindow, TheFreeContinueUpToTheSettingThenTheAdvertisement) {
    // The two rows sit on either side of the limit in the current settings: three passed levels
    // are still free, four are not. Each turn of the loop builds and destroys a whole world, so
    // nothing carries over.
    for (const auto& [passed, free] : {std::pair{3, true}, std::pair{4, false}}) {
        AdsWorld ads;
        RewardedAdsContinueButton* window = nullptr;
        ads.Start([&] { window = AddWindow<RewardedAdsContinueButton>("Continue"); });
        PlayerProfile::LevelPass(passed);
        // Only the first frame has run, less than the 0.1 s a load takes, so this window offers
        // its ad button without waiting for a loaded advertisement.
        Open(window);
        EXPECT_EQ(Shown(window->_freeDoubleButton), free) << passed;
        EXPECT_EQ(Shown(window->_showAdButton), !free) << passed;
    }
}

TEST(ContinueWindow, TheFreeContinueRestoresHalfTheWallWithoutAGrant) {
    engine::LogCapture log;
    engine::InputTimeline taps;
    // The first number is the frame of the tap. The world takes a copy of the timeline, so taps
    // have to be added before it is constructed.
    taps.Click(40, kFreeButton);
    AdsWorld ads(taps);
    RewardedAdsContinueButton* window = nullptr;
    ads.Start([&] {
        window = AddWindow<RewardedAdsContinueButton>("Continue");
        // The continue acts on these two objects: the game manager gets the health and the menu
        // manager closes the window. Their log lines are what the checks read.
        engine::CreateObject("GameManager")->AddComponent<GameManager>();
        engine::CreateObject("MenuManager")->AddComponent<MenuManager>();
    });
    PlayerProfile::LevelPass(3);
    // A marker value that the running clock would not produce, so any write to the field becomes
    // visible.
    PlayerProfile::lastTimeInterstitionalShow = -1000;
    Open(window);
    ads.RunSeconds(1);
    EXPECT_TRUE(log.Contains("GameManager:: AddHealth 50"));
    EXPECT_TRUE(log.Contains("MenuManager:: ClosePreGameOver"));
    EXPECT_FALSE(Shown(window->_freeDoubleButton));
    const auto events = ads.Events("qn11_Free_Continue");
    ASSERT_EQ(events.size(), 1u);
    // The level being played, one more than the 3 passed. Analytics parameters arrive as strings,
    // hence the quotes.
    EXPECT_EQ(events[0]["parameters"]["userLevel_play"], "4");
    // A free continue is not an advertisement: its counter stays at 0 and the interstitial clock
    // keeps the marker, unlike the grants tested further down.
    EXPECT_EQ(PlayerProfile::CountRewardAd_Continue(), 0);
    EXPECT_EQ(PlayerProfile::lastTimeInterstitionalShow, -1000);
}

// ---- Grants ---------------------------------------------------------------------------------

// A dialogue player whose lines only count their display: the early tutorial hints wait for the
// presses of these buttons.
struct CountingDialogue : DialogueManager {
    int shown = 0;
    // Replaces the real display, so the test needs no dialogue widgets and can tell one step from
    // several.
    void DisplayCurrentLine() override { ++shown; }
};

// Picks the window to build and the button to tap. Double and FreeDouble share one window class
// and differ in the levels passed.
enum class Kind { Bank, Double, Continue, FreeDouble, Energy };
// The rows below are initialized by position, so inserting or reordering a field here silently
// shifts their values.
struct GrantCase {
    const char* name;
    Kind kind;
    int getRewarded;  // what the result window set; the other kinds ask for coinRewardedAds
    // Can differ from the amount reported: the continue and energy rows pay no coins yet report
    // 150 in their event.
    int coinsGained;
    const char* counter;  // the analytics key of the counter that rises, or none
    const char* event;
    const char* coinsReported;
    // The amounts announced through OnRewardClaimed, in order. Empty when no coins are paid, as
    // for a double of 0.
    std::vector<int> claimed;
    int levelPass = 8;         // the free double's row: 1
    bool dialogue = true;      // the scene has a dialogue player, its hint on the first of 3 lines
    bool energyModule = true;  // the energy rows: the scene has the energy module
};
void PrintTo(const GrantCase& c, std::ostream* os) {
    *os << c.name;
}

// Used by the parameterized test alone. The plain tests that share its name derive from the
// GoogleTest base class and build their own world.
class Grants : public ::testing::TestWithParam<GrantCase> {};

TEST_P(Grants, PayCountReportAndRestartTheClock) {
    const GrantCase& c = GetParam();
    engine::LogCapture log;
    engine::InputTimeline taps;
    // Every kind taps the ad button except the free double, whose window shows the free button in
    // the same row.
    taps.Click(40, c.kind == Kind::FreeDouble ? kFreeButton : kAdButton);
    AdsWorld ads(taps);
    RewardedAds* window = nullptr;
    ads.Start([&] {
        switch (c.kind) {
            case Kind::Bank:
                window = AddWindow<RewardedAdsBankButton>("Bank");
                break;
            case Kind::Double:
            // The same window as for Double. Its row has only 1 level passed, which makes the
            // window offer the free button instead of the advertisement.
            case Kind::FreeDouble:
                window = AddWindow<RewardedAdsButton>("Victory");
                break;
            case Kind::Continue:
                window = AddWindow<RewardedAdsContinueButton>("Continue");
                engine::CreateObject("GameManager")->AddComponent<GameManager>();
                engine::CreateObject("MenuManager")->AddComponent<MenuManager>();
                break;
            case Kind::Energy:
                window = AddWindow<RewardedAdsEnergyButton>("Energy");
                break;
        }
    });
    if (c.kind == Kind::Energy && c.energyModule) {
        // Made once the profile has loaded, as the home scene's is.
        engine::Prefs::SetInt("EnergyCount", 2);
        // Added after the stored count of 2 is written, so that the energy grant can be checked as
        // 2 + 1 = 3.
        content::AddEnergyManager(5);
    }
    CountingDialogue* hint = nullptr;
    if (c.dialogue) {
        hint = engine::CreateObject("Dialogue")->AddComponent<CountingDialogue>();
        // Three lines with the index at 0 leave room to move on without reaching the end, so a
        // double step would show up as index 2.
        hint->dialogueLines.resize(3);
        hint->currentLineIndex = 0;
    }
    PlayerProfile::LevelPass(c.levelPass);
    // Starting from 1000 makes both a missing payment and an overwritten balance visible.
    PlayerProfile::SavedCoins(1000);
    // The bank, continue and energy rows put 5 here, although their reward comes from
    // coinRewardedAds. A payment or report of 5 would reveal that the wrong source was used.
    ads.gate().getRewarded = c.getRewarded;
    PlayerProfile::lastTimeInterstitionalShow = -1000;
    std::vector<int> claimed;
    RewardedAds::OnRewardClaimed.Add([&](int coins) { claimed.push_back(coins); });
    Open(window);
    ads.RunSeconds(2);  // the tap, the placeholder's 0.5 s, the reward

    EXPECT_EQ(PlayerProfile::SavedCoins(), 1000 + c.coinsGained);
    EXPECT_EQ(claimed, c.claimed);
    // A grant restarts the interstitial clock, so a player is not shown an interstitial right
    // after a reward. The free double does so as well, though no advertisement was watched.
    EXPECT_NE(PlayerProfile::lastTimeInterstitionalShow, -1000);
    // Cleared after any kind of grant, even one that did not use it, so that the amount cannot be
    // paid again by a later window.
    EXPECT_EQ(ads.gate().getRewarded, 0);
    const auto events = ads.Events(c.event);
    ASSERT_EQ(events.size(), 1u);
    const auto& parameters = events[0]["parameters"];
    EXPECT_EQ(parameters["qn_RewardAd_CoinsRewarded"], c.coinsReported);
    // All five counters travel with each event. The row's own must read 1 and the other four 0, so
    // a grant that raises the wrong counter, or two at once, fails here.
    for (const char* key :
         {"qn_CountRewardAd_Double", "qn_CountRewardAd_AddCoins", "qn_CountRewardAd_AddEnergy",
          "qn_CountRewardAd_Continue", "qn_CountRewardAd_SkipRoomLevel"})
        EXPECT_EQ(parameters[key], std::string(c.counter) == key ? "1" : "0") << key;
    // The level goes under one of two keys depending on the event, and either is accepted.
    EXPECT_TRUE(parameters.contains("levelNumber") || parameters.contains("userLevel"));
    // A continue earned by an advertisement also counts as a bought one, in total and for the
    // current level, and restores 30 health where the free one restores 50.
    if (c.kind == Kind::Continue) {
        EXPECT_EQ(PlayerProfile::CountBuyContinue(), 1);
        EXPECT_EQ(PlayerProfile::CurrentLevelBuyContinue(), 1);
        EXPECT_TRUE(log.Contains("GameManager:: AddHealth 30"));
    }
    if (c.kind == Kind::Energy) {
        // The energy button must be usable again after its grant, so the player can ask for
        // another.
        EXPECT_TRUE(window->_showAdButton->interactable);
        if (c.energyModule)
            EXPECT_EQ(EnergyManager::Instance()->energyCountPublic(), 3);
        else
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no EnergyManager"));
    }
    // Up to two levels passed, the press moves the tutorial hint on by one line.
    const int hintLines = c.levelPass <= 2 ? 1 : 0;
    // The bank row has 2 levels passed and expects one step; the rows with 8 expect none. The
    // index and the display count are both checked, so a line skipped without being shown would
    // fail.
    if (hint) {
        EXPECT_EQ(hint->currentLineIndex, hintLines);
        EXPECT_EQ(hint->shown, hintLines);
    } else {
        // Reached by the free double row. With 1 level passed its press looks for a hint to move
        // on, finds no player and must warn while the grant still goes through.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no DialogueManager"));
    }
}

// The values after the claimed list are the levels passed, the dialogue switch and the energy
// switch. The row without the energy module repeats 8 and true only to reach the last of them.
// DoubleOfNothing shows that a reward of 0 still raises the counter and sends its event, but
// announces no claim.
INSTANTIATE_TEST_SUITE_P(Rewarded, Grants,
                         ::testing::Values(GrantCase{"Bank",
                                                     Kind::Bank,
                                                     5,
                                                     150,
                                                     "qn_CountRewardAd_AddCoins",
                                                     "qn7_ShowRewardedAd_AddCoins",
                                                     "150",
                                                     {150},
                                                     2},
                                           GrantCase{"Double",
                                                     Kind::Double,
                                                     40,
                                                     40,
                                                     "qn_CountRewardAd_Double",
                                                     "qn6_ShowRewardedAd_Double",
                                                     "40",
                                                     {40}},
                                           GrantCase{"DoubleOfNothing",
                                                     Kind::Double,
                                                     0,
                                                     0,
                                                     "qn_CountRewardAd_Double",
                                                     "qn6_ShowRewardedAd_Double",
                                                     "0",
                                                     {}},
                                           GrantCase{"Continue",
                                                     Kind::Continue,
                                                     5,
                                                     0,
                                                     "qn_CountRewardAd_Continue",
                                                     "qn7_ShowRewardedAd_Continue",
                                                     "150",
                                                     {}},
                                           GrantCase{"Energy",
                                                     Kind::Energy,
                                                     5,
                                                     0,
                                                     "qn_CountRewardAd_AddEnergy",
                                                     "qn7_ShowRewardedAd_AddEnergy",
                                                     "150",
                                                     {}},
                                           GrantCase{"EnergyWithoutTheModule",
                                                     Kind::Energy,
                                                     5,
                                                     0,
                                                     "qn_CountRewardAd_AddEnergy",
                                                     "qn7_ShowRewardedAd_AddEnergy",
                                                     "150",
                                                     {},
                                                     8,
                                                     true,
                                                     false},
                                           GrantCase{"FreeDouble",
                                                     Kind::FreeDouble,
                                                     40,
                                                     40,
                                                     "",
                                                     "qn7_ShowRewardedAd_FreeDouble",
                                                     "40",
                                                     {40},
                                                     1,
                                                     false}),
                         [](const ::testing::TestParamInfo<GrantCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Grants, NegativeCoinSettingsPayNothingAndHealthIsHeldToAHundred) {
    engine::LogCapture log;
    engine::InputTimeline taps;
    taps.Click(40, kAdButton);
    AdsWorld ads(taps);
    RewardedAdsContinueButton* window = nullptr;
    ads.Start([&] {
        window = AddWindow<RewardedAdsContinueButton>("Continue");
        engine::CreateObject("GameManager")->AddComponent<GameManager>();
    });
    PlayerProfile::LevelPass(8);
    // Saves the static settings when constructed and puts them back when the test ends, also when
    // an assertion leaves it early. It must therefore stand above the two assignments, or it would
    // save the altered values.
    struct Restore {
        int coins = PlrRemoteSettings::coinRewardedAds;
        int health = PlrRemoteSettings::healthPercentByAds;
        ~Restore() {
            PlrRemoteSettings::coinRewardedAds = coins;
            PlrRemoteSettings::healthPercentByAds = health;
        }
    } restore;
    // Both values lie outside their range on purpose. Coins of -20 are treated as 0, and health of
    // 250 as 100, each with an error in the log.
    PlrRemoteSettings::coinRewardedAds = -20;
    PlrRemoteSettings::healthPercentByAds = 250;
    Open(window);
    ads.RunSeconds(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "coinRewardedAds is -20"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "healthPercentByAds is 250"));
    EXPECT_TRUE(log.Contains("GameManager:: AddHealth 100"));
    // Without a menu manager the window cannot close: a warning, and the grant still happens.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no MenuManager"));
    const auto events = ads.Events("qn7_ShowRewardedAd_Continue");
    ASSERT_EQ(events.size(), 1u);
    // The report carries the corrected amount, not the -20 of the setting.
    EXPECT_EQ(events[0]["parameters"]["qn_RewardAd_CoinsRewarded"], "0");
}

TEST(Grants, TheSkipHappensOnceWhenTheAdvertisementStarts) {
    engine::InputTimeline taps;
    taps.Click(40, kAdButton);
    AdsWorld ads(taps);
    RewardAdsSkipRoomLevel* window = nullptr;
    ads.Start([&] {
        window = AddWindow<RewardAdsSkipRoomLevel>("Skip");
        engine::CreateObject("RoomMenuManager")->AddComponent<RoomMenuManager>();
    });
    PlayerProfile::LevelPass(8);
    // The room being played equals the number passed, so the skip has to move both from 2 to 3.
    PlayerProfile::RoomsLevelPass(2);
    PlayerProfile::levelRoomPlaying = 2;
    Open(window);
    // 45 frames: the tap at frame 40 has opened the advertisement, and its 0.5 s, or 30 frames,
    // are not over.
    ads.RunSeconds(0.75);
    // Proves that the advertisement is still on screen, so the values checked next were granted at
    // its start and not by the reward at its end.
    ASSERT_NE(ads.service->shownAd(), nullptr);
    EXPECT_EQ(PlayerProfile::RoomsLevelPass(), 3);
    EXPECT_EQ(PlayerProfile::levelRoomPlaying, 3);
    EXPECT_EQ(PlayerProfile::CountRewardAd_SkipRoomLevel(), 1);
    // 90 more frames carry the run past the end of the placeholder. A skip repeated on the reward
    // would raise the rooms passed to 4.
    ads.RunSeconds(1.5);  // the reward that follows grants nothing more
    EXPECT_EQ(PlayerProfile::RoomsLevelPass(), 3);
    EXPECT_EQ(PlayerProfile::CountRewardAd_SkipRoomLevel(), 1);
    EXPECT_EQ(ads.Events("qn7_ShowRewardedAd_SkipRoomLevel").size(), 1u);
}

// ---- Waiting, messages, several buttons -----------------------------------------------------

TEST(RewardedButtons, AskingBeforeAnAdLoadsWaitsThenShowsIt) {
    engine::InputTimeline taps;
    taps.Click(30, kAdButton);
    AdsWorld ads(taps);
    // The first load fails after a second; the reload fills.
    platform::LocalAdMediationService::modes.fill = AdStandInModes::Fill::every;
    // Every second load fills, so the first one fails and the next succeeds. Like the fill mode,
    // it is set before Start so that it covers the first load.
    platform::LocalAdMediationService::modes.fillEvery = 2;
    RewardedAdsBankButton* window = nullptr;
    ads.Start([&] { window = AddWindow<RewardedAdsBankButton>("Bank"); });
    PlayerProfile::LevelPass(8);
    Open(window);
    // 36 frames, just past the tap at frame 30 and before any advertisement is available.
    ads.RunSeconds(0.6);
    // True here although nothing has loaded: it marks a request that is waiting for an
    // advertisement, and it drops to false once one is shown.
    EXPECT_TRUE(window->isReadyToWatch);
    EXPECT_EQ(ToastKey(), "_messageNoAdAvailable");
    // While the request waits, the indicator takes the place of the label and the button is
    // disabled, so further taps cannot add requests.
    EXPECT_TRUE(window->adsLoadingIndicator->activeSelf());
    EXPECT_FALSE(window->textButton->activeSelf());
    EXPECT_FALSE(window->_showAdButton->interactable);
    EXPECT_EQ(ads.service->shownAd(), nullptr);
    // Waits for the outcome and not for a fixed number of frames, with a limit so that a lost
    // request fails the test. No second tap is scripted: the advertisement must open from the
    // waiting request.
    ASSERT_TRUE(ads.world.runtime().RunUntil([&] { return ads.service->shownAd(); }, 3));
    EXPECT_FALSE(window->isReadyToWatch);
    EXPECT_FALSE(window->adsLoadingIndicator->activeSelf());
    ads.RunSeconds(1);
    // The counter rose for the request that found no advertisement and for the grant.
    EXPECT_EQ(ads.Events("qn7_ShowRewardedAd_AddCoinsError").size(), 1u);
    EXPECT_EQ(ads.Events("qn7_ShowRewardedAd_AddCoins").size(), 1u);
    EXPECT_EQ(PlayerProfile::CountRewardAd_AddCoins(), 2);
}

TEST(RewardedButtons, AFailedLoadSaysSoOnTheRewardTextAndFreesTheButton) {
    AdsWorld ads;
    platform::LocalAdMediationService::modes.fill = AdStandInModes::Fill::never;
    RewardedAdsButton* window = nullptr;
    engine::Text* rewardText = nullptr;
    ads.Start([&] {
        window = AddWindow<RewardedAdsButton>("Victory");
        // Stands in for the reward amount of the result window. It is handed to the component
        // below, so the failure message replaces the +40 where the player is looking.
        rewardText = content::MakeText(window->transform(), "Reward", "+40", 30,
                                       content::Place::At({0.5f, 0.5f}, {0, 200}, {600, 60}));
        window->rewardedTxt = rewardText;
    });
    PlayerProfile::LevelPass(8);
    Open(window);
    // Disabled by hand, as no tap is made in this test. The failed load alone must enable it
    // again, otherwise the player could not retry.
    window->_showAdButton->interactable = false;
    ads.RunSeconds(1.5);
    // No locale table is loaded here: the text is the key's own.
    EXPECT_EQ(rewardText->text(), "_messageNoAdAvailable");
    EXPECT_TRUE(window->_showAdButton->interactable);
}

TEST(RewardedButtons, OfflineTheToastAndTheConnectionEventAndNoGrant) {
    engine::InputTimeline taps;
    taps.Click(30, kAdButton);
    AdsWorld ads(taps);
    // Must follow the constructor, which switches the network online, and precede Start, so that
    // the first probe already finds it offline.
    platform::Network::mode = platform::NetworkMode::offline;
    RewardedAdsBankButton* window = nullptr;
    ads.Start([&] { window = AddWindow<RewardedAdsBankButton>("Bank"); });
    PlayerProfile::LevelPass(8);
    Open(window);
    ads.RunSeconds(2);
    EXPECT_EQ(ToastKey(), "_messageNoInternet");
    EXPECT_TRUE(window->_showAdButton->interactable);
    // The request is still marked as waiting, yet the button is enabled, so the player can tap
    // again in the meantime.
    EXPECT_TRUE(window->isReadyToWatch);
    EXPECT_EQ(ads.Events("qn7_InternetConnection_Error").size(), 1u);
    EXPECT_EQ(ads.service->shownAd(), nullptr);
    // Unlike a request that finds no advertisement while online, an offline one does not raise the
    // counter.
    EXPECT_EQ(PlayerProfile::CountRewardAd_AddCoins(), 0);
    EXPECT_EQ(PlayerProfile::CountRewardAd_Continue(), 0);
}

TEST(RewardedButtons, OfTwoEnabledButtonsOnlyTheOneThatAskedGrants) {
    engine::InputTimeline taps;
    taps.Click(40, kSecondWindowAdButton);
    AdsWorld ads(taps);
    RewardedAdsBankButton* first = nullptr;
    RewardedAdsBankButton* second = nullptr;
    ads.Start([&] {
        first = AddWindow<RewardedAdsBankButton>("BankA");
        // Row 1 puts this window's buttons 200 lower, where the scripted tap lands. Both windows
        // stay enabled, so both are there when the reward arrives.
        second = AddWindow<RewardedAdsBankButton>("BankB", 1);
    });
    PlayerProfile::LevelPass(8);
    PlayerProfile::SavedCoins(0);
    Open(first);
    Open(second);
    int claims = 0;
    RewardedAds::OnRewardClaimed.Add([&](int) { ++claims; });
    ads.RunSeconds(2);
    EXPECT_EQ(claims, 1);
    // From 0 coins a single grant gives 150; if the first window also reacted, the balance would
    // be 300 and the claims 2.
    EXPECT_EQ(PlayerProfile::SavedCoins(), 150);
    EXPECT_EQ(PlayerProfile::CountRewardAd_AddCoins(), 1);
    EXPECT_EQ(ads.Events("qn7_ShowRewardedAd_AddCoins").size(), 1u);
}

TEST(RewardedButtons, NoSecondAdWhileOneShowsAndNoTapThroughThePlaceholder) {
    engine::InputTimeline taps;
    // The first tap opens the advertisement, which covers the screen for about 30 frames. The taps
    // at frames 50 and 55 fall inside that time and must not reach the button underneath.
    taps.Click(40, kAdButton).Click(50, kAdButton).Click(55, kAdButton);
    AdsWorld ads(taps);
    int opened = 0;
    // Counts openings at the service itself, so a second advertisement is noticed even if the
    // button never grants anything for it.
    ads.service->reports.rewardedOpened.Add([&](platform::AdInfo) { ++opened; });
    RewardedAdsBankButton* window = nullptr;
    ads.Start([&] { window = AddWindow<RewardedAdsBankButton>("Bank"); });
    PlayerProfile::LevelPass(8);
    Open(window);
    ads.RunSeconds(2);
    // One opening and one grant: a tap passing through the placeholder would start a second
    // request and raise one of the two.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(PlayerProfile::CountRewardAd_AddCoins(), 1);
}

}  // namespace
