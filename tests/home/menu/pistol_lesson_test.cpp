// The pistol-upgrade lesson at home, from the place the level-3 victory left it: the shop opens
// over the menu, the hint's hole lies over the pistol's upgrade button, the upgrade moves the
// lesson on, and its last dialogue hands over to the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/rect_transform.h"
#include "home_world.h"

namespace lastwall {
namespace {

using testing::HomeWorld;

engine::GameObject* HintHole() {
    engine::GameObject* mask = engine::GameObject::Find("BlackMaskMain");
    engine::Transform* hole = mask ? mask->transform()->Find("CutOut") : nullptr;
    return hole && hole->gameObject()->activeInHierarchy() ? hole->gameObject() : nullptr;
}

// Two elements of overlay canvases (whose units are screen pixels) cover a common area.
bool Overlap(const engine::GameObject& a, const engine::GameObject& b) {
    const auto ca = a.GetComponent<engine::RectTransform>()->GetWorldCorners();
    const auto cb = b.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return std::min(ca[2].x, cb[2].x) > std::max(ca[0].x, cb[0].x) &&
           std::min(ca[2].y, cb[2].y) > std::max(ca[0].y, cb[0].y);
}

TEST(PistolLesson, RunsFromTheVictoryPlaceThroughTheShopToTheNextLevel) {
    PlrProfData record = testing::ReturningPlayer(3, 1);
    record.Coins = 250;
    record.CurrentTutorial = 3;
    record.CurrentDialogueId_inTutorial = 1;
    HomeWorld world(record, 3);
    ASSERT_TRUE(world.arrived());
    ASSERT_TRUE(world.runtime().RunUntil([] { return HintHole() != nullptr; }, 5))
        << "the lesson's hint shows";
    EXPECT_EQ(PlayerProfile::CurrentDialogueId_inTutorial(), 2);
    EXPECT_TRUE(HomeWorld::Shown("/HomeMenu$$/SafeArea/MenuScene/ShopUI"));
    EXPECT_FALSE(HomeWorld::Shown("/HomeMenu$$/SafeArea/MenuScene/MainMenuUI"))
        << "the menu no longer covers the shop";
    EXPECT_TRUE(PlayerProfile::IsDelayedSaving());

    world.Frames(30);
    // The hint's text box leaves the shop's tabs in sight.
    const engine::GameObject* popup = engine::GameObject::Find("TutorialPanel");
    ASSERT_TRUE(popup && popup->activeInHierarchy());
    for (const char* tab :
         {"Tab_ShopGuns", "Tab_ShopBoosters", "Tab_ShopDefenders", "Tab_ShopCoins"})
        EXPECT_FALSE(Overlap(
            *popup,
            *engine::GameObject::Find(std::string("/HomeMenu$$/SafeArea/MenuScene/ShopUI/") + tab)))
            << tab;

    // The player taps where the hint points.
    const std::optional<engine::Vec2> hole = engine::ScreenCentreOf(*HintHole());
    ASSERT_TRUE(hole);
    world.input().Tap(engine::Time::frameCount() + 1, *hole);
    world.Frames(10);
    EXPECT_EQ(PlayerProfile::ItemCurrentUpgrade(PlayerProfile::pistolId, TYPE_ITEM::WEAPON), 1);
    EXPECT_EQ(PlayerProfile::SavedCoins(), 50) << "the first upgrade costs the whole hundreds";

    ASSERT_TRUE(world.runtime().RunUntil(
        [] { return PlayerProfile::CurrentDialogueId_inTutorial() == 3; }, 3))
        << "the lesson's last dialogue follows";
    // Its lines are read through, then the next level starts.
    for (int tap = 0; tap < 20 && HomeWorld::Scene() == "Menu"; ++tap)
        world.Click("ContinueButton", 30);
    EXPECT_EQ(HomeWorld::Scene(), "Playing");
    EXPECT_EQ(PlayerProfile::levelPlaying, 4);
    EXPECT_EQ(PlayerProfile::CurrentTutorial(), -100);
    EXPECT_FALSE(PlayerProfile::IsDelayedSaving());
    EXPECT_EQ(world.Events("qn3_EndDialogue"), 1) << "the tutorial's end is reported once";
}

}  // namespace
}  // namespace lastwall
