/*
 * Checks how a Rigidbody2D turns forces, gravity, velocity and mass into motion, and how that
 * motion reaches the transform. Each test builds a PhysicsScene, sets up one body and advances it
 * in steps of 0.02 s, so the expected numbers can be worked out by hand. Most start from Floating,
 * which turns gravity off so that only what the test applies moves the body.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_scene.h"

using namespace engine;
using Body = PhysicsScene::Body;

namespace {

Rigidbody2D* Floating(PhysicsScene& scene, Vec2 size) {
    auto* rb = scene.Box("body", {0, 0}, size, Body::Dynamic)->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    return rb;
}

TEST(Bodies, AForceActsOverOneStepOnAMassOfOneWhateverTheShape) {
    PhysicsScene scene;
    Rigidbody2D* rb = Floating(scene, {2, 3});
    EXPECT_EQ(rb->mass(), 1);
    rb->AddForce({300, 0});
    scene.runtime.Step();
    // The force acts for one step: 300 * 0.02 / 1 = 6 units a second.
    EXPECT_NEAR(rb->velocity().x, 6, 1e-4f);
    scene.runtime.Step();
    EXPECT_NEAR(rb->velocity().x, 6, 1e-4f) << "the force lasts one step";
    // Two steps at speed 6 give 2 * 6 * 0.02 = 0.24, so the first step already moves with the new
    // speed.
    EXPECT_NEAR(rb->transform()->position().x, 0.24f, 1e-4f);

    rb->SetMass(2);
    rb->AddForce({0, 4}, ForceMode2D::Impulse);
    // An impulse changes the velocity at once, with no step between: 4 / 2 = 2.
    EXPECT_NEAR(rb->velocity().y, 2, 1e-4f);
}

TEST(Bodies, RelativeForcesAndTorqueUseTheBodysOwnAxes) {
    PhysicsScene scene;
    Rigidbody2D* rb = Floating(scene, {1, 1});
    // After a quarter turn the body's own x axis points along the world's y, so the push has to
    // show up in velocity.y.
    rb->transform()->SetEulerAngles({0, 0, 90});
    rb->AddRelativeForce({300, 0});
    scene.runtime.Step();
    EXPECT_NEAR(rb->velocity().x, 0, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 6, 1e-4f);

    rb->AddTorque(10);
    scene.runtime.Step();
    EXPECT_GT(rb->angularVelocity(), 0) << "a shape of mass 1 turns under torque";
    EXPECT_GT(rb->transform()->eulerAngles().z, 90);
}

TEST(Bodies, GravityMovesTheTransformAndTimeScaleZeroStopsTheSteps) {
    PhysicsScene scene;
    BoxCollider2D* box = scene.Box("falling", {0, 5}, {1, 1}, Body::Dynamic);
    box->transform()->SetPosition({0, 5, 2});
    scene.runtime.Step();
    Vec3 p = box->transform()->position();
    // Velocity is updated before position: one step gives a speed of 9.81 * 0.02, which then moves
    // the box by that times 0.02, about 0.0039.
    EXPECT_NEAR(p.y, 5 - 9.81f * 0.02f * 0.02f, 1e-5f);
    EXPECT_EQ(p.z, 2) << "depth is the transform's own";

    Time::SetTimeScale(0);
    scene.runtime.RunFrames(10);
    EXPECT_EQ(box->transform()->position(), p);
    Time::SetTimeScale(1);
    scene.runtime.Step();
    EXPECT_LT(box->transform()->position().y, p.y);
}

TEST(Bodies, AFlippedUnitKeepsItsTurnWhenTheBodyWritesItsPose) {
    PhysicsScene scene;
    Rigidbody2D* rb = Floating(scene, {1, 1});
    rb->transform()->SetEulerAngles({0, 180, 0});
    rb->SetVelocity({-1, 0});
    rb->SetAngularVelocity(90);
    scene.runtime.Step();
    // The half turn about y points right to -x. The spin adds only 90 * 0.02 = 1.8 degrees, so
    // right.x stays near -1; if writing the pose dropped the y turn, it would be near +1.
    Vec3 right = rb->transform()->right();
    EXPECT_LT(right.x, -0.99f);
    EXPECT_NEAR(rb->transform()->position().x, -0.02f, 1e-5f);
}

TEST(Bodies, NonFiniteValuesAreRefusedAndTheBodyKeepsItsState) {
    PhysicsScene scene;
    LogCapture capture;
    Rigidbody2D* rb = Floating(scene, {1, 1});
    rb->SetVelocity({1, 0});
    const float inf = Physics2D::kInfinity;
    rb->SetVelocity({inf, 0});
    rb->AddForce({0, std::nanf("")});
    rb->AddTorque(inf);
    // A mass of 0 is finite but refused as well, which makes it the fourth logged refusal.
    rb->SetMass(0);
    scene.runtime.Step();
    EXPECT_EQ(rb->velocity(), Vec2(1, 0));
    EXPECT_EQ(rb->mass(), 1);
    EXPECT_EQ(capture.Count("Rigidbody2D:: refused"), 4);
}

TEST(Bodies, CollidersJoinABodyAddedLaterAndLeaveItWhenItGoes) {
    PhysicsScene scene;
    BoxCollider2D* box = scene.Box("box", {0, 0}, {1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    auto* rb = box->gameObject()->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({10, 0});
    scene.runtime.Step();
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0}), box);
    // The body's end is given two steps to take effect before the collider must report that it has
    // none.
    Destroy(rb);
    scene.runtime.Step();
    scene.runtime.Step();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0}), box) << "it stays where the body left it";
}

}  // namespace
