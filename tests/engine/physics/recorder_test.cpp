// The physics world's recorder: what a benchmark needs to replay a frame on Box2D alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics_recorder.h"
#include "engine/physics/physics_world.h"
#include "physics_scene.h"

using namespace engine;
using Body = PhysicsScene::Body;

namespace {

// Writes each call, with where the world's kinematic body stands in Box2D when the call comes.
class Journal : public PhysicsRecorder {
public:
    std::vector<std::string> calls;

    // Records both end points, so a ray given as origin, direction and distance shows up here
    // already resolved.
    void Raycast(const b2World& w, b2Vec2 from, b2Vec2 to, int mask, bool firstOnly) override {
        Write(w, "ray " + Xy(from) + " to " + Xy(to) + " mask " + std::to_string(mask) +
                     (firstOnly ? " first" : " all"));
    }
    void Overlap(const b2World& w, const b2Shape& shape, int) override {
        Write(w, shape.GetType() == b2Shape::e_circle ? "circle" : "box");
    }
    void OverlapPoint(const b2World& w, b2Vec2 point, int) override {
        Write(w, "point " + Xy(point));
    }
    void Stepping(const b2World& w, float dt) override { Write(w, "step " + std::to_string(dt)); }
    void Stepped(const b2World& w) override { Write(w, "stepped"); }

private:
    // The casts drop the fraction towards zero, so 4.9 prints as 4. Journal strings are exact only
    // for whole coordinates, which is what the test uses.
    static std::string Xy(b2Vec2 v) {
        return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
    }
    // Walks the world's body list at the moment of the call. With no kinematic body the place
    // stays "-"; with several, the last one in the list wins.
    void Write(const b2World& world, const std::string& call) {
        std::string at = "-";
        for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            if (b->GetType() == b2_kinematicBody) at = Xy(b->GetPosition());
        calls.push_back(call + " @" + at);
    }
};

TEST(PhysicsRecorder, SeesEveryQueryAndStepWithTheMovedBodiesAlreadyInPlace) {
    PhysicsScene scene;
    BoxCollider2D* box = scene.Box("mover", {0, 0}, {1, 1}, Body::Kinematic);
    // Stepping before the recorder is set keeps this step out of the journal.
    scene.runtime.Step();
    Journal journal;
    PhysicsWorld::Current().SetRecorder(&journal);

    // No step follows this move, so "@3,0" on the next ray shows that the new position reaches
    // Box2D before the query is reported.
    box->transform()->SetPosition({3, 0});
    // Starting at (0, 5) and going 10 units along (0, -1) ends at (0, -5), the end point the
    // journal expects.
    Physics2D::Raycast({0, 5}, {0, -1}, 10, 4);
    // No mask is passed here, and the journal expects -1, which has every bit set.
    Physics2D::RaycastAll({0, 5}, {1, 0}, 2);
    Physics2D::OverlapCircleAll({1, 1}, 1);
    box->transform()->SetPosition({5, 0});
    Physics2D::OverlapBox({1, 1}, {2, 2}, 0);
    Physics2D::OverlapPoint({2, 1});
    scene.runtime.Step();
    EXPECT_EQ(journal.calls, (std::vector<std::string>{
                                 "ray 0,5 to 0,-5 mask 4 first @3,0",
                                 "ray 0,5 to 2,5 mask -1 all @3,0",
                                 "circle @3,0",
                                 "box @5,0",
                                 "point 2,1 @5,0",
                                 "step 0.020000 @5,0",
                                 "stepped @5,0",
                             }));

    // The journal is declared after the scene and so destroyed before it; taking it off here
    // leaves the world no pointer to it during teardown.
    PhysicsWorld::Current().SetRecorder(nullptr);
    Physics2D::Raycast({0, 5}, {0, -1});
    scene.runtime.Step();
    EXPECT_EQ(journal.calls.size(), 7u) << "once taken off, the recorder hears nothing";
}

}  // namespace
