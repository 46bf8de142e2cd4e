/*
 * Checks that one UI image can cut a hole in another through the stencil buffer. MaskScene stacks
 * a white background, an optional hole writer and a black layer, and draws one frame in its
 * constructor. The tests switch the writer and the stencil test on or off and read pixels to see
 * where the black layer was kept out.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/sdl/offscreen.h"
#include "tests/engine/ui/ui_scene.h"

using namespace engine;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;

// A 64x64 screen: white background, a hole writer over (16..48, 16..48) whose sprite is clear
// on its left half, and a black layer that draws where the stencil does not hold 1.
struct MaskScene : UiScene {
    // The order of the AddImage calls matters: the hole has to write the stencil before the
    // darkening, drawn last, tests it.
    MaskScene(bool holeWriter, bool maskedDarkening) : UiScene({}, 64, 64) {
        frontEnd->SetDrawEveryFrame(true);
        Canvas* canvas = AddCanvas("Canvas", 0);
        AddImage(canvas->transform(), "Background", {0, 0}, {64, 64});
        if (holeWriter) {
            Image* hole = AddImage(canvas->transform(), "Hole", {16, 16}, {32, 32});
            std::vector<uint32_t> pixels(32 * 32);
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    pixels[y * 32 + x] =
                        x < 16 ? PackRgba(255, 255, 255, 0) : PackRgba(255, 255, 255, 255);
            hole->sprite =
                Sprite::FromTexture(std::make_shared<Texture>(32, 32, pixels, "half"), "half");
            // Black on purpose: if the writer did put colour on the screen, the white background
            // under its opaque half would turn black and the last test would notice.
            hole->color = {0, 0, 0, 1};
            auto writer = std::make_shared<Material>("hole");
            writer->SetInt(shader::kStencilComp, 8);
            writer->SetInt(shader::kStencil, 1);
            writer->SetInt(shader::kStencilOp, 2);
            writer->SetInt(shader::kStencilWriteMask, 1);
            writer->SetInt(shader::kColorMask, 0);
            // With alpha clipping the clear pixels are dropped before they reach the stencil.
            // Without it the whole square would be written, and the left half would be spared as
            // well.
            writer->SetInt(shader::kUseUIAlphaClip, 1);
            hole->material = writer;
        }
        Image* dark = AddImage(canvas->transform(), "Darkening", {0, 0}, {64, 64});
        dark->color = {0, 0, 0, 1};
        // Without this material the layer has no stencil test and covers everything, whatever the
        // hole wrote.
        if (maskedDarkening) {
            auto masked = std::make_shared<Material>("cutout");
            masked->SetInt(shader::kStencilComp, 6);
            masked->SetInt(shader::kStencil, 1);
            dark->material = masked;
        }
        runtime.Step();
    }
    // Reads the last frame drawn and does not step, so a change made after construction needs a
    // Step first.
    uint32_t Pixel(int x, int y) const { return frontEnd->picture()->PixelAt(x, y); }
};

}  // namespace

TEST(StencilRender, DarkeningSparesTheOpaquePartOfTheHoleOnly) {
    MaskScene scene(true, true);
    EXPECT_EQ(scene.Pixel(4, 4), kBlack) << "outside the hole";
    // Column 40 is 24 pixels into the hole, past the clear first 16; column 20 is only 4 in.
    EXPECT_EQ(scene.Pixel(40, 32), kWhite) << "opaque half of the hole";
    EXPECT_EQ(scene.Pixel(20, 32), kBlack) << "clear half: clipped away, not written";
}

TEST(StencilRender, WithoutTheWriterOrTheTestTheDarkeningCoversAll) {
    // Each half alone has no effect: without a writer the stencil never holds 1, and without the
    // test its value is not looked at.
    for (auto [writer, masked] : {std::pair{false, true}, std::pair{true, false}}) {
        MaskScene scene(writer, masked);
        EXPECT_EQ(scene.Pixel(40, 32), kBlack) << writer << masked;
    }
}

TEST(StencilRender, AWriterWithoutColourDrawsNothingItself) {
    MaskScene scene(true, false);
    // The darkening is drawn last without a test; move it away to see what the writer drew.
    GameObject* dark = GameObject::Find("/Canvas/Darkening");
    ASSERT_NE(dark, nullptr);
    // Hiding the layer changes the picture only once the next frame is drawn.
    dark->SetActive(false);
    scene.runtime.Step();
    EXPECT_EQ(scene.Pixel(40, 32), kWhite);
}
