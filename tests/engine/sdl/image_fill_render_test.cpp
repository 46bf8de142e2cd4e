#include <gtest/gtest.h>

#include "engine/sdl/offscreen.h"
#include "tests/engine/ui/ui_scene.h"

using namespace engine;

namespace {

// Which quarters of a filled white square on black are lit: "TL TR BL BR" as 1 or 0.
std::string LitQuarters(Image::FillMethod method, int origin, float amount) {
    UiScene scene({}, 64, 64);
    scene.frontEnd->SetDrawEveryFrame(true);
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    scene.AddImage(canvas->transform(), "Background", {0, 0}, {64, 64})->color = {0, 0, 0, 1};
    Image* image = scene.AddImage(canvas->transform(), "Fill", {0, 0}, {64, 64});
    image->type = Image::Type::Filled;
    image->fillMethod = method;
    image->fillOrigin = origin;
    image->fillAmount = amount;
    scene.runtime.Step();
    std::string out;
    // Sample each quarter well inside it (screen rows run from the top).
    for (auto [x, y] : {std::pair{12, 12}, {52, 12}, {12, 52}, {52, 52}}) {
        out += (scene.frontEnd->picture()->PixelAt(x, y) & 0xFF) > 128 ? '1' : '0';
        out += ' ';
    }
    out.pop_back();
    return out;
}

}  // namespace

TEST(ImageFill, FilledImagesShowTheirShare) {
    using M = Image::FillMethod;
    struct Case {
        M method;
        int origin;
        float amount;
        const char* lit;
    } cases[] = {
        {M::Horizontal, 0, 0.5f, "1 0 1 0"},
        {M::Horizontal, 1, 0.5f, "0 1 0 1"},
        {M::Vertical, 0, 0.5f, "0 0 1 1"},
        {M::Vertical, 1, 0.5f, "1 1 0 0"},
        // Clockwise from the bottom: the left half first, then the top right.
        {M::Radial360, 0, 0.5f, "1 0 1 0"},
        {M::Radial360, 0, 0.25f, "0 0 1 0"},
        {M::Radial360, 0, 0.75f, "1 1 1 0"},
        {M::Radial360, 2, 0.5f, "0 1 0 1"},
        {M::Horizontal, 0, 0, "0 0 0 0"},
        {M::Radial360, 0, 1, "1 1 1 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + " origin " +
                     std::to_string(c.origin) + " amount " + std::to_string(c.amount));
        EXPECT_EQ(LitQuarters(c.method, c.origin, c.amount), c.lit);
    }
}
