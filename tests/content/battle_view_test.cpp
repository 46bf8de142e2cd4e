// The defence scene's view: the camera comes down onto the field while the level starts, under
// the sky and over the wreckage and ground of the levels passed, the sky's edge never in view.
#include <gtest/gtest.h>

#include <string>

#include "battle/waves/game_level_setup.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "support/battle_scene.h"

using namespace lastwall;
using lastwall::testing::BattleScene;

namespace {
// Gives null both when no object lies at the path and when the object has no sprite renderer, so
// the test asserts each result before using it.
engine::SpriteRenderer* Picture(const char* path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// The height of the view's top edge: orthographicSize is half the view's height, added to the
// camera's own y. The main camera must exist, which the test asserts before the first call.
float ViewTop() {
    const engine::Camera* camera = engine::Camera::main();
    return camera->transform()->position().y + camera->orthographicSize;
}
}  // namespace

TEST(BattleView, TheCameraComesDownUnderTheSkyOfTheLevelRange) {
    struct Case {
        int levelPass;
        const char* range;
    };
    // One level from each range in the list below: 12 falls between 10 and 29, the entry at index
    // 1, so the names must end in 1. The scene itself plays the next level, 13.
    for (const Case& c : {Case{0, "0"}, Case{12, "1"}, Case{40, "2"}}) {
        SCOPED_TRACE(c.levelPass);
        BattleScene scene(
            [&] {
                PlayerProfile::gameData->LevelReached = c.levelPass;
                auto* setup =
                    engine::CreateObject("GameLevelSetup")->AddComponent<GameLevelSetup>();
                const int ranges[][2] = {{0, 9}, {10, 29}, {30, 100000}};
                for (int i = 0; i < 3; ++i)
                    setup->backgroundList.push_back({engine::Sprites::LoadOrPlaceholder(
                                                         "Sprites/battle_sky" + std::to_string(i)),
                                                     ranges[i][0], ranges[i][1]});
            },
            c.levelPass + 1);
        engine::SpriteRenderer* sky = Picture("/Background");
        engine::SpriteRenderer* ground = Picture("/Ground");
        ASSERT_NE(sky, nullptr);
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(sky->sprite->name(), std::string("battle_sky") + c.range);
        EXPECT_EQ(ground->sprite->name(), std::string("battle_ground") + c.range);
        engine::SpriteRenderer* ruins = Picture("/Ruins");
        ASSERT_NE(ruins, nullptr);
        EXPECT_EQ(ruins->sprite->name(), std::string("battle_ruins") + c.range);
        // Kept from before the first step, to prove at the end that the wreckage did not move
        // along with the camera.
        const float ruinsY = ruins->transform()->position().y;
        EXPECT_FLOAT_EQ(sky->transform()->localScale().x, 1.47f);

        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        // Holds the previous frame's height. The camera must start above 2.5 and may only sink, so
        // the last value is also the lowest.
        float lastY = camera->transform()->position().y;
        EXPECT_GT(lastY, 2.5f);
        for (int frame = 0; frame < 200; ++frame) {
            scene.runtime().Step();
            const float y = camera->transform()->position().y;
            // Equal heights are allowed, because the camera stands still once it is down.
            EXPECT_LE(y, lastY);
            lastY = y;
            // Checked after every step, since the sky could fall short midway and fit again at the
            // end. The small margin absorbs float rounding, and the assertion stops at the first
            // bad frame.
            ASSERT_GE(sky->bounds().max().y, ViewTop() - 1e-3f) << "frame " << frame;
        }
        EXPECT_NEAR(lastY, 0, 1e-3);
        // The ground's grass stays over the sky's lower edge and the wreckage's foot, which
        // stays on the field while the camera comes down.
        EXPECT_LT(sky->bounds().min().y, ground->bounds().center.y);
        EXPECT_LT(ruins->bounds().min().y, ground->bounds().max().y - 0.3f);
        EXPECT_GT(ruins->bounds().min().y, ground->bounds().center.y);
        EXPECT_FLOAT_EQ(ruins->transform()->position().y, ruinsY);
    }
}
