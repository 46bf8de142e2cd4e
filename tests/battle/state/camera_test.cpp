// The battle view: the camera's limits and drag, its fit to the screen, and the parallax layers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "battle/state/background_prallax_controller.h"
#include "battle/state/camera_controller.h"
#include "battle/state/camera_fit.h"
#include "battle/state/game_manager.h"
#include "content/ui/ui_builder.h"
#include "core/profile/player_profile.h"
#include "core/shell/game_mode.h"
#include "engine/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_handlers.h"
#include "engine/render/camera.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

using namespace engine;
using namespace lastwall;

namespace {

// A headless world of one main camera (size `size`) on a 1280 x 720 screen, its scripted input.
struct CameraWorld {
    explicit CameraWorld(float size = 3, InputTimeline input = {}) {
        runtime.SetFrontEnd(std::make_unique<HeadlessFrontEnd>(std::move(input)));
        Screen::SetResolution(1280, 720);
        camera = content::MakeMainCamera();
        camera->orthographicSize = size;
    }
    Runtime runtime{RuntimeOptions{}};
    Camera* camera = nullptr;
};

struct Pressable : Component, IMouseHandler {
    void OnMouseDown() override {}
};

}  // namespace

TEST(CameraController, TheViewsEdgesStayWithinTheLimits) {
    CameraWorld world;  // half width 3 * 1280 / 720 = 5.33
    auto* pan = world.camera->gameObject()->AddComponent<CameraController>();
    for (auto [x, held] :
         {std::pair{-100.0f, -0.6667f}, {0.0f, 0.0f}, {500.0f, 500.0f}, {2000.0f, 994.6667f}})
        EXPECT_NEAR(pan->ClampX(x), held, 1e-3) << x;

    // Limits narrower than the view: where both hold the position back, the left one wins.
    pan->limitRight = 0;
    EXPECT_NEAR(pan->ClampX(-3), -0.6667f, 1e-3);

    // From the second frame the camera eases to its first position, held within the limits.
    pan->limitRight = 1000;
    world.camera->transform()->SetLocalPosition({-5, 0, -10});
    world.runtime.RunFrames(1);
    EXPECT_FALSE(pan->allowWorking);
    world.runtime.RunFrames(240);
    EXPECT_TRUE(pan->allowWorking);
    EXPECT_NEAR(pan->target.x, -0.6667f, 1e-3);
    EXPECT_NEAR(world.camera->transform()->localPosition().x, -0.6667f, 1e-2);
}

// A drag of 300 pixels to the left over the battle pans the view 3 units to the right, unless the
// press belongs to something else or the level is not being played.
TEST(CameraController, OnlyAFreePressWhilePlayingDragsTheView) {
    struct Case {
        const char* name;
        std::function<void(CameraController&)> setup;
        float wantX;
    };
    const Case cases[] = {
        {"a free press", [](CameraController&) {}, 3},
        {"on a UI element",
         [](CameraController&) {
             Canvas* canvas = content::MakeCanvas("Canvas", 0);
             content::MakeImage(canvas->transform(), "Panel", "",
                                content::Place::At({0.5f, 0.5f}, {260, 0}, {200, 200}));
         },
         0},
        {"on a pressable collider",
         [](CameraController&) {
             GameObject* drop = CreateObject("Drop");
             drop->transform()->SetPosition({2.25f, 0, 0});  // under screen x 900
             drop->AddComponent<BoxCollider2D>();
             drop->AddComponent<Pressable>();
         },
         0},
        {"the level paused",
         [](CameraController&) { GameManager::Instance->State(GameState::Pause); }, 0},
        {"limits without room",
         [](CameraController& pan) {
             pan.limitLeft = -5.3333f;
             pan.limitRight = 5.3333f;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputTimeline input;
        input.TouchDown(10, {900, 360}).TouchMove(12, {700, 360}).TouchMove(14, {600, 360});
        input.TouchUp(20, {600, 360});
        CameraWorld world(3, input);
        CreateObject("EventSystem")->AddComponent<EventSystem>();
        PlayerProfile::gameData = std::make_unique<PlrProfData>();
        PlayerProfile::ResetPlrProfData();
        CreateObject("GameManager")->AddComponent<GameManager>();
        auto* pan = world.camera->gameObject()->AddComponent<CameraController>();
        pan->limitLeft = -6;
        world.runtime.RunFrames(2);
        GameManager::Instance->State(GameState::Playing);
        c.setup(*pan);
        world.runtime.RunFrames(40);
        EXPECT_FALSE(pan->isDragging);
        EXPECT_NEAR(pan->target.x, c.wantX, 1e-3);
        PlayerProfile::gameData.reset();
    }
}

TEST(CameraController, WithoutABattleOrRoomManagerTheCameraNeverDrags) {
    InputTimeline input;
    input.Drag(10, {900, 360}, {600, 360}, 20);
    CameraWorld world(3, input);
    auto* pan = world.camera->gameObject()->AddComponent<CameraController>();
    world.runtime.RunFrames(40);
    EXPECT_EQ(CameraController::GetState(), GameState::None);
    EXPECT_FLOAT_EQ(pan->target.x, 0);
}

TEST(CameraScript, FitsTheSizeToTheScreensAspect) {
    struct Case {
        const char* name;
        int width, height;
        bool room;
        float size;
    };
    for (const Case& c : {
             Case{"a wide battle screen keeps the base size", 1280, 720, false, 3},
             Case{"1280 x 1024 shows the scene's width", 1280, 1024, false, 4.4900f},
             Case{"aspect exactly 1.7 uses the formula", 1700, 1000, false, 3.3015f},
             Case{"a wide room screen", 1920, 1080, true, 4},
             Case{"a room at 1.5 keeps its scene size", 1500, 1000, true, 7},
             Case{"a narrow room", 1280, 1024, true, 5.3060f},
             Case{"a minimised window keeps the size", 0, 0, false, 7},
         }) {
        SCOPED_TRACE(c.name);
        CameraWorld world(7);
        Screen::SetResolution(c.width, c.height);
        auto* fit = world.camera->gameObject()->AddComponent<CameraScript>();
        fit->isRoomScene = c.room;
        world.runtime.RunFrames(1);
        EXPECT_NEAR(world.camera->orthographicSize, c.size, 1e-3);
    }
}

TEST(FixedCamera, GivesTheReferenceWidthWhenTheRunHasAGameMode) {
    struct Case {
        const char* name;
        bool gameMode;
        float referenceHeight;
        float size;
    };
    for (const Case& c :
         {Case{"the reference width at 4:3", true, 720, 3.8f * 1280 / 720 * 0.75f},
          Case{"no game mode", false, 720, 7}, Case{"a reference height of 0", true, 0, 7}}) {
        SCOPED_TRACE(c.name);
        CameraWorld world(7);
        Screen::SetResolution(1024, 768);
        if (c.gameMode) {
            auto* mode = CreateObject("GameMode")->AddComponent<GameMode>();
            mode->resolution = {1280, c.referenceHeight};
        }
        CreateObject("Fit")->AddComponent<FixedCamera>();
        world.runtime.RunFrames(1);
        EXPECT_NEAR(world.camera->orthographicSize, c.size, 1e-3);
    }
}

// A layer whose top is 1 above its centre, under a view 2 units high.
TEST(BackgroundPrallaxController, LayersFollowAtTheirRatesAndPinToTheViewsTop) {
    CameraWorld world(1);
    GameObject* layer = CreateObject("Sky");
    auto* controller = CreateObject("Parallax")->AddComponent<BackgroundPrallaxController>();
    controller->cameraTransform = world.camera->transform();
    controller->parallaxObjects.push_back({.transform = layer->transform(),
                                           .horizontalParallaxScale = 0.5f,
                                           .verticalParallaxScale = 0.25f,
                                           .restrictVerticalMovement = true,
                                           .spriteTopOffset = 1});
    controller->parallaxObjects.push_back({});  // no transform: skipped
    auto& sky = controller->parallaxObjects[0];
    auto moveCamera = [&](float x, float y) {
        world.camera->transform()->SetPosition({x, y, -10});
        world.runtime.Step();
    };
    auto placeLayer = [&](float y) {
        layer->transform()->SetPosition({0, y, 0});
        sky.isFrozen = false;
        world.runtime.Step();
    };
    auto layerAt = [&] { return layer->transform()->position().xy(); };

    // The view's top is at 1: a layer top 0.1 above it is pinned, 0.11 above it is not.
    for (auto [above, pinned] : {std::pair{0.1f, true}, {0.11f, false}}) {
        moveCamera(0, 0);
        placeLayer(above);
        EXPECT_EQ(sky.isFrozen, pinned) << above;
    }

    // Free, the layer follows half the camera's sideways and a quarter of its upward move.
    moveCamera(0, 0);
    placeLayer(2);
    moveCamera(2, 0.2f);
    EXPECT_NEAR(layerAt().x, 1, 1e-4);
    EXPECT_NEAR(layerAt().y, 2.05f, 1e-4);

    // Pinned at camera y 0, it keeps its top at the view's top as the camera rises, stays put the
    // frame the camera goes back below, then moves at its own rate again.
    moveCamera(0, 0);
    placeLayer(0.1f);
    ASSERT_TRUE(sky.isFrozen);
    EXPECT_FLOAT_EQ(sky.frozenCameraY, 0);
    moveCamera(0, 1);
    EXPECT_NEAR(layerAt().y, 1.1f, 1e-4);
    moveCamera(0, -1);
    EXPECT_FALSE(sky.isFrozen);
    EXPECT_NEAR(layerAt().y, 1.1f, 1e-4);
    moveCamera(0, -2);
    EXPECT_NEAR(layerAt().y, 0.85f, 1e-4);
}
