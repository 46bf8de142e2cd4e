// Labels that shrink to fit: a translation longer than the box it was made for stays inside the
// box, with no word broken in two; a text that fits keeps its size.
#include <gtest/gtest.h>

#include "engine/render/font_file.h"
#include "engine/sdl/offscreen.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_scene.h"

using namespace engine;

namespace {

constexpr int kWidth = 400, kHeight = 200;
// The label's box, centred on the screen.
constexpr int kLeft = 120, kBottom = 80, kBoxWidth = 160, kBoxHeight = 40;

// The lit pixels of a white label drawn at font size 28 on black, inside and outside its box.
struct Drawn {
    int inside = 0, outside = 0;
};

Drawn Draw(const std::string& text, bool shrinkToFit) {
    UiScene scene({}, kWidth, kHeight);
    scene.frontEnd->SetDrawEveryFrame(true);
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    scene.AddImage(canvas->transform(), "Background", {0, 0}, {kWidth, kHeight})->color =
        Color{0, 0, 0, 1};
    GameObject* go = CreateObject("Label", canvas->transform());
    go->AddComponent<RectTransform>()->Set({0, 0}, {0, 0}, {0, 0}, {kLeft, kBottom},
                                           {kBoxWidth, kBoxHeight});
    auto* label = go->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = 28;
    label->alignment = TextAnchor::MiddleCenter;
    label->shrinkToFit = shrinkToFit;
    scene.runtime.Step();
    Drawn drawn;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if ((scene.frontEnd->picture()->PixelAt(x, y) & 0xFFu) < 0x80u) continue;
            const bool in = x >= kLeft - 1 && x <= kLeft + kBoxWidth &&
                            y >= kHeight - kBottom - kBoxHeight - 1 && y <= kHeight - kBottom;
            ++(in ? drawn.inside : drawn.outside);
        }
    return drawn;
}

TEST(TextFitRender, ALongTranslationShrinksIntoItsBoxWithoutBreakingAWord) {
    ASSERT_TRUE(FindFontFile()) << "the test draws with the game's font";
    // Two long words, one word wider than the box, a line of Chinese characters.
    for (const char* text : {"Снайперская винтовка", "Scharfschützengewehr", "狙击步枪狙击步枪"}) {
        SCOPED_TRACE(text);
        EXPECT_GT(Draw(text, false).outside, 0) << "the fixture overflows at its own size";
        const Drawn fitted = Draw(text, true);
        EXPECT_GT(fitted.inside, 0);
        EXPECT_EQ(fitted.outside, 0);
    }
}

TEST(TextFitRender, ATextThatFitsKeepsItsSize) {
    ASSERT_TRUE(FindFontFile());
    for (const char* text : {"Uzi", "Пистолет"}) {
        const Drawn plain = Draw(text, false), fitted = Draw(text, true);
        EXPECT_EQ(plain.outside, 0) << text;
        EXPECT_EQ(fitted.inside, plain.inside) << text;
    }
}

}  // namespace
