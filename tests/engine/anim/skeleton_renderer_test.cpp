/*
 * Draws a one-bone skeleton through a headless runtime and checks single pixels of the finished
 * picture. BoxScene builds the camera, the skeleton data and the renderer; a test then changes the
 * skeleton, the object or the renderer and calls Pixel, which poses the bones, steps one frame and
 * reads a point on the middle row. A change made straight on the skeleton therefore shows at the
 * next Pixel call.
 */
#include "engine/anim/skeleton_renderer.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/sdl/offscreen.h"

using namespace engine;

namespace {

// Counts bytes from the lowest: 0 is red, 1 green, 2 blue. For 0xFF00FF00, index 1 gives 255 and
// index 0 gives 0.
uint8_t Channel(uint32_t pixel, int index) {
    return static_cast<uint8_t>(pixel >> (8 * index));
}

// A 128x72 screen at 10 pixels a world unit around the origin, and a skeleton whose one bone,
// turned 90 degrees, holds a grey square two units to the right of the origin.
struct BoxScene {
    // The runtime member is complete before this body runs, so the objects below are created
    // inside a live runtime.
    BoxScene() : runtime(Options()) {
        auto front = std::make_unique<HeadlessFrontEnd>();
        // Taken before the move empties `front`; from then on the runtime owns the front end and
        // this pointer only borrows it.
        frontEnd = front.get();
        frontEnd->SetDrawEveryFrame(true);
        runtime.SetFrontEnd(std::move(front));
        GameObject* eye = CreateObject("Main Camera");
        eye->transform()->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<Camera>();
        // Half the visible height: 2 * 3.6 = 7.2 units over 72 rows gives the 10 pixels a unit
        // that Pixel counts on.
        camera->orthographicSize = 3.6f;
        camera->backgroundColor = {0, 0, 0, 1};

        auto data = std::make_shared<SkeletonData>("box");
        data->AddBone({"root"});
        int arm = data->AddBone({"arm", 0, 0, 0, 90});
        int slot = data->AddSlot({"box", arm, "box"});
        auto box = std::make_shared<Attachment>();
        box->name = "box";
        // The quarter turn maps (x, y) to (-y, x), so (0, -2) lands on (2, 0) and the unit square
        // covers x from 1.5 to 2.5.
        box->y = -2;  // down the turned bone: to the right
        box->width = box->height = 1;
        box->sprite = Sprite::Create(Texture::Solid(4, 4, 128, 128, 128, 255), {0, 0, 4, 4},
                                     {0.5f, 0.5f}, 4, "grey");
        data->AddSkin("default").SetAttachment(slot, "box", box);
        object = CreateObject("Unit");
        skeleton = object->AddComponent<SkeletonRenderer>();
        skeleton->SetSkeletonData(data);
    }
    static RuntimeOptions Options() {
        RuntimeOptions o;
        o.screenWidth = 128;
        o.screenHeight = 72;
        return o;
    }
    uint32_t Pixel(float worldX) {
        // Tests write fields such as scaleX directly, so the bones are recomputed before the frame
        // is drawn. A worldX of 2 then reads column 64 + 20 = 84, and -2 reads column 44.
        skeleton->skeleton()->UpdateWorldTransform();
        runtime.Step();
        return frontEnd->picture()->PixelAt(64 + static_cast<int>(worldX * 10), 36);
    }
    Runtime runtime;
    HeadlessFrontEnd* frontEnd = nullptr;
    GameObject* object;
    SkeletonRenderer* skeleton;
};

constexpr uint32_t kGrey = 0xFF808080u, kBlack = 0xFF000000u;

}  // namespace

TEST(SkeletonRenderer, DrawsAttachmentsWhereTheirBonesAre) {
    BoxScene scene;
    EXPECT_EQ(scene.Pixel(2), kGrey);
    EXPECT_EQ(scene.Pixel(-2), kBlack);
    EXPECT_EQ(scene.Pixel(0), kBlack);
}

TEST(SkeletonRenderer, MirrorsByTheSkeletonsScaleAndTheObjectsTurn) {
    BoxScene scene;
    scene.skeleton->skeleton()->scaleX = -1;
    EXPECT_EQ(scene.Pixel(-2), kGrey);
    EXPECT_EQ(scene.Pixel(2), kBlack);
    // A half turn about y maps x to -x, which brings the mirrored box from -2 back to 2.
    scene.object->transform()->SetRotation(Quat::Euler(0, 180, 0));
    EXPECT_EQ(scene.Pixel(2), kGrey) << "both mirrors cancel";
    // Halving x moves the box's centre from 2 to 1, where it covers 0.75 to 1.25.
    scene.object->transform()->SetLocalScale({0.5f, 1, 1});
    EXPECT_EQ(scene.Pixel(1), kGrey);
}

TEST(SkeletonRenderer, TintsByColorAndBlackProperties) {
    BoxScene scene;
    MaterialPropertyBlock block;
    block.SetColor("_Color", {0.5f, 1, 1, 1});
    block.SetColor("_Black", {0, 0, 0.5f, 1});
    scene.skeleton->SetPropertyBlock(block);
    uint32_t p = scene.Pixel(2);
    // Red is 128 * 0.5 = 64. Blue gains half of what the grey leaves free: 128 + 0.5 * 127 is
    // about 192.
    EXPECT_NEAR(Channel(p, 0), 64, 2);
    EXPECT_NEAR(Channel(p, 1), 128, 2);
    EXPECT_NEAR(Channel(p, 2), 192, 2) << "the dark tint adds where the picture is drawn";
}

TEST(SkeletonRenderer, SortsWithSpritesByOrderAndDrawsPlaceholdersForMissingArt) {
    BoxScene scene;
    GameObject* go = CreateObject("Crate");
    go->transform()->SetPosition({2, 0, 0});
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::Create(Texture::Solid(4, 4, 0, 255, 0, 255), {0, 0, 4, 4},
                                    {0.5f, 0.5f}, 4, "green");
    sprite->sortingOrder = 1;
    EXPECT_EQ(scene.Pixel(2), 0xFF00FF00u);
    scene.skeleton->sortingOrder = 2;
    EXPECT_EQ(scene.Pixel(2), kGrey);

    auto slot = scene.skeleton->skeleton()->slots()[0];
    // A copy, so the attachment held by the shared skeleton data keeps its grey sprite.
    auto missing = std::make_shared<Attachment>(*slot.attachment);
    missing->sprite = Sprite::Placeholder("box", {1, 1});
    scene.skeleton->skeleton()->slots()[0].attachment = missing;
    uint32_t p = scene.Pixel(1.6f);  // inside the frame, off the label
    Color expected = ColorFromName("box");
    EXPECT_NEAR(Channel(p, 0), expected.r * 255, 2);
    EXPECT_NEAR(Channel(p, 1), expected.g * 255, 2);
}
