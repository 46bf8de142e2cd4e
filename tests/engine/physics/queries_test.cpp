/*
 * Checks the ray, line, circle, box and point queries of Physics2D: what they find, in what order
 * and with which distances. Many tests move, re-parent, disable or re-layer a collider and query
 * again without a step, because queries must reflect the scene as it is now. Results come nearest
 * first, and colliders at equal distance come in the order they were made. Names reduces hits to
 * object names, so one comparison checks both content and order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_scene.h"

using namespace engine;
using Body = PhysicsScene::Body;

namespace {

// Keeps the order of the hits and reads each collider without a check, so it is meant for hits
// from the "All" queries, which hold a collider each.
std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) names.push_back(hit.collider->name());
    return names;
}

TEST(Queries, RayFindsARowOfBoxesNearestFirstWithDistancesAndNormals) {
    PhysicsScene scene;
    scene.Box("far", {6, 0}, {1, 1});
    scene.Box("near", {2, 0}, {1, 1}, Body::Kinematic);
    scene.Box("middle", {4, 0}, {1, 1}, Body::None, true);
    scene.Box("twin", {4, 0}, {1, 1});  // same distance as "middle": made later, comes later

    // The direction has length 2 but only its heading counts; distances are in world units. "near"
    // begins at 2 - 0.5 = 1.5, and the fraction is 1.5 / 10 = 0.15.
    auto hits = Physics2D::RaycastAll({0, 0}, {2, 0}, 10);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"near", "middle", "twin", "far"}));
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hits[0].fraction, 0.15f, 1e-5f);
    EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-4f);
    EXPECT_EQ(hits[0].normal, Vec2(-1, 0));
    EXPECT_EQ(hits[0].rigidbody, hits[0].collider->GetComponent<Rigidbody2D>());
    EXPECT_EQ(hits[3].gameObject()->name(), "far");
    EXPECT_NEAR(hits[3].distance, 5.5f, 1e-4f);

    // With a length of 4 the ray reaches "near" at 1.5 and the two boxes at 3.5, but not "far" at
    // 5.5.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 4)).size(), 3u);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->name(), "near");
    // This line runs from right to left, so the box that was last above is now first.
    EXPECT_EQ(Physics2D::Linecast({10, 0}, {0, 0}).collider->name(), "far");
    // Index 1 is "near", the second object made. The mask ~(1 << 3) leaves out only layer 3, so
    // the ray passes through to "middle".
    scene.runtime.objects()[1]->SetLayer(3);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10, ~(1 << 3)).collider->name(), "middle");
}

TEST(Queries, RayStartingInsideABoxHitsItFirstAtDistanceZero) {
    PhysicsScene scene;
    scene.Box("outer", {3, 0}, {1, 1});
    scene.Box("start", {0, 0}, {2, 2});
    scene.Circle("ball", {0.2f, 0}, 0.5f);

    // The origin lies inside both "start" and "ball", so both have distance 0 and the order of
    // creation decides. "outer" was made first but is farther away, so distance goes before
    // creation order.
    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 10);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"start", "ball", "outer"}));
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].point, Vec2(0, 0));
    // No surface is crossed at distance 0, so the normal simply points against the ray.
    EXPECT_EQ(hits[0].normal, Vec2(-1, 0));
    EXPECT_EQ(hits[1].distance, 0);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10).collider->name(), "start");
}

TEST(Queries, OverlapsGiveEachColliderItsPointNearestTheCentre) {
    PhysicsScene scene;
    scene.Box("side", {1.25f, 0}, {1, 1});
    scene.Circle("above", {0, 2}, 0.5f);
    scene.Box("under", {0, 0}, {0.5f, 0.5f}, Body::Kinematic, true);
    scene.Box("away", {5, 5}, {1, 1});

    // "under" contains the centre and gets distance 0. "side" starts at 1.25 - 0.5 = 0.75 and
    // "above" at 2 - 0.5 = 1.5, while the nearest corner of "away" is more than 6 units off.
    auto hits = Physics2D::OverlapCircleAll({0, 0}, 2);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"under", "side", "above"}));
    EXPECT_EQ(hits[0].point, Vec2(0, 0));
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[1].point.x, 0.75f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 0.75f, 1e-4f);
    EXPECT_NEAR(hits[2].point.y, 1.5f, 1e-4f);
    EXPECT_NEAR(hits[2].distance, 1.5f, 1e-4f);
    // A radius of 0.7 stops just short of "side" at 0.75.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.7f)->name(), "under");
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.7f)).size(), 1u);

    // The box covers x from 0 to 1 and y from 0 to 1.6. Measured from its centre (0.5, 0.8) the
    // nearest points are about 0.39, 0.60 and 0.80 away, so "side" now comes before "under".
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0.5f, 0.8f}, {1, 1.6f}, 0)),
              (std::vector<std::string>{"side", "under", "above"}));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({1.5f, 0.4f})), std::vector<std::string>{"side"});
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);
}

TEST(Queries, AMovedObjectIsFoundWithoutAStep) {
    PhysicsScene scene;
    BoxCollider2D* box = scene.Box("box", {10, 0}, {1, 1}, Body::Kinematic);
    BoxCollider2D* child = scene.Box("child", {0, 0}, {1, 1});
    // With false the child keeps its local values instead of its world place, so the local (0, 3)
    // set next means (10, 3) in the world.
    child->transform()->SetParent(box->transform(), false);
    child->transform()->SetLocalPosition({0, 3, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({10, 3}), child);
    // Moving only the parent must carry the child's collider along at the very next query, with no
    // step in between.
    box->transform()->SetPosition({0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), child);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), nullptr);
}

// Body-less colliders are looked at only when their transforms (or parents) moved since the
// last query; these cases also pass more moves than the world follows one by one, and an object
// destroyed in between.
TEST(Queries, ABodylessColliderFollowsItsParentsAcrossManyMovesAndDestructions) {
    PhysicsScene scene;
    GameObject* root = CreateObject("root");
    GameObject* middle = CreateObject("middle", root->transform());
    BoxCollider2D* leaf = scene.Box("leaf", {0, 0}, {1, 1});
    leaf->transform()->SetParent(middle->transform(), false);
    BoxCollider2D* still = scene.Box("still", {-20, 0}, {1, 1});
    // This first query brings the colliders up to date, so the ones below depend on each later
    // move being noticed.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), leaf);

    root->transform()->SetPosition({5, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), leaf);
    middle->transform()->SetLocalPosition({0, 2, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({5, 2}), leaf);

    // This move comes before the flood of moves of "busy", so it would be lost if only the latest
    // ones were kept. The leaf belongs at (-5, 0) + (0, 2).
    root->transform()->SetPosition({-5, 0});
    GameObject* busy = CreateObject("busy");
    for (int i = 0; i < 5000; ++i) busy->transform()->SetPosition({static_cast<float>(i), 0});
    EXPECT_EQ(Physics2D::OverlapPoint({-5, 2}), leaf);

    // After the frame's physics: moves the root and itself, then is gone by the next query.
    struct MoveAndVanish : Component {
        Transform* other = nullptr;
        void LateUpdate() override {
            other->SetPosition({8, 0});
            transform()->SetPosition({1, 1});
            Destroy(gameObject());
        }
    };
    busy->AddComponent<MoveAndVanish>()->other = root->transform();
    // The first step runs LateUpdate, which moves the root to x = 8 and ends "busy". The second
    // runs with that object gone while its last move may still be waiting to be handled.
    scene.runtime.Step();
    scene.runtime.Step();
    EXPECT_EQ(Physics2D::OverlapPoint({8, 2}), leaf);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 2}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-20, 0}), still);
}

// A move reaches a collider through the parents it has now: after its branch changed parent,
// and after the collider left the world and came back.
TEST(Queries, AColliderFollowsTheParentsItsBranchWasMovedTo) {
    PhysicsScene scene;
    GameObject* first = CreateObject("first");
    GameObject* second = CreateObject("second");
    GameObject* branch = CreateObject("branch", first->transform());
    BoxCollider2D* leaf = scene.Box("leaf", {0, 0}, {1, 1});
    leaf->transform()->SetParent(branch->transform(), false);
    // The leaf itself is not touched here; only its parent changes branch. From now on its place
    // depends on "second".
    branch->transform()->SetParent(second->transform(), false);

    second->transform()->SetPosition({4, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0}), leaf);
    // The former parent moves away, and the leaf must stay where it is.
    first->transform()->SetPosition({-9, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0}), leaf);

    // Switching off and on takes the collider out of the world and puts it back, after which the
    // link to its present parents has to work again.
    leaf->SetEnabled(false);
    leaf->SetEnabled(true);
    second->transform()->SetPosition({7, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({7, 0}), leaf);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0}), nullptr);
}

// Rotation in degrees and scale of the object, with the centre and half size that the collider's
// upright bounds should then have.
struct TurnCase {
    const char* label;
    Vec3 euler;
    Vec3 scale;
    Vec2 expectedCentre;
    Vec2 expectedHalfSize;
    Body body = Body::None;
};
void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.label;
}

class TurnedCollider : public ::testing::TestWithParam<TurnCase> {};

// A collider with an offset of (1, 0) and size (0.5, 0.25) on a turned or scaled object.
TEST_P(TurnedCollider, FollowsRotationScaleAndTheMirroringTurn) {
    const TurnCase& c = GetParam();
    PhysicsScene scene;
    BoxCollider2D* box = scene.Box("unit", {0, 0}, {0.5f, 0.25f}, c.body);
    box->SetOffset({1, 0});
    // This query places the collider in the world in its old pose, so the ones after the turn also
    // prove that the change is picked up.
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), box) << "before the turn";
    box->transform()->SetLocalEulerAngles(c.euler);
    box->transform()->SetLocalScale(c.scale);

    EXPECT_EQ(Physics2D::OverlapPoint(c.expectedCentre), box);
    // The old place must be empty unless the case leaves the centre there, as "Plain" does.
    // "ScaledTwice" spans x from 1.5 to 2.5, so the point (1, 0) is free.
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}) == box, c.expectedCentre == Vec2(1, 0));
    Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, c.expectedCentre.x, 1e-4f);
    EXPECT_NEAR(b.center.y, c.expectedCentre.y, 1e-4f);
    EXPECT_NEAR(b.extents.x, c.expectedHalfSize.x, 1e-4f);
    EXPECT_NEAR(b.extents.y, c.expectedHalfSize.y, 1e-4f);
    // One point 0.01 inside the right edge and one 0.01 outside it pin down the width. For "Plain"
    // the edge is at 1.25, so x = 1.24 hits and 1.26 misses.
    Vec2 edge = c.expectedCentre + Vec2{c.expectedHalfSize.x - 0.01f, 0};
    EXPECT_EQ(Physics2D::OverlapPoint(edge), box);
    EXPECT_EQ(Physics2D::OverlapPoint(edge + Vec2{0.02f, 0}), nullptr);
}

// A half turn about y takes the offset (1, 0) to (-1, 0), and a quarter turn about z takes it to
// (0, 1) and swaps the half sizes. In "BodyTurnedAndScaled" the half size (0.25, 0.125) doubles to
// (0.5, 0.25) and then swaps to (0.25, 0.5), with the centre at (0, 2).
INSTANTIATE_TEST_SUITE_P(
    Turns, TurnedCollider,
    ::testing::Values(
        TurnCase{"Plain", {0, 0, 0}, {1, 1, 1}, {1, 0}, {0.25f, 0.125f}},
        TurnCase{"FacingLeft", {0, 180, 0}, {1, 1, 1}, {-1, 0}, {0.25f, 0.125f}},
        TurnCase{"TurnedQuarter", {0, 0, 90}, {1, 1, 1}, {0, 1}, {0.125f, 0.25f}},
        TurnCase{"ScaledTwice", {0, 0, 0}, {2, 2, 1}, {2, 0}, {0.5f, 0.25f}},
        TurnCase{
            "BodyFacingLeft", {0, 180, 0}, {1, 1, 1}, {-1, 0}, {0.25f, 0.125f}, Body::Kinematic},
        TurnCase{
            "BodyTurnedAndScaled", {0, 0, 90}, {2, 2, 1}, {0, 2}, {0.25f, 0.5f}, Body::Dynamic},
        TurnCase{"MirroredByScale", {0, 0, 0}, {-1, 1, 1}, {-1, 0}, {0.25f, 0.125f}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Queries, DisabledInactiveAndUnsimulatedCollidersAreNeverFound) {
    PhysicsScene scene;
    BoxCollider2D* disabled = scene.Box("disabled", {0, 0}, {1, 1});
    BoxCollider2D* inactive = scene.Box("inactive", {0, 0}, {1, 1});
    BoxCollider2D* resting = scene.Box("resting", {0, 0}, {1, 1}, Body::Kinematic);
    BoxCollider2D* trigger = scene.Box("trigger", {0, 0}, {1, 1}, Body::None, true);
    // Three separate ways out of the queries: the collider's own switch, the object's and the
    // body's. Only "trigger" is left, which also shows that queries report triggers.
    disabled->SetEnabled(false);
    inactive->gameObject()->SetActive(false);
    resting->GetComponent<Rigidbody2D>()->SetSimulated(false);

    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1)), std::vector<std::string>{"trigger"});
    EXPECT_EQ(Names(Physics2D::RaycastAll({-5, 0}, {1, 0})), std::vector<std::string>{"trigger"});

    // Two of the three come back and are found at once, in the order they were made; "disabled"
    // stays off.
    inactive->gameObject()->SetActive(true);
    resting->GetComponent<Rigidbody2D>()->SetSimulated(true);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})),
              (std::vector<std::string>{"inactive", "resting", "trigger"}));
    (void)trigger;
}

TEST(Queries, BadInputFindsNothingAndNeverReachesTheWorld) {
    PhysicsScene scene;
    LogCapture capture;
    scene.Box("box", {0, 0}, {1, 1});
    const float nan = std::nanf("");

    EXPECT_FALSE(Physics2D::Raycast({nan, 0}, {1, 0}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Physics2D:: Raycast refused a non-finite"));
    // A direction of zero length has no heading, and the negative length below has no extent, so
    // both find nothing.
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {0, 0}));
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, -1));
    // An infinite radius is refused, and does not mean the whole world.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, Physics2D::kInfinity).empty());
    EXPECT_TRUE(Physics2D::OverlapBoxAll({0, 0}, {0, 1}, 0).empty());

    // An unknown name adds no bit to the mask, so the result is 0, which selects no layer.
    EXPECT_EQ(LayerMask::GetMask({"NoSuchLayer"}), 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no layer is named 'NoSuchLayer'"));
    LayerMask::SetLayerName(8, "Enemy");
    // Layer 8 gives 256 and "Default" is layer 0, which gives 1, so the mask is 257.
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "Default"}), (1 << 8) | 1);
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 8);

    BoxCollider2D* flat = scene.Box("flat", {3, 0}, {1, 1});
    // A size with a zero side is kept as a value but gives no shape to find. The NaN size below is
    // refused outright, which is why size() still returns (2, 0).
    flat->SetSize({2, 0});
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'flat' has a size of 0 or less"));
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
    flat->SetSize({nan, 1});
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "refused a non-finite size on 'flat'"));
    EXPECT_EQ(flat->size(), Vec2(2, 0));

    // A body moved to a non-finite place stays where it was.
    BoxCollider2D* body = scene.Box("body", {6, 0}, {1, 1}, Body::Kinematic);
    // This query makes sure the body is in the world at x = 6 before the bad move.
    EXPECT_EQ(Physics2D::OverlapPoint({6, 0}), body);
    body->transform()->SetPosition({nan, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({6, 0}), body);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "'body' was moved to a non-finite pose"));
}

}  // namespace

TEST(Queries, FollowALayerChangeAndABodyTheSimulationMoved) {
    PhysicsScene scene;
    BoxCollider2D* box = scene.Box("box", {0, 0}, {1, 1});
    BoxCollider2D* falling = scene.Box("falling", {5, 0}, {1, 1}, Body::Dynamic);
    box->gameObject()->SetLayer(4);
    // A mask has one bit per layer, so 1 << 4 finds only layer 4. The query between the two layer
    // changes makes the second change act on a collider that the world already knows.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 4), box);
    box->gameObject()->SetLayer(6);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 4), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 6), box);
    EXPECT_EQ(Physics2D::Raycast({-5, 0}, {1, 0}, 10, 1 << 6).collider, box);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.2f, 1 << 6), box);

    scene.runtime.RunFrames(50);  // a second of falling: about 5 units down
    const float y = falling->transform()->position().y;
    // Well beyond the box's half height of 0.5, so the checks below cannot pass or fail because it
    // still covers its starting point.
    ASSERT_LT(y, -3);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5, y}), falling);
    // The ray starts above and passes the box's starting place on its way down, so it must hit the
    // box where the simulation has taken it.
    EXPECT_EQ(Physics2D::Raycast({5, 10}, {0, -1}).collider, falling);
}
