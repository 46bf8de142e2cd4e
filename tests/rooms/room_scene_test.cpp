// The room scene from its builder: the board of a level, scripted drags of the hero, the landing
// of each drop, the level's end and the camera.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "rooms/objects/health_bar.h"
#include "rooms/room_run.h"

using namespace engine;
using lastwall::testing::RoomRun;

namespace {
std::string LabelOf(GameObject* go) {
    Transform* label = go->transform()->FindDeep("HealthBar");
    auto* bar = label ? label->gameObject()->GetComponent<lastwall::HealthBar>() : nullptr;
    return bar && bar->healthTxt ? bar->healthTxt->text() : "<none>";
}
}  // namespace

TEST(RoomScene, LevelZeroShowsItsRoomsHeroAndObjects) {
    RoomRun run;
    run.Open(0);
    ASSERT_NE(run.hero(), nullptr);
    ASSERT_NE(run.manager(), nullptr);
    EXPECT_EQ(run.manager()->avalableCellsList.size(), 3u);
    EXPECT_EQ(run.manager()->currentNumRoomItems, 3);
    EXPECT_EQ(run.hero()->power, 5);
    EXPECT_EQ(LabelOf(run.hero()->gameObject()), "5");
    EXPECT_EQ(run.hero()->currentCell.get(), run.room(0));
    const auto shot = std::filesystem::path(LASTWALL_BINARY_DIR) / "room-level0.png";
    run.frontEnd().SetScreenshot(shot.string(), Time::frameCount() + 30);
    run.runtime().RunFrames(32);
    EXPECT_TRUE(std::filesystem::exists(shot));
}
