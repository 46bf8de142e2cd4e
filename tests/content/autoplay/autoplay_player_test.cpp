/*
 * Runs the autoplay player without a window on small made-up screens and checks which buttons it
 * taps, in which order. Click listeners show and hide buttons the way the game's menus would, so
 * each tap changes what the player finds at its next look. The buttons write their names into a
 * shared list, which is compared with the expected taps after a fixed number of frames. The player
 * looks once in 12 frames, so the frame counts decide how many taps can happen. The first test has
 * no buttons and measures instead how far the local clock moved.
 */
#include "content/autoplay/autoplay_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_scene.h"
#include "platform/time/local_clock.h"

using platform::LocalClock;

namespace {
// Seconds the local clock moves in `frames` frames of scene `scene` with nothing to press.
double ClockSecondsOver(const std::string& scene, bool moveTestClock, int frames) {
    engine::Runtime runtime;
    auto front = std::make_unique<engine::HeadlessFrontEnd>();
    front->SetAutoplayer(std::make_unique<lastwall::content::AutoplayPlayer>(moveTestClock));
    runtime.SetFrontEnd(std::move(front));
    // The scene is registered under the wanted name with an empty builder: the player sees the
    // name but finds no button.
    engine::SceneManager::Register(scene, 0, [](engine::Scene&) {});
    runtime.LoadSceneNow(scene);
    // Taken after the scene is loaded, so that loading does not count towards the result.
    const auto start = LocalClock::Now();
    runtime.RunFrames(frames);
    const double moved = LocalClock::ElapsedSeconds(start, LocalClock::Now());
    // The clock is shared by the whole process. It goes back to system time before returning,
    // after the difference is taken, or a moved clock would leak into the next call.
    LocalClock::UseSystemClock();
    return moved;
}
}  // namespace

// The expected 1020 s may be off by 11 s, which leaves room for one look more or less, 10 s, and a
// little over.
TEST(AutoplayPlayer, WithNothingToPressAtHomeAHeadlessRunMovesTheClockOnToWaitForEnergy) {
    // 1200 frames: 20 s of game time and 100 looks that find nothing, 10 s of clock each.
    EXPECT_NEAR(ClockSecondsOver("Menu", true, 1200), 20 + 100 * 10, 11);
    // Away from home, and in a window run, the clock keeps the time played.
    EXPECT_NEAR(ClockSecondsOver("Playing", true, 1200), 20, 2);
    // The limit lies well under the 20 s of game time, so this run would also fail if the clock
    // were moved along with the frames.
    EXPECT_LT(ClockSecondsOver("Menu", false, 1200), 5);
}

namespace {
// A home screen of named buttons; each tap is recorded and a bought card's button goes away.
struct HomeScreen {
    // Must stay the first member: members are initialised in the order they are declared, and
    // canvas below is made by calling this one.
    UiScene scene;
    std::vector<std::string> taps;
    engine::Canvas* canvas = scene.AddCanvas("Canvas", 0);
    int x = 20;

    engine::Button* Add(const std::string& name, const std::string& label = {}) {
        engine::Button* button =
            scene.AddButton(canvas->transform(), name, {float(x), 300}, {100, 60}, taps);
        // Buttons are 100 wide and placed 120 apart, so neighbours never overlap and a tap meets
        // one button.
        x += 120;
        // A caption without digits before the price, as on the shop's cards.
        for (const std::string& shown : {std::string("BUY"), label}) {
            // A button without a label gets no text at all. With one it gets two texts, "BUY" and
            // then the label, so the number is the last text under the button.
            if (label.empty()) break;
            engine::GameObject* text = engine::CreateObject("Text", button->transform());
            text->AddComponent<engine::RectTransform>();
            text->AddComponent<engine::Text>()->SetText(shown);
        }
        return button;
    }
};
}  // namespace

// With 1200 coins the player takes the card at 300, then the one at 900, leaves the one at 1500,
// closes the shop and plays. The shop button stays visible throughout, and opening the shop again
// would bring the bought cards back, so a second visit would show up as extra taps.
TEST(AutoplayPlayer, AtHomeItBuysTheCheapestThingItCanAffordThenPlays) {
    HomeScreen home;
    engine::Button* play = home.Add("ButPlayBattle");
    engine::Button* shop = home.Add("BtnShop");
    engine::Button* close = home.Add("BtnShopClose");
    // The coin display is itself a button that records taps, so pressing it by mistake would break
    // the expected list.
    home.Add("Coins", "1 200");
    engine::Button* costly = home.Add("ButtonUpgrade", "1 500");
    engine::Button* cheap = home.Add("ButtonBuy", "300");
    engine::Button* charge = home.Add("ButtonAmmo", "900");
    engine::Button* cards[] = {costly, cheap, charge};
    // The open shop replaces the home menu and its play button.
    auto showShop = [&](bool open) {
        play->gameObject()->SetActive(!open);
        close->gameObject()->SetActive(open);
        for (engine::Button* card : cards) card->gameObject()->SetActive(open);
    };
    showShop(false);
    shop->onClick.AddListener([&] { showShop(true); });
    close->onClick.AddListener([&] { showShop(false); });
    cheap->onClick.AddListener([&] { cheap->gameObject()->SetActive(false); });
    charge->onClick.AddListener([&] { charge->gameObject()->SetActive(false); });
    play->onClick.AddListener([&] { play->gameObject()->SetActive(false); });
    home.scene.frontEnd->SetAutoplayer(std::make_unique<lastwall::content::AutoplayPlayer>(false));
    // 600 frames are 50 looks, far more than five taps need; the exact comparison below therefore
    // also shows that the player stops after the play button.
    home.scene.runtime.RunFrames(600);
    // The coins shown stay 1 200 here, so the charge is still affordable after the weapon.
    EXPECT_EQ(home.taps, (std::vector<std::string>{"BtnShop", "ButtonBuy", "ButtonAmmo",
                                                   "BtnShopClose", "ButPlayBattle"}));
}

// The shop opens on the boosters tab with 600 coins. The first round of tabs ends on boosters,
// where the cheapest card, 200, can be bought at once. With 400 left the cheapest is the 300
// upgrade, so after the second round the player goes back to guns for it. With 100 left a third
// round finds nothing to buy, and the shop is closed.
TEST(AutoplayPlayer, InATabbedShopItBuysTheCheapestCardOfAnyTabAndLooksAgainAfterEach) {
    HomeScreen home;
    engine::Button* play = home.Add("ButPlayBattle");
    engine::Button* shop = home.Add("BtnShop");
    engine::Button* close = home.Add("BtnShopClose");
    engine::Button* coins = home.Add("Coins", "600");
    engine::Button* guns = home.Add("Tab_ShopGuns");
    engine::Button* boosters = home.Add("Tab_ShopBoosters");
    engine::Button* upgrade = home.Add("ButtonUpgrade", "300");
    engine::Button* charge = home.Add("ButtonAmmo", "200");
    engine::Button* booster = home.Add("ButtonBuy", "900");
    int left = 600;
    // Only the chosen tab's cards show; a bought card goes and the coins shown go down.
    auto showTab = [&](engine::Button* tab) {
        upgrade->gameObject()->SetActive(tab == guns);
        charge->gameObject()->SetActive(tab == boosters);
        booster->gameObject()->SetActive(tab == boosters);
    };
    auto buy = [&](engine::Button* card, int price) {
        // The card and price are copied because they are parameters of buy, gone by the time of a
        // click; the coin count and its display are taken by reference and outlive the listener's
        // use.
        card->onClick.AddListener([&, card, price] {
            left -= price;
            // The last text is the number; the one before it is the fixed "BUY" caption.
            coins->gameObject()->GetComponentsInChildren<engine::Text>().back()->SetText(
                std::to_string(left));
            card->gameObject()->SetActive(false);
            // Hiding is not enough here: showTab makes the card active again whenever its tab is
            // chosen. This flag stays, so a bought card is not offered twice.
            card->interactable = false;
        });
    };
    buy(upgrade, 300);
    buy(charge, 200);
    auto showShop = [&](bool open) {
        play->gameObject()->SetActive(!open);
        close->gameObject()->SetActive(open);
        guns->gameObject()->SetActive(open);
        boosters->gameObject()->SetActive(open);
        // A null tab matches neither guns nor boosters, so closing the shop hides all three cards.
        showTab(open ? boosters : nullptr);
    };
    showShop(false);
    shop->onClick.AddListener([&] { showShop(true); });
    close->onClick.AddListener([&] { showShop(false); });
    guns->onClick.AddListener([&] { showTab(guns); });
    boosters->onClick.AddListener([&] { showTab(boosters); });
    play->onClick.AddListener([&] { play->gameObject()->SetActive(false); });
    home.scene.frontEnd->SetAutoplayer(std::make_unique<lastwall::content::AutoplayPlayer>(false));
    home.scene.runtime.RunFrames(900);
    EXPECT_EQ(home.taps, (std::vector<std::string>{
                             "BtnShop", "Tab_ShopGuns", "Tab_ShopBoosters", "ButtonAmmo",
                             "Tab_ShopGuns", "Tab_ShopBoosters", "Tab_ShopGuns", "ButtonUpgrade",
                             "Tab_ShopGuns", "Tab_ShopBoosters", "BtnShopClose", "ButPlayBattle"}));
}

TEST(AutoplayPlayer, ItTapsTheHintsHoleAndLooksAroundWhenTapsThereDoNotMoveItOn) {
    HomeScreen screen;
    engine::GameObject* mask = engine::CreateObject("BlackMaskMain", screen.canvas->transform());
    mask->AddComponent<engine::RectTransform>();
    // The hole lies over a button the lesson asks for; the lesson never moves on.
    screen.scene.AddButton(mask->transform(), "CutOut", {600, 300}, {100, 60}, screen.taps);
    screen.Add("Next");
    screen.scene.frontEnd->SetAutoplayer(
        std::make_unique<lastwall::content::AutoplayPlayer>(false));
    screen.scene.runtime.RunFrames(12 * 3 * 8);
    // Stops the test here if there are fewer than six taps, since the range below would otherwise
    // run past the end of the list.
    ASSERT_GE(screen.taps.size(), 6u);
    // Three taps in the hole, then the hole and the other buttons by turns.
    EXPECT_EQ(std::vector<std::string>(screen.taps.begin(), screen.taps.begin() + 6),
              (std::vector<std::string>{"CutOut", "CutOut", "CutOut", "Next", "CutOut", "Next"}));
}

// A dialogue over the screen: its text box is tapped once the line shows its continue; a line
// that shows none is skipped after the reader waited 3 s; nothing under the dialogue is pressed.
TEST(AutoplayPlayer, ItReadsADialogueOnAndSkipsOneWhoseLineShowsNoContinue) {
    for (bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "a typed line" : "a line without text");
        HomeScreen screen;
        screen.Add("SkipButton");
        // Stands for a button under the dialogue; a single tap on it would fail either case.
        screen.Add("FreeButton");
        if (typed) screen.Add("ContinueButton");
        screen.scene.frontEnd->SetAutoplayer(
            std::make_unique<lastwall::content::AutoplayPlayer>(false));
        // 150 frames are 2.5 s, still inside the 3 s wait. The 60 frames run later bring it to 3.5
        // s, enough for one skip.
        screen.scene.runtime.RunFrames(150);
        if (typed) {
            ASSERT_FALSE(screen.taps.empty());
            // Nothing removes the continue button, so the number of taps is left open and each
            // must be this one. The check above is needed because an empty list would pass.
            EXPECT_EQ(screen.taps, std::vector<std::string>(screen.taps.size(), "ContinueButton"));
            continue;
        }
        EXPECT_TRUE(screen.taps.empty()) << "the reader waits";
        screen.scene.runtime.RunFrames(60);
        EXPECT_EQ(screen.taps, std::vector<std::string>{"SkipButton"});
    }
}

// Both cases show 21 gems and an offer at 16, so the price can be paid either way; the way the
// window was opened is what decides between taking the offer and closing it.
TEST(AutoplayPlayer, TheEnergyWindowAHintOpenedTakesTheGemOfferAnyOtherCloses) {
    for (const bool throughHint : {true, false}) {
        SCOPED_TRACE(throughHint ? "opened through the hint" : "opened by the play button");
        HomeScreen home;
        engine::Button* play = home.Add("ButPlayBattle");
        home.Add("Gems", "21");
        engine::Button* close = home.Add("ButtonClose");
        engine::Button* offer = home.Add("_ButtonBuyGreen_GemBig", "16");
        auto showWindow = [&](bool open) {
            close->gameObject()->SetActive(open);
            offer->gameObject()->SetActive(open);
        };
        showWindow(false);
        close->onClick.AddListener([&] { showWindow(false); });
        offer->onClick.AddListener([&] { showWindow(false); });
        engine::GameObject* mask = engine::CreateObject("BlackMaskMain", home.canvas->transform());
        mask->AddComponent<engine::RectTransform>();
        engine::Button* plus =
            home.scene.AddButton(mask->transform(), "CutOut", {600, 400}, {100, 60}, home.taps);
        plus->onClick.AddListener([&] {
            mask->SetActive(false);
            showWindow(true);
        });
        // With the mask on, the play button is visible too, yet the hint's hole is expected to be
        // tapped first.
        mask->SetActive(throughHint);
        // With no energy the play button opens the window and stays.
        play->onClick.AddListener([&] { showWindow(true); });
        home.scene.frontEnd->SetAutoplayer(
            std::make_unique<lastwall::content::AutoplayPlayer>(false));
        home.scene.runtime.RunFrames(12 * 3 * 2);
        // Only the first two taps are compared: the play button stays on screen, so more taps may
        // follow them.
        ASSERT_GE(home.taps.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(home.taps.begin(), home.taps.begin() + 2),
                  throughHint ? (std::vector<std::string>{"CutOut", "_ButtonBuyGreen_GemBig"})
                              : (std::vector<std::string>{"ButPlayBattle", "ButtonClose"}));
    }
}

// The display shows 20 gems against a price of 15, so the offer looks affordable and is tapped
// once. It stays on screen after the missing-gems window is closed, and the player has to remember
// that it failed.
TEST(AutoplayPlayer, AGemOfferThatFindsGemsMissingClosesThatWindowAndIsNotTriedAgain) {
    HomeScreen battle;
    battle.Add("BankGems", "20");
    engine::Button* offer = battle.Add("ContinueForGems", "15");
    engine::GameObject* missing = engine::CreateObject("NeedGemsWin", battle.canvas->transform());
    missing->AddComponent<engine::RectTransform>();
    engine::Button* close = battle.scene.AddButton(missing->transform(), "CloseButton", {600, 300},
                                                   {80, 80}, battle.taps);
    missing->SetActive(false);
    // The gems shown pay, the gems held do not.
    offer->onClick.AddListener([&] { missing->SetActive(true); });
    close->onClick.AddListener([&] { missing->SetActive(false); });
    battle.scene.frontEnd->SetAutoplayer(
        std::make_unique<lastwall::content::AutoplayPlayer>(false));
    // 216 frames are 18 looks, time enough to try the offer again. The whole list is compared, so
    // a second try would fail the test.
    battle.scene.runtime.RunFrames(12 * 3 * 6);
    EXPECT_EQ(battle.taps, (std::vector<std::string>{"ContinueForGems", "CloseButton"}));
}
