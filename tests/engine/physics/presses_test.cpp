/*
 * Checks how pointer presses reach colliders as mouse messages: which object gets the press, that
 * it keeps the press until release, and that the UI can take it first. Tests script the pointer in
 * screen pixels through Screen, place objects with Pressable under MainCamera, and read back the
 * messages that PressLog gathers in one shared list.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/physics/contact_handlers.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_scene.h"

using namespace engine;

namespace {

// Shared by all PressLog components and by all tests, so MainCamera clears it before each one.
std::vector<std::string> presses;

class PressLog : public Component, public IMouseHandler {
public:
    void OnMouseDown() override { presses.push_back(name() + " down"); }
    void OnMouseDrag() override { presses.push_back(name() + " drag"); }
    void OnMouseUp() override { presses.push_back(name() + " up"); }
};

// A main camera showing 10 world units high on 1280 x 720: 72 pixels a unit, the world's
// origin at the screen's centre.
Vec2 Screen(Vec2 world) {
    // 720 pixels / 10 units = 72 pixels a unit. World (4, 3) becomes (640 + 288, 360 + 216) =
    // (928, 576).
    return {640 + world.x * 72, 360 + world.y * 72};
}

void Pressable(const std::string& name, Vec3 position, Vec2 size) {
    GameObject* go = CreateObject(name);
    go->transform()->SetPosition(position);
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    go->AddComponent<PressLog>();
}

void MainCamera() {
    presses.clear();
    GameObject* camera = CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    // The camera sits at z = -10 and sees objects at z = 0, so a smaller z is nearer: "front" at
    // -1 lies before "back".
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<Camera>();
}

TEST(Presses, TheFrontmostColliderGetsPressDragWhileHeldAndRelease) {
    InputTimeline input;
    input.MouseDown(2, Screen({0, 0}))
        .MouseMove(3, Screen({4, 3}))
        .MouseMove(4, Screen({-4, 3}))
        .MouseUp(6, Screen({-4, 3}));
    UiScene scene(input);
    MainCamera();
    Pressable("back", {0, 0, 0}, {2, 2});
    Pressable("front", {0.2f, 0, -1}, {1, 1});
    Pressable("side", {-4, 3, 0}, {1, 1});
    // The press in frame 2 and the release in frame 6 leave three frames between, each with a
    // drag, even frame 5 where the pointer rests. By then it is over "side", yet "front" keeps the
    // press.
    scene.runtime.RunFrames(8);
    EXPECT_EQ(presses, (std::vector<std::string>{"front down", "front drag", "front drag",
                                                 "front drag", "front up"}));
}

TEST(Presses, APressTheUiTakesNeverReachesAColliderAndATouchIsOnePress) {
    InputTimeline input;
    // The click lands on the button and "under", the first tap on "open", and the last tap on
    // nothing, so it must leave no entry.
    input.Click(2, Screen({0, 0})).Tap(5, Screen({3, 0})).Tap(8, Screen({6, 0}));
    UiScene scene(input);
    MainCamera();
    std::vector<std::string> clicks;
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    scene.AddButton(canvas->transform(), "Button", Screen({-0.5f, -0.5f}), {72, 72}, clicks);
    Pressable("under", {0, 0, 0}, {2, 2});
    Pressable("open", {3, 0, 0}, {1, 1});
    scene.runtime.RunFrames(10);
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
    EXPECT_EQ(presses, (std::vector<std::string>{"open down", "open up"}));
}

}  // namespace
