// The enemy's sensor in each of its shapes, facing either way, against a wall on its layer.
#include "battle/enemies/check_target_helper.h"

#include <gtest/gtest.h>

#include "battle/enemies/battle_layers.h"
#include "content/templates/enemies.h"
#include "engine/engine.h"

using namespace lastwall;

TEST(CheckTargetHelper, FindsTheWallAheadInEachShape) {
    using Type = CheckTargetHelper::CheckTargetType;
    struct Case {
        const char* name;
        Type type;
        float wallX;  // centre of a 1 x 4 wall, the sensor at the origin
        int direction;
        bool found;
    };
    // Both offsets have to turn with the facing. The circle's 2 must end up at -2 when facing
    // left: with radius 1.2 it reaches -3.2, past the wall's near face at -3. The box's -3 must
    // end up at 3 when facing right, where it covers 2 to 4 and meets the face at 3.5. An offset
    // that did not turn would miss both walls.
    const Case cases[] = {
        {"fan ahead, left", Type::LookAHead, -3, -1, true},
        {"fan ahead, right", Type::LookAHead, 3, 1, true},
        {"fan, wall behind", Type::LookAHead, 3, -1, false},
        {"fan, too far", Type::LookAHead, -7, -1, false},
        {"circle, offset turns with the facing", Type::Circle, -3.5f, -1, true},
        {"circle, wall behind", Type::Circle, 3.5f, -1, false},
        {"box, offset turns with the facing", Type::Box, 4, 1, true},
        {"box, wall behind", Type::Box, -4, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runtime for each case keeps the walls of earlier cases out of the search.
        engine::Runtime runtime;
        content::MakeSolidBlock("Wall", battle_layers::kWall, {c.wallX, 0}, {1, 4});
        content::MakeSolidBlock("Ground", battle_layers::kGround, {0, -3}, {40, 1});
        auto* sensor = engine::CreateObject("Sensor")->AddComponent<CheckTargetHelper>();
        sensor->checkTargetType = c.type;
        sensor->targetLayer = battle_layers::Mask(battle_layers::kWall);
        sensor->circleOffset = {2, 0};
        sensor->radius = 1.2f;
        sensor->boxOffset = {-3, 0};
        sensor->size = {2, 1};
        runtime.Step();
        EXPECT_EQ(sensor->CheckTarget(c.direction), c.found);
        // The facing is stored even when nothing is found.
        EXPECT_EQ(sensor->dir, c.direction);
    }
}

TEST(CheckTargetHelper, TheFanCoversItsWidth) {
    engine::Runtime runtime;
    // A small target high up the fan's far edge: only an outer line meets it.
    content::MakeSolidBlock("Target", battle_layers::kWall, {-4.8f, 2.2f}, {0.4f, 0.4f});
    auto* sensor = engine::CreateObject("Sensor")->AddComponent<CheckTargetHelper>();
    sensor->targetLayer = battle_layers::Mask(battle_layers::kWall);
    runtime.Step();
    // The target covers x from -5 to -4.6 and y from 2 to 2.4, so a level line from the sensor
    // passes below it. The first call relies on the sensor's default fan, the other two pass its
    // length.
    EXPECT_TRUE(sensor->CheckTarget(-1));
    EXPECT_TRUE(sensor->CheckTargetManual(-1, 5));
    EXPECT_FALSE(sensor->CheckTargetManual(-1, 3)) << "a shorter fan falls short";
}
