// The battle HUD's texts read over the sky and the field of every level range: in a picture of
// the real defence scene under the day, dusk and night skies, each label's letters stand out at
// 3:1 or better against the pixels around them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "battle/hero/hero_scene.h"
#include "battle/ui/ui_ui.h"
#include "battle/waves/game_level_setup.h"
#include "content/scenes/start_scene.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/sdl/offscreen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/battle_scene.h"

using namespace lastwall;
using lastwall::testing::BattleScene;

namespace {
// The relative luminance of an sRGB colour (channels 0..1).
double Luminance(double r, double g, double b) {
    // Channels are gamma-encoded, so they are made linear before weighting: a short straight
    // segment for near-black values, a power curve above it. A channel of 0.5 comes out at about
    // 0.214, so averaging the raw channels would overrate mid-tones.
    auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1, the range Ratio relies on.
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// Red sits in the lowest byte, then green, then blue; the top byte is ignored. ChannelGap reads
// the same order, so the two must change together.
double Luminance(uint32_t pixel) {
    return Luminance((pixel & 255) / 255.0, (pixel >> 8 & 255) / 255.0,
                     (pixel >> 16 & 255) / 255.0);
}

// The order of the arguments does not matter. The 0.05 terms keep the division finite against
// black, so results run from 1 for equal luminances to 1.05 / 0.05 = 21 for white on black.
double Ratio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The largest difference over the three colour channels, in steps of 0..255. Taking the maximum
// instead of a sum means one channel that is far off is enough to reject a pixel.
int ChannelGap(uint32_t pixel, engine::Color colour) {
    const int want[] = {static_cast<int>(colour.r * 255), static_cast<int>(colour.g * 255),
                        static_cast<int>(colour.b * 255)};
    int gap = 0;
    for (int c = 0; c < 3; ++c)
        gap = std::max(gap, std::abs(static_cast<int>(pixel >> (8 * c) & 255) - want[c]));
    return gap;
}

// A label's letters (its pixels of the label's colour) against the pixels 2 pixels out from them,
// past the letters' smoothed edge.
struct Reading {
    // Zero means no letter was found; the two contrasts then stay 0 as well.
    int letters = 0;
    double weakestTenth = 0;  // the contrast 90 % of the pixels around the letters reach
    double behind = 0;        // the letters' colour against the picture behind them, for the record
};

// Finds a label's letters by comparing a frame that has the label with one that lacks it. It keeps
// a reference to the scene, which must outlive it, and Grab sets the size that At and the clamping
// in Read depend on.
class Picture {
public:
    explicit Picture(BattleScene& scene) : scene_(scene) {
        scene.frontEnd().SetDrawEveryFrame(true);
    }

    // Draws a frame with the label and one without it.
    Reading Read(engine::Text& label) {
        // The two frames are consecutive, so the moving battle changes as little as possible
        // between them. The label is switched back on before its rectangle is measured.
        scene_.runtime().RunFrames(1);
        const std::vector<uint32_t> with = Grab();
        label.SetEnabled(false);
        scene_.runtime().RunFrames(1);
        const std::vector<uint32_t> without = Grab();
        label.SetEnabled(true);
        const auto* canvas = label.gameObject()->GetComponentInParent<engine::Canvas>();
        const engine::CanvasSpace space = engine::CanvasSpace::For(*canvas);
        // The box starts inside out, so the first corner sets all four sides. This has to come
        // after Grab, which fills in the picture's size.
        int x0 = width_, y0 = height_, x1 = 0, y1 = 0;
        for (engine::Vec3 corner : label.GetComponent<engine::RectTransform>()->GetWorldCorners()) {
            const engine::Vec2 p = space.ToScreen(corner);
            x0 = std::min(x0, static_cast<int>(p.x)), x1 = std::max(x1, static_cast<int>(p.x));
            y0 = std::min(y0, static_cast<int>(p.y)), y1 = std::max(y1, static_cast<int>(p.y));
        }
        // Six pixels of margin leave room for the ring around the letters even where they touch
        // the rectangle's edge; clamping keeps every index inside the picture.
        x0 = std::max(x0 - 6, 0), y0 = std::max(y0 - 6, 0);
        x1 = std::min(x1 + 6, width_ - 1), y1 = std::min(y1 + 6, height_ - 1);
        std::vector<char> letter(with.size(), 0);
        Reading reading;
        double behind = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const size_t i = At(x, y);
                // Both tests are needed: colour alone would also take scenery of a similar colour,
                // and change alone would take the smoothed edges and anything else that moved
                // between the frames.
                if (ChannelGap(with[i], label.color) <= 40 && with[i] != without[i]) {
                    letter[i] = 1;
                    ++reading.letters;
                    behind += Luminance(without[i]);
                }
            }
        // Leaves before the division by the letter count below.
        if (reading.letters == 0) return reading;
        const double ink = Luminance(label.color.r, label.color.g, label.color.b);
        // Luminances are averaged first and the ratio is taken once, so this is the contrast
        // against the mean background, not a mean of contrasts.
        reading.behind = Ratio(ink, behind / reading.letters);
        std::vector<double> around;
        // Staying 3 pixels inside the box keeps Near's reach of 2 within the picture without
        // bounds checks.
        for (int y = y0 + 3; y <= y1 - 3; ++y)
            for (int x = x0 + 3; x <= x1 - 3; ++x) {
                // Pixels touching a letter, diagonals included, are blends of ink and background
                // and would understate the contrast. What remains is the ring exactly 2 pixels
                // out, read from the picture with the label so that whatever is drawn around the
                // letters counts too.
                if (letter[At(x, y)] || Near(letter, x, y, 1)) continue;
                if (Near(letter, x, y, 2)) around.push_back(Ratio(ink, Luminance(with[At(x, y)])));
            }
        std::sort(around.begin(), around.end());
        // With 200 sorted ratios this picks index 20, which leaves 180 at or above it. An empty
        // ring gives 0, which fails the 3:1 check.
        reading.weakestTenth = around.empty() ? 0 : around[around.size() / 10];
        return reading;
    }

private:
    std::vector<uint32_t> Grab() {
        const engine::OffscreenRenderer* picture = scene_.frontEnd().picture();
        // The size is stored first because At multiplies by width_.
        width_ = picture->width(), height_ = picture->height();
        std::vector<uint32_t> pixels(static_cast<size_t>(width_) * height_);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) pixels[At(x, y)] = picture->PixelAt(x, y);
        return pixels;
    }
    size_t At(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    // Looks at a square, so diagonal neighbours count, and so does the pixel itself. The caller
    // must keep the square inside the picture.
    bool Near(const std::vector<char>& letter, int x, int y, int reach) const {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (letter[At(x + dx, y + dy)]) return true;
        return false;
    }

    BattleScene& scene_;
    int width_ = 0, height_ = 0;
};
}  // namespace

TEST(BattleContrast, EveryHudTextReadsOverTheDayDuskAndNightSkies) {
    struct Sky {
        const char* name;
        int levelsPassed;
    };
    // The battle played is the one after the levels passed, so the three skies are seen on levels
    // 1, 16 and 36.
    for (const Sky& sky : {Sky{"day", 0}, Sky{"dusk", 15}, Sky{"night", 35}}) {
        SCOPED_TRACE(sky.name);
        BattleScene scene(
            [&] {
                content::AddBattleBackdrops(
                    *engine::CreateObject("GameLevelSetup")->AddComponent<GameLevelSetup>());
                lastwall::testing::UziShotgunPistol();
                PlayerProfile::gameData->LevelReached = sky.levelsPassed;
            },
            sky.levelsPassed + 1);
        // Tops the count up to frame 400, however many frames setting up the scene has already
        // used.
        scene.runtime().RunFrames(400 - engine::Time::frameCount());  // the camera has come down
        UI_UI* hud = engine::FindObjectOfType<UI_UI>();
        ASSERT_NE(hud, nullptr);
        struct Label {
            const char* name;
            engine::Text* text;
            // Null for the labels that need no hint object switched on.
            engine::GameObject* shown;  // what must show for the label to be drawn
        };
        const auto hintText = [](engine::GameObject* hint) {
            return hint->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
        };
        const std::vector<Label> labels = {
            {"coins", hud->coinTxt, nullptr},
            {"wall health", hud->health, nullptr},
            {"bullets", hud->bulletTxt, nullptr},
            {"clips", hud->textClipCount, nullptr},
            {"tap hint", hintText(hud->helperTouch), hud->helperTouch},
            {"aim hint", hintText(hud->HelperMove_Aim), hud->HelperMove_Aim},
            {"drop hint", hintText(hud->helperGetCoin), hud->helperGetCoin},
        };
        Picture picture(scene);
        for (const Label& label : labels) {
            SCOPED_TRACE(label.name);
            // At most one hint shows at a time, so none lies over another label's surroundings.
            // For a null `shown` all three are hidden.
            for (engine::GameObject* hint :
                 {hud->helperTouch, hud->HelperMove_Aim, hud->helperGetCoin})
                hint->SetActive(hint == label.shown);
            const Reading reading = picture.Read(*label.text);
            std::cout << "contrast " << sky.name << " " << label.name << ": around the letters "
                      << reading.weakestTenth << ":1 (90 % of the pixels), behind them "
                      << reading.behind << ":1, " << reading.letters << " letter pixels\n";
            // Separates a label that was never drawn from one that is drawn but hard to read. A
            // failure here ends the whole test, the remaining skies included.
            ASSERT_GT(reading.letters, 20) << "the label is drawn";
            // Only the ring's contrast is held to the limit; the value behind the letters is just
            // printed.
            EXPECT_GE(reading.weakestTenth, 3.0);
        }
    }
}
