/*
 * Loads scenes in the background and directly and checks when the active scene changes. A
 * requested load takes effect during a later step. The object returned by a background load
 * reports its progress and carries the flag that can hold back the switch.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"

using namespace engine;

TEST(AsyncSceneLoad, ProgressClimbsTo09AndHoldsUntilActivationIsAllowed) {
    RuntimeOptions options;
    // Half a second is 30 frames, so after the 15 frames of the loop the progress is about
    // halfway, between 0.4 and 0.9.
    options.sceneLoadSeconds = 0.5;
    Runtime runtime(options);
    SceneManager::Register("Start", 0, [](Scene&) { CreateObject("Splash"); });
    SceneManager::Register("Menu", 1, [](Scene&) { CreateObject("HomeMenu$$"); });
    runtime.LoadSceneNow("Start");

    auto load = SceneManager::LoadSceneAsync("Menu");
    // Cleared before the first step, so the load cannot switch scenes on its own however long it
    // runs.
    load->allowSceneActivation = false;
    float last = 0;
    for (int i = 0; i < 15; ++i) {
        runtime.Step();
        EXPECT_GE(load->progress, last);
        last = load->progress;
    }
    EXPECT_GT(last, 0.4f);
    EXPECT_LT(last, 0.9f);
    runtime.RunFrames(60);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Start");

    load->allowSceneActivation = true;
    // One step is enough once the switch is allowed, and it removes the old scene's objects as
    // well.
    runtime.Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
    EXPECT_NE(GameObject::Find("HomeMenu$$"), nullptr);
    EXPECT_EQ(GameObject::Find("Splash"), nullptr);
}

TEST(SceneLoad, ByIndexAndUnknownNames) {
    Runtime runtime;
    SceneManager::Register("Start", 0, [](Scene&) {});
    SceneManager::Register("Menu", 1, [](Scene&) {});
    SceneManager::LoadScene(1);
    runtime.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    LogCapture log;
    // An unknown name logs an error during the step and leaves the current scene active.
    SceneManager::LoadScene("Nowhere");
    runtime.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
}
