// The level map of the home screen: its blocks, the page it opens on, paging, and locked levels.
#include <gtest/gtest.h>

#include "core/profile/player_profile.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/map/level.h"
#include "home/menu/home_world.h"
#include "home/menu/main_menu_home_scene.h"

namespace lastwall {
namespace {

using testing::HomeWorld;

constexpr const char* kMap = "/HomeWindows/SafeArea/MapUI/BG/";

// At home with `passed` levels passed, stars on every level (locked ones too), and the map of
// `levels` levels open.
struct MapWorld {
    // The menu needs its opening frames before its Instance is used. The level count is set before
    // the map opens, so that the blocks are built from it.
    MapWorld(int levels, int passed) : world(Player(passed), 5) {
        world.Frames(30);
        PlrRemoteSettings::countAllLevels = levels;
        MainMenuHomeScene::Instance->ButOpenMap(true);
        world.Frames(30);
    }
    // The count is static and would carry over into later tests. The destructor restores it even
    // when a failed ASSERT leaves the test early.
    ~MapWorld() { PlrRemoteSettings::countAllLevels = 100; }
    static PlrProfData Player(int passed) {
        PlrProfData record = testing::ReturningPlayer(passed);
        // Every level gets three stars in the record, so a level shown without stars must be
        // hiding them because of its state and not for lack of data.
        record.LevelStars.assign(100, 3);
        return record;
    }
    static std::string Page() {
        engine::GameObject* label = engine::GameObject::Find(std::string(kMap) + "worldTxt");
        return label ? label->GetComponent<engine::Text>()->text() : "<none>";
    }
    static Level* Button(int level) {
        // Adding 9 before the integer division rounds up to blocks of ten: levels 1 to 10 are in
        // World1, 11 in World2, 24 in World3 and 100 in World10.
        engine::GameObject* go = engine::GameObject::Find(
            std::string(kMap) + "Viewport/MapBlocks/World" + std::to_string((level + 9) / 10) +
            "/Level" + std::to_string(level));
        return go ? go->GetComponent<Level>() : nullptr;
    }
    HomeWorld world;
};

struct BlocksCase {
    int levels;
    int passed;
    const char* page;
    int lastButton;  // the last level with a button; 0 for none
};

TEST(LevelMap, BuildsWholeBlocksAndOpensOnTheNextLevelsBlock) {
    // With 23 passed the next level is 24, which is in block 3. Only full blocks of ten are built:
    // 95 levels give 9 blocks and no buttons for 91 to 95, and 8 levels give none, so the page
    // reads 1/0.
    const BlocksCase cases[] = {
        {100, 0, "1/10", 100}, {100, 23, "3/10", 100}, {95, 0, "1/9", 90}, {8, 0, "1/0", 0}};
    for (const BlocksCase& c : cases) {
        MapWorld map(c.levels, c.passed);
        EXPECT_EQ(MapWorld::Page(), c.page) << c.levels << " " << c.passed;
        if (c.lastButton) {
            EXPECT_NE(MapWorld::Button(c.lastButton), nullptr) << c.lastButton;
        }
        // With lastButton 0 this looks for level 1, which shows that not even the first button was
        // built.
        EXPECT_EQ(MapWorld::Button(c.lastButton + 1), nullptr) << c.lastButton + 1;
    }
}

TEST(LevelMap, PagingStopsAtTheEndsAndAlwaysNamesTheBlockOnScreen) {
    MapWorld map(100, 23);
    // From page 3, seven clicks reach page 10 and two more push against the end. Of the twelve
    // clicks back, nine reach page 1 and three are surplus. The last Next must give page 2 at
    // once, so surplus clicks may not be stored up.
    for (int i = 0; i < 9; ++i) map.world.Click(std::string(kMap) + "Next", 3);
    EXPECT_EQ(MapWorld::Page(), "10/10");
    for (int i = 0; i < 12; ++i) map.world.Click(std::string(kMap) + "Pre", 3);
    EXPECT_EQ(MapWorld::Page(), "1/10");
    map.world.Click(std::string(kMap) + "Next", 3);
    EXPECT_EQ(MapWorld::Page(), "2/10");
}

TEST(LevelMap, TheNextLevelIsMarkedAndLockedLevelsShowNoStarsAndDoNothing) {
    MapWorld map(100, 23);
    // With 23 levels passed, 24 is the next and 25 the first locked one. All three are in block 3,
    // the page the map opens on.
    Level* passed = MapWorld::Button(23);
    Level* next = MapWorld::Button(24);
    Level* locked = MapWorld::Button(25);
    ASSERT_TRUE(passed && next && locked);
    EXPECT_TRUE(passed->starGroup->activeSelf());
    EXPECT_TRUE(passed->star3->activeSelf());
    EXPECT_TRUE(next->imgOpen->activeSelf());
    // The record holds three stars for level 24 too, but it is not passed yet, so the group stays
    // hidden.
    EXPECT_FALSE(next->starGroup->activeSelf());
    EXPECT_TRUE(locked->imgLock->activeSelf());
    EXPECT_FALSE(locked->star1->activeSelf());
    EXPECT_FALSE(locked->button->interactable);
    // The locked level is clicked first, because the click on level 24 leaves the menu and the map
    // with it.
    map.world.Click(std::string(kMap) + "Viewport/MapBlocks/World3/Level25", 60);
    EXPECT_EQ(HomeWorld::Scene(), "Menu");
    map.world.Click(std::string(kMap) + "Viewport/MapBlocks/World3/Level24", 90);
    EXPECT_EQ(HomeWorld::Scene(), "Playing");
    EXPECT_EQ(PlayerProfile::levelPlaying, 24);
}

}  // namespace
}  // namespace lastwall
