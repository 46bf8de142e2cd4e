/*
 * Checks how transforms combine through their parents, how they report angles and how siblings are
 * ordered, and also tests the random ranges. Vectors are compared with a tolerance of 1e-4, since
 * turning and scaling leave rounding errors.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"

using namespace engine;

namespace {
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}
}  // namespace

TEST(Transform, WorldValuesComposeThroughParents) {
    Runtime runtime;
    auto* parent = CreateObject("Parent")->transform();
    parent->SetPosition({2, 1, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 1});
    auto* child = CreateObject("Child", parent)->transform();
    child->SetLocalPosition({1, 0, 0});
    // The local (1, 0, 0) is scaled by 2 to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved
    // by (2, 1, 0), which gives (2, 3, 0).
    ExpectNear(child->position(), {2, 3, 0});
    ExpectNear(child->right(), {0, 1, 0});
    ExpectNear(child->InverseTransformPoint(child->position()), {0, 0, 0});
    ExpectNear(parent->InverseTransformPoint({2, 3, 0}), {1, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 1});

    // Reparenting keeps the world values, or the local ones.
    auto* other = CreateObject("Other")->transform();
    other->SetPosition({-5, 0, 0});
    // Keeps the world position, so the local x becomes 2 - (-5) = 7.
    child->SetParent(other, true);
    ExpectNear(child->position(), {2, 3, 0});
    ExpectNear(child->localPosition(), {7, 3, 0});
    child->SetParent(parent, false);
    ExpectNear(child->localPosition(), {7, 3, 0});
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_EQ(other->childCount(), 0);
}

TEST(Transform, TheTurnAboutYFlipsFacing) {
    Runtime runtime;
    auto* unit = CreateObject("Unit")->transform();
    unit->SetEulerAngles({0, 180, 0});
    ExpectNear(unit->right(), {-1, 0, 0});
    // The same turn can also be written as 180 about x and 180 about z, so this pins the form that
    // is read back.
    ExpectNear(unit->eulerAngles(), {0, 180, 0});
    unit->SetEulerAngles({0, 0, 30});
    ExpectNear(unit->eulerAngles(), {0, 0, 30});
}

TEST(Transform, SiblingOrder) {
    Runtime runtime;
    auto* root = CreateObject("Root")->transform();
    auto* a = CreateObject("A", root)->transform();
    auto* b = CreateObject("B", root)->transform();
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    b->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(0), a);
    // An index past the last child gives null.
    EXPECT_EQ(root->GetChild(5), nullptr);
}

TEST(Random, RangesFollowTheEngineConventions) {
    Runtime runtime({.seed = 7});
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        // The upper end is excluded for integers, so 3 never comes up, but allowed for floats.
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawMin |= v == 0;
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawMin);
    // An empty integer range returns its lower end.
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Setting the same state twice must repeat the same draw.
    Random::InitState(3);
    int first = Random::Range(0, 1000);
    Random::InitState(3);
    EXPECT_EQ(Random::Range(0, 1000), first);
}
