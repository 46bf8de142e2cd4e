/*
 * Checks that AutoDestroy deactivates its object on an exact frame and leaves it alive, both with
 * the component's own time and with one given through Init.
 */
#include "core/feedback/auto_destroy.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

using namespace engine;
using lastwall::AutoDestroy;

TEST(AutoDestroy, HidesAfterItsTimeAndAnInitInTheSameFrameCounts) {
    struct Case {
        bool init;
        // Init(1) is ten frames of 0.1 s; the object is still active after those and goes on the
        // 11th.
        int hiddenAfterFrames;  // at 10 frames per second
    };
    for (Case c : {Case{true, 11}, Case{false, 31}}) {
        Runtime runtime({.fixedDt = 0.1});
        auto* object = CreateObject("Grenade");
        object->SetActive(false);
        auto* autoDestroy = object->AddComponent<AutoDestroy>();
        object->SetActive(true);
        if (c.init) autoDestroy->Init(1);
        runtime.RunFrames(c.hiddenAfterFrames - 1);
        EXPECT_TRUE(object->activeSelf()) << c.init;
        runtime.Step();
        EXPECT_FALSE(object->activeSelf()) << c.init;
        EXPECT_TRUE(object->IsAlive());
    }
}
