// The continue window: its countdown, the gem continue and the need-gems window.
#include <gtest/gtest.h>

#include <string>

#include "battle/enemies/the_fortrest.h"
#include "battle/ui/window_continue.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "support/battle_scene.h"

using namespace lastwall;
using lastwall::testing::BattleScene;

namespace {
// A scene at level `level` whose wall has fallen and whose continue window has opened.
struct OpenOffer {
    // The scene plays the level after the last one passed, so the default of 5 opens the offer on
    // level 6 and OpenOffer(0, 1) opens it on level 2. Progress and gems are set through the
    // scene's preparation step, so they are in place before the window is built and chooses its
    // buttons.
    explicit OpenOffer(int gems, int levelPass = 5)
        : scene(
              [&] {
                  PlayerProfile::gameData->LevelReached = levelPass;
                  PlayerProfile::gameData->Gems = gems;
              },
              levelPass + 1) {
        scene.battle().PreGameOver();
        scene.RunSeconds(1.55f);
        // The pointer is borrowed from the scene and stays null when no window came up, so each
        // test asserts it before use.
        window = engine::FindObjectOfType<WindowContinue>();
    }
    BattleScene scene;
    WindowContinue* window = nullptr;
};
}  // namespace

TEST(WindowContinue, CountsDownFromSixAndLosesTheLevelAtZero) {
    OpenOffer offer(0, 1);
    ASSERT_NE(offer.window, nullptr);
    EXPECT_EQ(offer.window->countdownText->text(), "6");
    EXPECT_FALSE(offer.window->continueForGemsButton->activeSelf());  // below the gem level
    EXPECT_TRUE(offer.window->continueForGemsButtonDisable->activeSelf());
    // No advertisement module in this scene: neither the advertisement nor the free continue.
    for (const char* button : {"AdButton", "FreeButton"})
        EXPECT_FALSE(offer.window->transform()
                         ->Find(std::string("Frame/ContinueForAds/") + button)
                         ->gameObject()
                         ->activeSelf())
            << button;
    // With 5.5 of the 6 seconds gone, the half second left still reads 1, so the text rounds up.
    // The next 0.6 s brings the total to 6.1 s, just past zero.
    offer.scene.RunSeconds(5.5f);
    EXPECT_EQ(offer.window->countdownText->text(), "1");
    EXPECT_EQ(offer.scene.battle().State(), GameState::Pause);
    offer.scene.RunSeconds(0.6f);
    EXPECT_EQ(offer.scene.battle().State(), GameState::GameOver);
    EXPECT_FALSE(offer.window->gameObject()->activeSelf());
    EXPECT_EQ(offer.scene.listener->gameOvers, 1);
}

TEST(WindowContinue, FifteenGemsBuyTheContinue) {
    OpenOffer offer(15);
    ASSERT_NE(offer.window, nullptr);
    EXPECT_TRUE(offer.window->continueForGemsButton->activeSelf());
    offer.window->But_ContinueForGems();
    // The price takes the whole purse, 15 - 15 = 0, and both purchase counters go up by one.
    EXPECT_EQ(PlayerProfile::SavedGems(), 0);
    EXPECT_EQ(PlayerProfile::CountBuyContinue(), 1);
    EXPECT_EQ(PlayerProfile::CurrentLevelBuyContinue(), 1);
    EXPECT_EQ(offer.scene.battle().State(), GameState::Playing);
    EXPECT_FLOAT_EQ(engine::FindObjectOfType<TheFortrest>()->currentHealth, 400);
    EXPECT_FALSE(offer.window->gameObject()->activeSelf());
}

TEST(WindowContinue, TenGemsOfFifteenOpenTheNeedWindowThatFollowsTheGems) {
    OpenOffer offer(10);
    ASSERT_NE(offer.window, nullptr);
    offer.window->But_ContinueForGems();
    // A purchase that cannot be paid takes nothing; the window shows the shortfall instead, 15 -
    // 10 = 5.
    EXPECT_EQ(PlayerProfile::SavedGems(), 10);
    ASSERT_TRUE(offer.window->NeedGemsWin->activeSelf());
    EXPECT_EQ(offer.window->needGemsText->text(), "5");
    // The gems change without a call to the window, so a text of 2 (15 - 13) proves that it reads
    // the purse again by itself.
    PlayerProfile::SavedGems(13);
    offer.scene.RunSeconds(2);
    EXPECT_EQ(offer.window->needGemsText->text(), "2");
    PlayerProfile::SavedGems(15);
    offer.scene.RunSeconds(1);
    EXPECT_EQ(offer.window->needGemsText->text(), "0");
    // At a shortfall of 0 the window stays up for a moment, still open here and gone 0.6 s later.
    EXPECT_TRUE(offer.window->NeedGemsWin->activeSelf());
    offer.scene.RunSeconds(0.6f);
    EXPECT_FALSE(offer.window->NeedGemsWin->activeSelf());
    EXPECT_EQ(offer.scene.battle().State(), GameState::Pause);  // the countdown stays stopped
    // Closing the need window buys nothing by itself: the button has to be pressed again, now with
    // 15 gems.
    offer.window->But_ContinueForGems();
    EXPECT_EQ(offer.scene.battle().State(), GameState::Playing);
}
