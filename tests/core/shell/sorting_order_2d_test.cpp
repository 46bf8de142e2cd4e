/*
 * Checks how SortingOrder2D turns a character's height into a draw order and a depth. The order is
 * y times -100, cut to a whole number, plus an offset; the depth is a tenth of y, negative for
 * sprites and positive for skeletons. A helper builds the character and sets the component's
 * fields, and the first step of the runtime then applies them. Further tests cover orders set by
 * hand, updates on every frame, and characters the component must leave alone.
 */
#include "core/shell/sorting_order_2d.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"

using lastwall::SortingOrder2D;

namespace {

// A character with a sprite, a skeleton and a helmet, not yet past its first frame.
struct Character {
    explicit Character(engine::Vec3 position, engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine::CreateObject("Zombie", parent);
        object->transform()->SetPosition(position);
        sprite = object->AddComponent<engine::SpriteRenderer>();
        skeleton = object->AddComponent<engine::SkeletonAnimation>();
        // The helmet is a child object with a sprite renderer of its own, apart from the one on
        // the body.
        helmet = engine::CreateObject("Helmet", object->transform())
                     ->AddComponent<engine::SpriteRenderer>();
        order = object->AddComponent<SortingOrder2D>();
        // These fields have to be set before the first step, since that is when the component
        // reads them and sorts.
        order->targetRenderer = sprite;
        order->targetSkeleton = skeleton;
        order->helmetRenderer = helmet;
        order->sortingLayer = "Enemy";
    }
    engine::Vec3 position() const { return order->transform()->position(); }

    // Plain pointers into the scene: Character has no destructor that removes the objects, so they
    // outlast it.
    engine::SpriteRenderer* sprite;
    engine::SkeletonAnimation* skeleton;
    engine::SpriteRenderer* helmet;
    SortingOrder2D* order;
};

class DrawOrder : public ::testing::Test {
protected:
    // The layers are defined after the runtime member is built. "Enemy" has to be among them
    // because each character is put on it.
    DrawOrder() { engine::SortingLayers::Define({"Default", "Enemy", "Player", "Character"}); }
    engine::Runtime runtime;
};

// One height with its expected order and depth. The skeleton flag chooses which of the two
// renderers is sorted; the other must keep order 0.
struct HeightCase {
    const char* name;
    bool skeleton;
    float y;
    int offsetStep;
    int order;
    float depth;
};

class DrawOrderByHeight : public DrawOrder, public ::testing::WithParamInterface<HeightCase> {};

}  // namespace

TEST_P(DrawOrderByHeight, OrderAndDepthFollowTheHeightOnTheFirstFrame) {
    const auto& c = GetParam();
    // The x of 3 and the height must come through unchanged, while the z of 0 is replaced by the
    // depth.
    Character character({3, c.y, 0});
    character.order->skeletonOrder = c.skeleton;
    character.order->offsetStep = c.offsetStep;
    runtime.Step();

    if (c.skeleton) {
        EXPECT_EQ(character.skeleton->sortingOrder, c.order);
        EXPECT_EQ(character.skeleton->sortingLayerName(), "Enemy");
        EXPECT_EQ(character.order->sortingOrder, c.order);
        // One above the skeleton, so the helmet is drawn over the head it sits on.
        EXPECT_EQ(character.helmet->sortingOrder, c.order + 1);
        EXPECT_EQ(character.sprite->sortingOrder, 0);
    } else {
        EXPECT_EQ(character.sprite->sortingOrder, c.order);
        EXPECT_EQ(character.sprite->sortingLayerName(), "Enemy");
        EXPECT_EQ(character.skeleton->sortingOrder, 0);
        EXPECT_EQ(character.helmet->sortingOrder, 0);  // the helmet follows skeletons only
    }
    EXPECT_FLOAT_EQ(character.position().x, 3);
    EXPECT_FLOAT_EQ(character.position().y, c.y);
    EXPECT_FLOAT_EQ(character.position().z, c.depth);
}

// For sprite_low, -1.234 * -100 is 123.4 and becomes 123. For toward_zero_negative, -1.6 becomes
// -1 where rounding down would give -2. For offset_crosses_zero, -5 + 3 gives -2. The last
// argument turns each case's name into the test name, so names must be unique and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrderByHeight,
    ::testing::Values(HeightCase{"sprite_high", false, 2.5f, 0, -250, -0.25f},
                      HeightCase{"skeleton_high", true, 2.5f, 0, -250, 0.25f},
                      HeightCase{"sprite_low", false, -1.234f, 0, 123, 0.1234f},
                      HeightCase{"skeleton_low", true, -1.234f, 0, 123, -0.1234f},
                      HeightCase{"offset", false, 1, 7, -93, -0.1f},
                      // Truncated toward zero, not rounded down.
                      HeightCase{"toward_zero_negative", true, 0.016f, 0, -1, 0.0016f},
                      HeightCase{"toward_zero_positive", false, -0.019f, 0, 1, 0.0019f},
                      HeightCase{"offset_crosses_zero", true, 0.05f, 3, -2, 0.005f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawOrder, ManualOrderKeepsTheHelmetInFrontAndLeavesThePositionAlone) {
    Character character({0, 2, 0});
    character.order->skeletonOrder = true;
    runtime.Step();
    engine::LogCapture log;
    character.order->SetupSkeletonManual(5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "SortingOrder2D::SetupSkeletonManual"));
    EXPECT_EQ(character.skeleton->sortingOrder, 5);
    EXPECT_EQ(character.order->sortingOrder, 5);
    EXPECT_EQ(character.helmet->sortingOrder, 6);
    // Still the depth from the first step, 2 / 10 for a skeleton: a manual order changes the order
    // alone.
    EXPECT_FLOAT_EQ(character.position().z, 0.2f);

    // Goes back to the order by height and drops the manual 5: 2 * -100 is -200, with the helmet
    // one above.
    character.order->SetupSkeleton();
    EXPECT_EQ(character.skeleton->sortingOrder, -200);
    EXPECT_EQ(character.helmet->sortingOrder, -199);
}

TEST_F(DrawOrder, AnUpdatingCharacterFollowsItsHeightEveryFrameUntilUpdateIsCleared) {
    Character character({0, 1, 0});
    character.order->update = true;
    runtime.Step();
    EXPECT_EQ(character.sprite->sortingOrder, -100);

    character.order->transform()->SetPosition({0, -0.5f, 0});
    runtime.Step();
    // The new height of -0.5 gives order 50 and, for a sprite, depth 0.05.
    EXPECT_EQ(character.sprite->sortingOrder, 50);
    EXPECT_FLOAT_EQ(character.position().z, 0.05f);

    character.order->update = false;
    runtime.Step();  // the routine sees the cleared flag and ends
    character.order->transform()->SetPosition({0, 3, 0});
    runtime.Step();
    // A height of 3 would give -300, so 50 shows that the last move was not followed. The count of
    // 0 shows that the routine has ended and is not merely idle.
    EXPECT_EQ(character.sprite->sortingOrder, 50);
    EXPECT_EQ(runtime.waitingRoutineCount(), 0u);
}

TEST_F(DrawOrder, ARoomCharacterIsLeftToTheRoomCode) {
    Character character({0, 2.5f, 0.7f});
    character.order->isRoomCharacter = true;
    // Set as well to show that the room flag wins: without it this height would give order -250
    // and depth -0.25, and a routine would stay behind.
    character.order->update = true;
    character.sprite->sortingOrder = 42;
    runtime.Step();
    EXPECT_EQ(character.sprite->sortingOrder, 42);
    EXPECT_FLOAT_EQ(character.position().z, 0.7f);
    EXPECT_EQ(runtime.waitingRoutineCount(), 0u);
}

TEST_F(DrawOrder, ACharacterUnderAParentNamesItInTheLog) {
    engine::GameObject* wave = engine::CreateObject("Wave");
    Character character({0, 0, 0}, wave->transform());
    character.order->update = true;
    // The capture begins before the step because the line is written when the component starts, in
    // its first frame.
    engine::LogCapture log;
    runtime.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug,
                             "SortingOrder2D::Start Wave isRoomCharacter=False update=True"));
}
