/*
 * Checks how an Animator moves through the states of its controller: by elapsed time, by triggers,
 * and back to the start when its object is enabled again. It also checks the pose a state applies
 * and the animation events it sends to a component on the same object. Controllers are built in
 * memory by small fixtures that own the Runtime. Most tests step that runtime in 1/60 s frames;
 * those about one long frame call Advance directly with the time they need.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation_event.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"

using namespace engine;

namespace {

// A toast window: it shows (0.5 s), idles, and hides on "PopupHide" (0.25 s), then is gone.
std::shared_ptr<AnimatorController> Toast() {
    auto controller = std::make_shared<AnimatorController>();
    // A state gives its name, length in seconds, whether it loops, the state that follows and a
    // pose function. The PopupHide transition names no source state, while Bounce is tied to Idle,
    // which the test of the waiting trigger relies on.
    controller->AddState({"Show", 0.5f, false, "Idle", {}})
        .AddState({"Idle", 1, true, "", {}})
        .AddState({"Hide", 0.25f, false, "Hidden", {}})
        .AddState({"Hidden", 1, true, "", {}})
        .AddTransition("", "PopupHide", "Hide")
        .AddTransition("Idle", "Bounce", "Show");
    return controller;
}

struct ToastScene {
    // Members are initialised before this body runs, so the runtime already exists when the object
    // is created.
    ToastScene() {
        animator = CreateObject("Toast")->AddComponent<Animator>();
        animator->SetController(Toast());
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
    Runtime runtime;  // 1/60 s frames
    Animator* animator = nullptr;
};

}  // namespace

TEST(Animator, StatesPlayTheirLengthAndMoveOn) {
    ToastScene scene;
    EXPECT_EQ(scene.State(), "Show");
    EXPECT_FLOAT_EQ(scene.animator->GetCurrentAnimatorStateInfo(0).length, 0.5f);
    // 29 frames are 0.483 s, just short of Show's 0.5 s; two more make 0.517 s and cross into
    // Idle.
    scene.runtime.RunFrames(29);
    EXPECT_EQ(scene.State(), "Show");
    scene.runtime.RunFrames(2);
    EXPECT_EQ(scene.State(), "Idle");
    // Two more seconds in a state of length 1: normalizedTime keeps counting passes beyond 1
    // instead of wrapping.
    scene.runtime.RunFrames(120);
    EXPECT_EQ(scene.State(), "Idle") << "a looping state stays";
    EXPECT_GT(scene.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.9f);
}

TEST(Animator, ATriggerChangesTheStateAfterTheFramesUpdatesAndIsUsedUp) {
    ToastScene scene;
    // 40 frames are 0.667 s, so Show has ended and Idle is playing.
    scene.runtime.RunFrames(40);
    scene.animator->SetTrigger("PopupHide");
    // Read at once, as a routine does right after setting it: still the state before.
    EXPECT_EQ(scene.State(), "Idle");
    EXPECT_FLOAT_EQ(scene.animator->GetCurrentAnimatorStateInfo(0).length, 1);
    scene.runtime.Step();
    EXPECT_EQ(scene.State(), "Hide");
    EXPECT_FLOAT_EQ(scene.animator->GetCurrentAnimatorStateInfo(0).length, 0.25f);
    EXPECT_FALSE(scene.animator->IsTriggerSet("PopupHide"));
    // Hide lasts 15 frames (0.25 s); the sixteenth leaves room for rounding.
    scene.runtime.RunFrames(16);
    EXPECT_EQ(scene.State(), "Hidden");
}

TEST(Animator, ATriggerWithoutATransitionWaitsAndSettingItTwiceIsOnce) {
    ToastScene scene;
    scene.animator->SetTrigger("Bounce");
    scene.animator->SetTrigger("Bounce");
    scene.runtime.RunFrames(10);
    EXPECT_EQ(scene.State(), "Show") << "no Bounce transition from Show";
    EXPECT_TRUE(scene.animator->IsTriggerSet("Bounce"));
    // 35 frames in all are 0.583 s, past the end of Show at 0.5 s, so Idle was reached and its
    // Bounce transition could be taken.
    scene.runtime.RunFrames(25);
    // Reached Idle, took the waiting trigger back to Show once, and played on to Idle.
    EXPECT_FALSE(scene.animator->IsTriggerSet("Bounce"));
    // The second Show ends at about 1 s. Had the trigger been stored twice, a third Show would
    // start there and still be playing now, at 1.25 s.
    scene.runtime.RunFrames(40);
    EXPECT_EQ(scene.State(), "Idle");
}

TEST(Animator, ReEnablingStartsAgainFromTheDefaultState) {
    ToastScene scene;
    scene.runtime.RunFrames(40);
    scene.animator->SetTrigger("PopupHide");
    // No frame runs between off and on, so enabling alone must reset the state and drop the
    // pending trigger.
    scene.animator->gameObject()->SetActive(false);
    scene.animator->gameObject()->SetActive(true);
    EXPECT_EQ(scene.State(), "Show");
    EXPECT_FALSE(scene.animator->IsTriggerSet("PopupHide"));
}

TEST(Animator, StatesPoseTheObjectByTheirProgress) {
    Runtime runtime;
    GameObject* go = CreateObject("Arrow");
    auto controller = std::make_shared<AnimatorController>();
    // Grow neither loops nor names a next state, so after its one second it is held with t at 1:
    // 30 frames give a scale of 0.5, and 90 frames still give 1.
    controller->AddState({"Grow", 1, false, "", [](GameObject& target, float t) {
                              target.transform()->SetLocalScale({t, t, 1});
                          }});
    go->AddComponent<Animator>()->SetController(controller);
    runtime.RunFrames(30);
    EXPECT_NEAR(go->transform()->localScale().x, 0.5f, 1e-4f);
    runtime.RunFrames(60);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
}

namespace {

// Records the animation events its object receives; "Explode" also deactivates the object.
class Rocket : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> calls;
    bool OnAnimationEvent(const std::string& function) override {
        // False reports the event as not handled, which is what leads to the warning for "Wobble"
        // below.
        if (function != "TriggerFire" && function != "Launch" && function != "Explode")
            return false;
        calls.push_back(function);
        // This switches the animator's own object off while the animator is still delivering
        // events.
        if (function == "Explode") gameObject()->SetActive(false);
        return true;
    }
};

struct RocketScene {
    explicit RocketScene(AnimatorState flight) {
        GameObject* go = CreateObject("Rocket");
        rocket = go->AddComponent<Rocket>();
        animator = go->AddComponent<Animator>();
        auto controller = std::make_shared<AnimatorController>();
        // Gone is entered only when the flight names it as its next state; the other flights stay
        // in Fly.
        controller->AddState(std::move(flight)).AddState({"Gone", 1, true, "", {}});
        animator->SetController(controller);
    }
    Runtime runtime;  // 1/60 s frames
    Rocket* rocket;
    Animator* animator;
};

}  // namespace

TEST(Animator, EventsCallTheObjectsHandlersOncePerPass) {
    struct Case {
        const char* name;
        bool loop;
        // A fraction of the state's length, not seconds.
        float at;
        int frames;
        int calls;
    };
    // Fly lasts 1 s. 179 frames are 2.98 s and pass the middle at 0.5, 1.5 and 2.5 s; 61 frames
    // pass the loop's start at 0 and 1 s. The one-shots run for 2 s, so an event that fired again
    // while the state is held would be counted.
    for (const Case& c : {Case{"one-shot, held at its end", false, 0.5f, 120, 1},
                          Case{"looping, three passes", true, 0.5f, 179, 3},
                          Case{"at the start of a loop", true, 0, 61, 2},
                          Case{"at the end of a one-shot", false, 1, 120, 1}}) {
        RocketScene scene({"Fly", 1, c.loop, "", {}, {{c.at, "TriggerFire"}}});
        scene.runtime.RunFrames(c.frames);
        EXPECT_EQ(scene.rocket->calls.size(), static_cast<size_t>(c.calls)) << c.name;
    }
}

TEST(Animator, EventsFireInTimeOrderWithinALongFrameBeforeTheNextState) {
    // The events are listed out of order on purpose. They fall at 0.09 s and 0.02 s of a 0.1 s
    // state, so one step of 0.3 s passes both and the end of the state.
    RocketScene scene({"Fly", 0.1f, false, "Gone", {}, {{0.9f, "TriggerFire"}, {0.2f, "Launch"}}});
    scene.animator->Advance(0.3f);
    EXPECT_EQ(scene.rocket->calls, (std::vector<std::string>{"Launch", "TriggerFire"}));
    EXPECT_EQ(scene.animator->GetCurrentAnimatorStateInfo(0).name, "Gone");
}

TEST(Animator, AHandlerThatTurnsTheObjectOffStopsTheRestOfThePass) {
    // The 0.8 s step covers both events, but Explode at 0.2 s turns the object off before
    // TriggerFire at 0.5 s is delivered.
    RocketScene scene({"Fly", 1, false, "", {}, {{0.5f, "TriggerFire"}, {0.2f, "Explode"}}});
    scene.animator->Advance(0.8f);
    EXPECT_EQ(scene.rocket->calls, (std::vector<std::string>{"Explode"}));
    scene.animator->gameObject()->SetActive(true);  // starts again from Fly
    // From the start again, 0.3 s passes Explode at 0.2 s and stops short of TriggerFire.
    scene.animator->Advance(0.3f);
    EXPECT_EQ(scene.rocket->calls.size(), 2u) << "Explode again, once";
}

TEST(Animator, AnEventNoHandlerKnowsIsAWarning) {
    LogCapture log;
    RocketScene scene({"Fly", 1, false, "", {}, {{0.1f, "Wobble"}}});
    // The event lies at 0.1 s, the sixth frame, so ten frames are sure to pass it.
    scene.runtime.RunFrames(10);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animation event 'Wobble'"));
    EXPECT_TRUE(scene.rocket->calls.empty());
}
