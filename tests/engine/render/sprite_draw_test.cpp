/*
 * Draws sprites into an off-screen picture and compares single pixels with expected colours.
 * SpriteScene sets up the runtime, the headless front end and a camera with a blue background;
 * tests add or change renderers and then read a pixel, which runs a frame first. The checks cover
 * placement, drawing order, tint and flipping.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/sdl/offscreen.h"

using namespace engine;

namespace {

// Adding 0.5 before the cast rounds to the nearest byte, so 0.5 becomes 128. Channels must lie in
// 0 to 1 to fit; the alpha of the input is ignored and 255 is used.
uint32_t Rgba(Color c) {
    auto b = [](float v) { return static_cast<uint8_t>(v * 255.0f + 0.5f); };
    return PackRgba(b(c.r), b(c.g), b(c.b), 255);
}

// A 128x72 screen showing 10 pixels a world unit around the origin.
struct SpriteScene {
    SpriteScene() : runtime(Options()) {
        auto front = std::make_unique<HeadlessFrontEnd>();
        // The raw pointer is taken before ownership moves to the runtime, since the unique_ptr is
        // empty afterwards.
        frontEnd = front.get();
        frontEnd->SetDrawEveryFrame(true);
        runtime.SetFrontEnd(std::move(front));
        GameObject* eye = CreateObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        // Half height 3.6 makes 7.2 units over 72 pixels, which gives the 10 pixels a unit.
        camera->orthographicSize = 3.6f;
        camera->backgroundColor = {0, 0, 1, 1};
    }
    // Static because the constructor calls it while initialising runtime, before the other members
    // are set.
    static RuntimeOptions Options() {
        RuntimeOptions o;
        o.screenWidth = 128;
        o.screenHeight = 72;
        return o;
    }
    // The 20 x 20 texture at 10 pixels a unit covers 2 x 2 units, centred on the given position.
    SpriteRenderer* Add(const std::string& name, Vec3 at, uint8_t r, uint8_t g, uint8_t b) {
        GameObject* go = CreateObject(name);
        go->transform()->SetPosition(at);
        auto* renderer = go->AddComponent<SpriteRenderer>();
        renderer->sprite = Sprite::Create(Texture::Solid(20, 20, r, g, b, 255), {0, 0, 20, 20},
                                          {0.5f, 0.5f}, 10, name);
        return renderer;
    }
    // Steps a whole frame on each call, so changes made since the last call are in the picture.
    // Rows count from the top.
    uint32_t Pixel(int x, int y) {
        runtime.Step();
        return frontEnd->picture()->PixelAt(x, y);
    }
    Runtime runtime;
    HeadlessFrontEnd* frontEnd = nullptr;
    Camera* camera = nullptr;
};

// Red sits in the lowest byte and alpha in the highest. Blue is also the camera's background, so
// it means that no sprite covers the pixel.
constexpr uint32_t kRed = 0xFF0000FFu, kGreen = 0xFF00FF00u, kBlue = 0xFFFF0000u;

}  // namespace

TEST(SpriteDraw, SpritesLandWhereTheCameraPutsThem) {
    SpriteScene scene;
    scene.Add("Red", {2, 1, 0}, 255, 0, 0);
    // World (2, 1) is 20 px right of and 10 px above the screen centre (64, 36).
    EXPECT_EQ(scene.Pixel(84, 26), kRed);
    EXPECT_EQ(scene.Pixel(95, 26), kBlue) << "beyond the sprite's right edge at x 94";
    EXPECT_EQ(scene.Pixel(10, 60), kBlue);
}

TEST(SpriteDraw, SortingLayerThenOrderDecideWhatIsInFront) {
    // The list runs from back to front: "Units" comes after "Default" and is drawn over it.
    SortingLayers::Define({"Background", "Default", "Units"});
    SpriteScene scene;
    SpriteRenderer* red = scene.Add("Red", {0, 0, 0}, 255, 0, 0);
    SpriteRenderer* green = scene.Add("Green", {0, 0, 0}, 0, 255, 0);
    EXPECT_EQ(scene.Pixel(64, 36), kGreen) << "same layer and order: the later one";
    red->sortingOrder = 5;
    EXPECT_EQ(scene.Pixel(64, 36), kRed);
    green->SetSortingLayerName("Units");
    EXPECT_EQ(scene.Pixel(64, 36), kGreen) << "a later layer beats any order";
    red->SetSortingLayerName("Units");
    red->sortingOrder = 0;
    // Layer and order are now equal, so depth decides: from the camera at z -10, red is 11 units
    // away and green 10.
    red->transform()->SetPosition({0, 0, 1});
    EXPECT_EQ(scene.Pixel(64, 36), kGreen) << "same layer and order: the nearer one";
}

TEST(SpriteDraw, FlipTintAndPlaceholder) {
    SpriteScene scene;
    GameObject* go = CreateObject("Zombie");
    auto* placeholder = go->AddComponent<SpriteRenderer>();
    placeholder->sprite = Sprite::Placeholder("Zombie", {5, 5});
    // Inside the frame, away from the label in the middle.
    EXPECT_EQ(scene.Pixel(45, 16), Rgba(ColorFromName("Zombie")));
    // The tint multiplies the picture's colour, so black leaves nothing of it but the alpha.
    placeholder->color = {0, 0, 0, 1};
    EXPECT_EQ(scene.Pixel(45, 16), 0xFF000000u);

    // At x -4 the centre falls on pixel 24 and the sprite spans 14 to 34, so pixel 20 samples its
    // left half: red as stored, green once flipped.
    SpriteRenderer* half = scene.Add("Half", {-4, 0, 0}, 255, 0, 0);
    std::vector<uint32_t> pixels(20 * 20, PackRgba(255, 0, 0, 255));
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x) pixels[y * 20 + x] = PackRgba(0, 255, 0, 255);
    half->sprite = Sprite::Create(std::make_shared<Texture>(20, 20, pixels, "half"), {0, 0, 20, 20},
                                  {0.5f, 0.5f}, 10, "half");
    EXPECT_EQ(scene.Pixel(20, 36), kRed);
    half->flipX = true;
    EXPECT_EQ(scene.Pixel(20, 36), kGreen);
}
