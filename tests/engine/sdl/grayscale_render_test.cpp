// The grey look: a material with "_Grayscale" draws a graphic's picture and colour in the grey
// of their brightness; other graphics keep their colours.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/texture.h"
#include "engine/sdl/offscreen.h"
#include "tests/engine/ui/ui_scene.h"

using namespace engine;

namespace {

std::shared_ptr<Material> Grey() {
    auto material = std::make_shared<Material>("Grey");
    material->SetFloat(shader::kGrayscale, 1);
    return material;
}

// R, G and B of a screen pixel.
std::array<int, 3> Rgb(const UiScene& scene, int x, int y) {
    const uint32_t p = scene.frontEnd->picture()->PixelAt(x, y);
    return {static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>((p >> 16) & 0xFF)};
}

}  // namespace

TEST(GrayscaleRender, TheGreyMaterialDrawsTheBrightnessOfPictureAndColour) {
    UiScene scene({}, 64, 32);
    scene.frontEnd->SetDrawEveryFrame(true);
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    auto red = Sprite::FromTexture(Texture::Solid(4, 4, 255, 0, 0, 255, "red"), "red");
    Image* picture = scene.AddImage(canvas->transform(), "Picture", {0, 0}, {16, 32});
    picture->sprite = red;
    picture->material = Grey();
    Image* colour = scene.AddImage(canvas->transform(), "Colour", {16, 0}, {16, 32});
    colour->color = {0, 0, 1, 1};
    colour->material = Grey();
    Image* normal = scene.AddImage(canvas->transform(), "Normal", {32, 0}, {16, 32});
    normal->sprite = red;
    // The same picture grey and in colour, one after the other.
    Image* again = scene.AddImage(canvas->transform(), "Again", {48, 0}, {16, 32});
    again->sprite = red;
    again->material = Grey();
    scene.runtime.Step();

    const int redLuma = GrayscalePixel(PackRgba(255, 0, 0, 255)) & 0xFF;
    const int blueLuma = GrayscalePixel(PackRgba(0, 0, 255, 255)) & 0xFF;
    EXPECT_EQ(redLuma, 76);
    EXPECT_EQ(blueLuma, 29);
    EXPECT_EQ(Rgb(scene, 8, 16), (std::array<int, 3>{redLuma, redLuma, redLuma}));
    EXPECT_EQ(Rgb(scene, 24, 16), (std::array<int, 3>{blueLuma, blueLuma, blueLuma}));
    EXPECT_EQ(Rgb(scene, 40, 16), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Rgb(scene, 56, 16), (std::array<int, 3>{redLuma, redLuma, redLuma}));
    // Grey and coloured quads of one picture are never drawn as one batch.
    int batches = 0;
    for (const DrawItem& item : scene.frontEnd->drawList().items())
        if (item.kind == DrawItem::Kind::Quads && item.texture) ++batches;
    EXPECT_EQ(batches, 3);
}
