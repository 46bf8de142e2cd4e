// The road from the start scene to the home scene, in a headless run of the real scenes.
#include <gtest/gtest.h>

#include "content/scenes/scene_registry.h"
#include "core/shell/flash_scene.h"
#include "core/shell/fps_display.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "support/temp_dir.h"

using namespace engine;

TEST(StartupRoad, TheSplashFillsItsBarAndLandsOnTheHomeScene) {
    lastwall::testing::TempDir data;
    LogCapture log;
    Runtime runtime({.dataDir = data.str()});
    lastwall::content::RegisterScenes();
    runtime.LoadSceneNow("Start");
    auto* splash = FindObjectOfType<lastwall::FlashScene>();
    ASSERT_NE(splash, nullptr);
    float lastBar = 0;
    bool home = runtime.RunUntil(
        [&] {
            if (auto* s = FindObjectOfType<lastwall::FlashScene>()) {
                EXPECT_GE(s->slider->value(), lastBar);
                lastBar = s->slider->value();
            }
            return SceneManager::GetActiveScene().name == "Menu";
        },
        10);
    ASSERT_TRUE(home);
    EXPECT_FLOAT_EQ(lastBar, 1.0f);
    EXPECT_TRUE(log.Contains("HandleOnCanLoadGameNext"));
    EXPECT_TRUE(log.Contains("FlashScene::LoadScene AsyncFlash = Menu"));
    EXPECT_NE(GameObject::Find("/HomeMenu$$/SafeArea"), nullptr);

    // Reloading the start scene adds no second frame-rate display.
    SceneManager::LoadScene(0);
    runtime.RunFrames(3);
    EXPECT_EQ(FindObjectsOfType<lastwall::FPSDisplay>().size(), 1u);
}
