// How labels lie in their boxes: lines break between words and never inside one, and a text
// that does not fit is drawn smaller, down to its smallest size.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/render/font.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "tests/engine/ui/ui_scene.h"

using namespace engine;

namespace {

// Extraction with >> splits on any whitespace, so spaces and line breaks count alike: "Level
// needed\n14" gives three words. Empty text gives an empty list.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The lines hold the text's words in order, each whole, and each line fits the width.
void ExpectWholeWordsWithin(const TextLayout& layout, const std::string& text, float width) {
    // The lines are joined with one space and split again. A word cut across two lines would come
    // back as two words, and a dropped or reordered word would also make the lists differ.
    std::string joined;
    for (const std::string& line : layout.lines) {
        // The width is measured at the size the layout settled on, which may be below the
        // requested one. The half pixel allows for rounding.
        EXPECT_LE(Font::LineWidth(line, layout.pixelSize), width + 0.5f) << line;
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(Words(joined), Words(text));
}

}  // namespace

TEST(TextLayout, LinesBreakBetweenWordsAndATextThatDoesNotFitShrinks) {
    const std::string sentence = "Energy refills over time: one point every ten minutes.";
    // Widths are measured at 20, the size the cases below start from, and the boxes are fractions
    // of them. The cases therefore keep their meaning if the font's metrics change.
    const float sentenceWidth = Font::LineWidth(sentence, 20);
    const std::string longWord = "Scharfschützengewehr";
    const float wordWidth = Font::LineWidth(longWord, 20);
    struct Case {
        const char* name;
        std::string text;
        TextFit fit;
        bool shrunk, fits;
        size_t lines;  // 0: as many as the sizes give
    } cases[] = {
        {"one line in a wide box", sentence, {20, {sentenceWidth + 10, 30}}, false, true, 1},
        {"two lines in a box as wide as half the text",
         sentence,
         {20, {sentenceWidth * 0.6f, 60}},
         false,
         true,
         2},
        {"a word wider than its box gets smaller, whole",
         longWord,
         {20, {wordWidth * 0.8f, 30}},
         true,
         true,
         1},
        {"more lines than the box holds get smaller",
         sentence,
         {20, {sentenceWidth * 0.6f, 30}},
         true,
         true,
         0},
        {"without shrinking the word stays whole and too wide",
         longWord,
         {20, {wordWidth * 0.8f, 30}, true, false},
         false,
         false,
         1},
        {"at the smallest size and still too wide: drawn so, marked as not fitting",
         longWord,
         {20, {wordWidth * 0.3f, 30}, true, true, 14},
         true,
         false,
         1},
        {"without wrapping only its own line breaks start lines",
         "Level needed\n14",
         {20, {10, 60}, false, false},
         false,
         false,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextLayout layout = LayOutText(c.text, c.fit);
        EXPECT_EQ(layout.pixelSize < c.fit.pixelSize, c.shrunk) << layout.pixelSize;
        // With shrinking off the lower bound is the starting size itself, so the text may not get
        // smaller even though it overflows.
        EXPECT_GE(layout.pixelSize, c.fit.shrink ? c.fit.minPixelSize : c.fit.pixelSize);
        EXPECT_EQ(layout.fits, c.fits);
        if (c.lines > 0) {
            EXPECT_EQ(layout.lines.size(), c.lines) << layout.Joined();
        }
        // Skipped for cases that overflow on purpose, where the width check would fail, and for
        // unwrapped text, which is not broken to suit the box.
        if (c.fit.wrap && c.fits) {
            ExpectWholeWordsWithin(layout, c.text, c.fit.box.x);
        }
    }
}

TEST(TextLayout, CompoundsBreakAfterTheirHyphenAndChineseBetweenCharacters) {
    // The box is 2 pixels wider than the first part with its hyphen, so the whole compound cannot
    // fit on one line. The hyphen must stay at the end of the first line, and the size must stay
    // 16: a possible break is taken before any shrinking.
    const TextLayout compound =
        LayOutText("Flammenwerfer-Soldat", {16, {Font::LineWidth("Flammenwerfer-", 16) + 2, 60}});
    EXPECT_EQ(compound.lines, (std::vector<std::string>{"Flammenwerfer-", "Soldat"}));
    EXPECT_EQ(compound.pixelSize, 16);

    const std::string chinese = "点击手枪卡片进行升级";
    // The ten characters have no spaces between them. The box has room for five, so the text
    // splits into two halves of five at full size.
    const TextLayout lines = LayOutText(chinese, {16, {Font::LineWidth("点击手枪卡", 16) + 2, 60}});
    EXPECT_EQ(lines.pixelSize, 16);
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"点击手枪卡", "片进行升级"}));
}

// A label draws the lines of its layout at the screen's scale: the same box and text at twice
// the screen size break alike at twice the pixel size.
TEST(TextLayout, ALabelDrawsItsLaidOutLinesAtTheCanvasScale) {
    // Multiplying before dividing keeps the integer widths exact: 720 * 16 / 9 is 1280 and 1440 *
    // 16 / 9 is 2560, which are scales 1 and 2 against the reference resolution.
    for (int height : {720, 1440}) {
        SCOPED_TRACE(height);
        UiScene scene({}, height * 16 / 9, height);
        Canvas* canvas = scene.AddCanvas("Canvas", 0);
        // AddCanvas makes the reference equal to the screen, which would give scale 1 at both
        // heights, so it is replaced here.
        canvas->referenceResolution = {1280, 720};
        GameObject* go = CreateObject("Label", canvas->transform());
        go->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                               {120, 60});
        auto* label = go->AddComponent<Text>();
        label->fontSize = 20;
        label->SetText("Buy a new weapon");
        scene.frontEnd->SetDrawEveryFrame(true);
        scene.runtime.Step();
        const TextLayout layout = label->Layout();
        EXPECT_EQ(layout.pixelSize, height == 720 ? 20 : 40);
        // With a single line the comparison of the drawn text below would say nothing about where
        // lines break.
        EXPECT_GT(layout.lines.size(), 1u);
        ASSERT_EQ(scene.frontEnd->drawList().texts().size(), 1u);
        const TextRun& run = scene.frontEnd->drawList().texts()[0];
        EXPECT_EQ(run.text, layout.Joined());
        EXPECT_EQ(run.pixelSize, layout.pixelSize);
        // The run already holds the layout's own lines, so it must not ask for wrapping again,
        // which could break them elsewhere.
        EXPECT_FALSE(run.wrap);
    }
}
