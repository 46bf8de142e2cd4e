/*
 * Checks which contact messages each side hears, in what order, and how changes to objects alter
 * them. Each test places overlapping boxes in a PhysicsScene, runs frames and compares the entries
 * from Take with a full list, so extra, missing and reordered messages all fail. One table covers
 * pairs of body kinds, and another covers handlers that change the scene while messages are being
 * delivered. Take also empties the log, so each comparison covers only what happened since the one
 * before.
 */
#include <gtest/gtest.h>

#include "physics_scene.h"

using namespace engine;
using Body = PhysicsScene::Body;
using Strings = std::vector<std::string>;

namespace {

// One pair of boxes and the kind of message expected from it. The same kind is expected on both
// sides and for all three phases.
struct MatrixCase {
    const char* label;
    Body lowerBody;
    bool lowerTrigger;
    Body upperBody;
    bool upperTrigger;
    const char* kind;  // "trigger", "collision" or "" for no contact
};
// GoogleTest finds this by argument type and prints the label when a case fails, instead of the
// raw bytes of the struct.
void PrintTo(const MatrixCase& c, std::ostream* os) {
    *os << c.label;
}

// Who hears what when an object rests on another, stays, and is moved away by code.
class ContactMatrix : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(ContactMatrix, EnterStayExitOnBothSides) {
    const MatrixCase& c = GetParam();
    PhysicsScene scene;
    scene.Box("lower", {0, 0}, {4, 1}, c.lowerBody, c.lowerTrigger);
    // The lower box ends at y = 0.5 and this one begins at 0.95 - 0.5 = 0.45, so they overlap by
    // 0.05 from the start and the first step already finds the contact.
    BoxCollider2D* upper = scene.Box("upper", {0, 0.95f}, {1, 1}, c.upperBody, c.upperTrigger);
    if (c.lowerBody == Body::Dynamic)
        scene.runtime.objects().front()->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    // The first frame gives the enter and the second the stay. After the move, the next frame
    // gives the exit and the last must add nothing.
    scene.runtime.RunFrames(2);
    upper->transform()->SetPosition({0, 10});
    scene.runtime.RunFrames(2);

    std::string k = c.kind;
    // Stays empty for a pair with no contact, so the comparison then demands silence. Otherwise
    // the lower box comes first in each phase, as it was made first.
    Strings expected;
    if (!k.empty())
        expected = {"lower " + k + " enter upper", "upper " + k + " enter lower",
                    "lower " + k + " stay upper",  "upper " + k + " stay lower",
                    "lower " + k + " exit upper",  "upper " + k + " exit lower"};
    EXPECT_EQ(scene.Take(), expected);
}

// In these rows a trigger on either side is heard as soon as one of the two has a dynamic or
// kinematic body. Two solid boxes collide only when one is dynamic, so a kinematic box over a
// plain collider or a static body stays silent. A static body counts no more than having none.
INSTANTIATE_TEST_SUITE_P(
    Bodies, ContactMatrix,
    ::testing::Values(
        MatrixCase{"DynamicTriggerOverCollider", Body::None, false, Body::Dynamic, true, "trigger"},
        MatrixCase{"KinematicTriggerOverCollider", Body::None, false, Body::Kinematic, true,
                   "trigger"},
        MatrixCase{"KinematicOverTriggerCollider", Body::None, true, Body::Kinematic, false,
                   "trigger"},
        MatrixCase{"KinematicTriggerOverKinematic", Body::Kinematic, false, Body::Kinematic, true,
                   "trigger"},
        MatrixCase{"TriggerOverTrigger", Body::Kinematic, true, Body::Dynamic, true, "trigger"},
        MatrixCase{"ColliderTriggerOverCollider", Body::None, false, Body::None, true, ""},
        MatrixCase{"StaticBodyTriggerOverCollider", Body::None, false, Body::Static, true, ""},
        MatrixCase{"DynamicOnCollider", Body::None, false, Body::Dynamic, false, "collision"},
        MatrixCase{"DynamicOnKinematic", Body::Kinematic, false, Body::Dynamic, false, "collision"},
        MatrixCase{"DynamicOnStaticBody", Body::Static, false, Body::Dynamic, false, "collision"},
        MatrixCase{"KinematicOnCollider", Body::None, false, Body::Kinematic, false, ""},
        MatrixCase{"KinematicOnStaticBody", Body::Static, false, Body::Kinematic, false, ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Contacts, LayerMatrixStopsSolidContactsButNotTriggers) {
    PhysicsScene scene;
    BoxCollider2D* ground = scene.Box("ground", {0, 0}, {4, 1});
    BoxCollider2D* solid = scene.Box("solid", {-1, 0.95f}, {1, 1}, Body::Dynamic);
    BoxCollider2D* sensor = scene.Box("sensor", {1, 0.95f}, {1, 1}, Body::Dynamic, true);
    ground->gameObject()->SetLayer(8);
    solid->gameObject()->SetLayer(9);
    sensor->gameObject()->SetLayer(9);
    // The pair is given as 8, 9 and asked for as 9, 8 below, since the setting holds in both
    // directions. Solid and sensor share layer 9, so only their trigger flag can explain the
    // different results.
    Physics2D::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    scene.runtime.Step();
    EXPECT_EQ(scene.Take(),
              (Strings{"ground trigger enter sensor", "sensor trigger enter ground"}));
    // With this, about half a second has passed, enough for a free fall of more than 1 unit from
    // 0.95. A box held up by the ground would stay well above 0.5.
    scene.runtime.RunFrames(25);
    EXPECT_LT(solid->transform()->position().y, 0.5f) << "the solid box falls through";
}

// The room board: a kinematic trigger whose simulation follows the drag, over the hero.
TEST(Contacts, SimulationOffEndsContactsWithoutExitDeactivationSendsOne) {
    PhysicsScene scene;
    BoxCollider2D* room = scene.Box("room", {0, 0}, {3, 1}, Body::Kinematic, true);
    BoxCollider2D* hero = scene.Box("hero", {0, 0}, {0.5f, 1});
    scene.runtime.Step();
    EXPECT_EQ(scene.Take(), (Strings{"room trigger enter hero", "hero trigger enter room"}));

    // Switching simulation off ends the contact silently, and switching it on again starts a new
    // one. A listener can therefore get two enters with no exit between them and must not count
    // them as pairs.
    room->GetComponent<Rigidbody2D>()->SetSimulated(false);
    scene.runtime.RunFrames(3);
    EXPECT_EQ(scene.Take(), Strings{});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), hero);

    room->GetComponent<Rigidbody2D>()->SetSimulated(true);
    scene.runtime.Step();
    EXPECT_EQ(scene.Take(), (Strings{"room trigger enter hero", "hero trigger enter room"}));

    // Only the room hears this exit; the inactive hero gets no message of its own.
    hero->gameObject()->SetActive(false);
    EXPECT_EQ(scene.Take(), Strings{}) << "the exit waits for the step";
    scene.runtime.RunFrames(3);
    EXPECT_EQ(scene.Take(), Strings{"room trigger exit hero"});
}

TEST(Contacts, DisablingAColliderOrDestroyingAnObjectSendsTheOtherSideOneExit) {
    PhysicsScene scene;
    BoxCollider2D* tracer = scene.Box("tracer", {0, 0}, {1, 1}, Body::Kinematic, true);
    BoxCollider2D* a = scene.Box("a", {0, 0}, {1, 1});
    BoxCollider2D* b = scene.Box("b", {0.2f, 0}, {1, 1});
    scene.runtime.Step();
    scene.Take();
    a->SetEnabled(false);
    // Destroy takes effect at the end of the frame, so b still takes part in the next step and
    // both sides log a stay. By the time its exit is sent the collider is gone, so the tracer is
    // told "none" and a handler must cope with a null other.
    Destroy(b->gameObject());
    scene.runtime.RunFrames(3);
    // The disabled collider leaves before the step; the destroyed object at the frame's end.
    EXPECT_EQ(scene.Take(), (Strings{"tracer trigger exit a", "tracer trigger stay b",
                                     "b trigger stay tracer", "tracer trigger exit none"}));
    EXPECT_EQ(tracer->attachedRigidbody(), tracer->GetComponent<Rigidbody2D>());
}

// A change made from inside a handler, with the whole log expected over three frames.
struct HandlerCase {
    const char* label;
    // What the sensor's handler does on its enter with the target.
    std::function<void(Collider2D* sensor, Collider2D* target)> act;
    Strings expected;
};
void PrintTo(const HandlerCase& c, std::ostream* os) {
    *os << c.label;
}

class HandlersDuringDelivery : public ::testing::TestWithParam<HandlerCase> {};

TEST_P(HandlersDuringDelivery, ChangesWaitForTheNextStep) {
    const HandlerCase& c = GetParam();
    PhysicsScene scene;
    BoxCollider2D* sensor = scene.Box("sensor", {0, 0}, {1, 1}, Body::Kinematic, true);
    BoxCollider2D* target = scene.Box("target", {0, 0}, {1, 1});
    BoxCollider2D* bystander = scene.Box("bystander", {0.3f, 0}, {1, 1});
    (void)bystander;
    // Lets the change happen only once, on the first enter with the target.
    bool acted = false;
    // The bystander also touches the sensor, so its entries show whether the change disturbs
    // messages to objects it did not concern.
    sensor->GetComponent<PhysicsScene::ContactLog>()->onContact = [&](const std::string& phase,
                                                                      Collider2D* other) {
        if (phase == "trigger enter" && other == target && !acted) {
            acted = true;
            c.act(sensor, target);
        }
    };
    scene.runtime.RunFrames(3);
    EXPECT_EQ(scene.Take(), c.expected);
}

// Enters already found in the step are still delivered after the change, but an object that is
// inactive when its turn comes is skipped. So DeactivateOther loses the target's own enter, while
// DestroyOther keeps it, because the object lives until the frame ends. In DeactivateSelf the
// target and the bystander get an exit for an enter they never heard.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandlersDuringDelivery,
    ::testing::Values(
        HandlerCase{"DeactivateOther",
                    [](Collider2D*, Collider2D* t) { t->gameObject()->SetActive(false); },
                    {"sensor trigger enter target", "sensor trigger enter bystander",
                     "bystander trigger enter sensor", "sensor trigger exit target",
                     "sensor trigger stay bystander", "bystander trigger stay sensor",
                     "sensor trigger stay bystander", "bystander trigger stay sensor"}},
        HandlerCase{"DestroyOther",
                    [](Collider2D*, Collider2D* t) { Destroy(t->gameObject()); },
                    {"sensor trigger enter target", "target trigger enter sensor",
                     "sensor trigger enter bystander", "bystander trigger enter sensor",
                     "sensor trigger exit none", "sensor trigger stay bystander",
                     "bystander trigger stay sensor", "sensor trigger stay bystander",
                     "bystander trigger stay sensor"}},
        HandlerCase{"MoveOtherAway",
                    [](Collider2D*, Collider2D* t) {
                        // Both objects stay active, so both sides hear the enter in this frame and
                        // the exit in the next step, not at the moment of the move.
                        t->transform()->SetPosition({5, 0});
                    },
                    {"sensor trigger enter target", "target trigger enter sensor",
                     "sensor trigger enter bystander", "bystander trigger enter sensor",
                     "sensor trigger exit target", "target trigger exit sensor",
                     "sensor trigger stay bystander", "bystander trigger stay sensor",
                     "sensor trigger stay bystander", "bystander trigger stay sensor"}},
        HandlerCase{"DeactivateSelf",
                    [](Collider2D* s, Collider2D*) { s->gameObject()->SetActive(false); },
                    {"sensor trigger enter target", "target trigger exit sensor",
                     "bystander trigger exit sensor"}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
