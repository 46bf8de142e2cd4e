#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/engine.h"

using namespace engine;

namespace {

// A toast window: it shows (0.5 s), idles, and hides on "PopupHide" (0.25 s), then is gone.
std::shared_ptr<AnimatorController> Toast() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({"Show", 0.5f, false, "Idle", {}})
        .AddState({"Idle", 1, true, "", {}})
        .AddState({"Hide", 0.25f, false, "Hidden", {}})
        .AddState({"Hidden", 1, true, "", {}})
        .AddTransition("", "PopupHide", "Hide")
        .AddTransition("Idle", "Bounce", "Show");
    return controller;
}

struct ToastScene {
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
    scene.runtime.RunFrames(29);
    EXPECT_EQ(scene.State(), "Show");
    scene.runtime.RunFrames(2);
    EXPECT_EQ(scene.State(), "Idle");
    scene.runtime.RunFrames(120);
    EXPECT_EQ(scene.State(), "Idle") << "a looping state stays";
    EXPECT_GT(scene.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.9f);
}

TEST(Animator, ATriggerChangesTheStateAfterTheFramesUpdatesAndIsUsedUp) {
    ToastScene scene;
    scene.runtime.RunFrames(40);
    scene.animator->SetTrigger("PopupHide");
    // Read at once, as a routine does right after setting it: still the state before.
    EXPECT_EQ(scene.State(), "Idle");
    EXPECT_FLOAT_EQ(scene.animator->GetCurrentAnimatorStateInfo(0).length, 1);
    scene.runtime.Step();
    EXPECT_EQ(scene.State(), "Hide");
    EXPECT_FLOAT_EQ(scene.animator->GetCurrentAnimatorStateInfo(0).length, 0.25f);
    EXPECT_FALSE(scene.animator->IsTriggerSet("PopupHide"));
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
    scene.runtime.RunFrames(25);
    // Reached Idle, took the waiting trigger back to Show once, and played on to Idle.
    EXPECT_FALSE(scene.animator->IsTriggerSet("Bounce"));
    scene.runtime.RunFrames(40);
    EXPECT_EQ(scene.State(), "Idle");
}

TEST(Animator, ReEnablingStartsAgainFromTheDefaultState) {
    ToastScene scene;
    scene.runtime.RunFrames(40);
    scene.animator->SetTrigger("PopupHide");
    scene.animator->gameObject()->SetActive(false);
    scene.animator->gameObject()->SetActive(true);
    EXPECT_EQ(scene.State(), "Show");
    EXPECT_FALSE(scene.animator->IsTriggerSet("PopupHide"));
}

TEST(Animator, StatesPoseTheObjectByTheirProgress) {
    Runtime runtime;
    GameObject* go = CreateObject("Arrow");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({"Grow", 1, false, "", [](GameObject& target, float t) {
                              target.transform()->SetLocalScale({t, t, 1});
                          }});
    go->AddComponent<Animator>()->SetController(controller);
    runtime.RunFrames(30);
    EXPECT_NEAR(go->transform()->localScale().x, 0.5f, 1e-4f);
    runtime.RunFrames(60);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
}
