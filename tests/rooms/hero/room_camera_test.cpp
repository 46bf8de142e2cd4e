/*
 * Drives the camera through a hero component in a minimal scene and checks the bounds a fly-over
 * sets and how later moves are held inside them.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "rooms/hero/room_player.h"

using namespace engine;
using lastwall::RoomPlayer;

namespace {
// A camera and a bare hero component that drives it.
struct CameraScene {
    Runtime runtime{{.fixedDt = 0.1}};
    RoomPlayer* hero = nullptr;
    CameraScene() {
        // The scene function captures this to fill in hero, so it has to be registered before the
        // scene is loaded.
        SceneManager::Register("RoomGame", 3, [this](Scene&) {
            GameObject* camera = CreateObject("Main Camera");
            camera->SetTag("MainCamera");
            camera->transform()->SetPosition({0, 0, -10});
            camera->AddComponent<Camera>();
            hero = CreateObject("Hero")->AddComponent<RoomPlayer>();
        });
        runtime.LoadSceneNow("RoomGame");
        runtime.Step();
    }
    Vec3 At() const { return Camera::main()->transform()->position(); }
};
}  // namespace

TEST(RoomCameraBounds, AFlyOverRightOfZeroKeepsItsBoundsOrdered) {
    CameraScene s;
    s.hero->MoveCameraOnStartToPoint({2, 3, -10}, {2, 0, -10}, {2, 0, -10}, 1);
    // The horizontal bounds mirror the distance from zero, so 2 gives -2 to 2.
    EXPECT_EQ(s.hero->movementBoundsX, (Vec2{-2, 2}));
    EXPECT_EQ(s.hero->movementBoundsY, (Vec2{-0.1f, 3 * 1.84f}));
    s.hero->MoveCameraOnStartToPoint({-4, 0, -10}, {4, 0, -10}, {0, 0, -10}, 1);
    EXPECT_EQ(s.hero->movementBoundsX, (Vec2{-4, 4}));
    s.hero->MoveCameraOnStartToPoint({0, -2, -10}, {0, 0, -10}, {0, 0, -10}, 1);
    // A negative height scales to -2 * 1.84 = -3.68 and becomes the lower bound, keeping the pair
    // in order.
    EXPECT_EQ(s.hero->movementBoundsY, (Vec2{-3.68f, -0.1f}));
}

TEST(RoomCameraBounds, AFlyOverOfNoLengthJumpsToItsEnd) {
    CameraScene s;
    s.hero->MoveCameraOnStartToPoint({-3, 0, -10}, {3, 0, -10}, {0, 0, -10}, 0);
    // Checked before any further step, so the jump happens inside the call.
    EXPECT_EQ(s.At(), (Vec3{3, 0, -10}));
    s.runtime.RunUntil([&] { return !s.hero->isLockMovePlayer; }, 5);
    EXPECT_EQ(s.At(), (Vec3{3, 0, -10}));
    EXPECT_FALSE(s.hero->isMovingToPoint);
}

TEST(RoomCameraBounds, MovesAreClampedToTheBoundsOnBothAxes) {
    CameraScene s;
    s.hero->movementBoundsX = {-1, 1};
    s.hero->movementBoundsY = {0, 2};
    // From (0, 0) the move is cut to (1, 0). The next one starts there and fits, ending at (0.5,
    // 1.5); z stays at -10.
    s.hero->MoveCamera({5, -5, 0});
    EXPECT_EQ(s.At(), (Vec3{1, 0, -10}));
    s.hero->MoveCamera({-0.5f, 1.5f, 0});
    EXPECT_EQ(s.At(), (Vec3{0.5f, 1.5f, -10}));
}
