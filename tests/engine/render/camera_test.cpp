/*
 * Checks how a camera converts points between world, screen and viewport space, and which camera
 * counts as the main one. Each test starts a Runtime before it creates objects, then finds its
 * cameras through the static Camera functions. The conversions depend on the screen size and the
 * orthographic size together, so the first test changes the resolution at the end and checks the
 * result again.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/camera.h"

using namespace engine;

TEST(Camera, WorldScreenAndViewportPointsConvertBothWays) {
    Runtime runtime;
    GameObject* eye = CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({3, -1, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographicSize = 3.6f;
    ASSERT_EQ(Camera::main(), camera);
    // 1280x720 and half height 3.6: 100 pixels a world unit, half width 6.4.
    struct Case {
        // For the last case, (4, 0, -10) is one unit right of and above the eye at (3, -1): 640 +
        // 100 = 740 and 360 + 100 = 460. Depth is counted from the eye, so z is 0.
        Vec3 world, screen, viewport;
    } cases[] = {
        {{3, -1, 0}, {640, 360, 10}, {0.5f, 0.5f, 10}},
        {{-3.4f, -4.6f, 0}, {0, 0, 10}, {0, 0, 10}},
        {{9.4f, 2.6f, 5}, {1280, 720, 15}, {1, 1, 15}},
        {{4, 0, -10}, {740, 460, 0}, {0.578125f, 0.638889f, 0}},
    };
    for (const Case& c : cases) {
        Vec3 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(screen.z, c.screen.z, 1e-3f);
        Vec3 viewport = camera->WorldToViewportPoint(c.world);
        EXPECT_NEAR(viewport.x, c.viewport.x, 1e-4f);
        EXPECT_NEAR(viewport.y, c.viewport.y, 1e-4f);
        // Converts back from the expected screen point, not the computed one, so an error in one
        // direction cannot cancel one in the other.
        Vec3 back = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        EXPECT_NEAR(back.z, c.world.z, 1e-4f);
        Vec3 fromViewport = camera->ViewportToWorldPoint(c.viewport);
        EXPECT_NEAR(fromViewport.x, c.world.x, 1e-3f);
    }
    // 1280 / 1024 is 1.25, so the half width becomes 4.5 and the right edge lies at x 7.5.
    Screen::SetResolution(1280, 1024);
    EXPECT_NEAR(camera->aspect(), 1.25f, 1e-6f);
    EXPECT_NEAR(camera->ViewportToWorldPoint({1, 0.5f, 0}).x, 3 + 3.6f * 1.25f, 1e-4f);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Runtime runtime;
    GameObject* ui = CreateObject("UI Camera");
    auto* uiCamera = ui->AddComponent<Camera>();
    uiCamera->depth = 5;
    GameObject* main = CreateObject("Main Camera");
    main->SetTag("MainCamera");
    auto* mainCamera = main->AddComponent<Camera>();
    // Created second but with the lower depth, this camera must come first in allCameras.
    mainCamera->depth = -1;
    EXPECT_EQ(Camera::main(), mainCamera);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{mainCamera, uiCamera}));
    // The UI camera is still active but has no tag, so main gives null instead of falling back to
    // it.
    main->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}
