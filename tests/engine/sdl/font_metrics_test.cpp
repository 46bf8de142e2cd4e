// Line widths worked out without the font against those the font library measures.
#include "engine/ui/font_metrics.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/font_file.h"

namespace {

TEST(FontMetrics, LineWidthsAreTheFontsOwnOrWiderBeyondAscii) {
    const std::optional<std::string> file = engine::FindFontFile();
    if (!file || std::getenv("LASTWALL_FONT")) GTEST_SKIP() << "not the game's own font";
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    constexpr int kSize = 1000;  // large enough that rounding each advance does not add up
    TTF_Font* font = TTF_OpenFont(file->c_str(), kSize);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    struct Case {
        const char* text;
        bool close;
    } cases[] = {
        {"-441.4K", true}, {"1.551M", true},       {"+3562", true}, {"x2", true},
        {"99999", true},   {"ROOM LEVEL 0", true}, {"汉字", true},  {"Привет", false},
    };
    for (const Case& c : cases) {
        int width = 0, height = 0;
        ASSERT_EQ(TTF_SizeUTF8(font, c.text, &width, &height), 0) << c.text;
        const float estimate = engine::LineWidth(c.text, kSize);
        // Never narrower than the font sets it; for ASCII at most its kerning wider.
        EXPECT_GE(estimate, width - 1.0f) << c.text;
        if (c.close) {
            EXPECT_LE(estimate, width * 1.01f + 1) << c.text;
        }
    }
    TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace
