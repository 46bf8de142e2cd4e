/*
 * Draws a label by laying its shown text out for the size its box has on screen and adding it to
 * the draw list, over its outline if there is one. On a canvas, Populate and Layout both go
 * through LayoutFor, which keeps the last result in mutable members and lays out again only when
 * an input differs. StyledText takes its tags out in Shown, before that comparison.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void TextGraphic::Populate(UiDrawContext& context) const {
    Color c = DrawColor(context);
    if (c.a <= 0 || text_.empty()) return;
    const auto corners = ScreenCorners(context, rectTransform()->rect());
    TextRun run;
    const TextLayout& layout = LayoutFor(corners);
    run.text = layout.Joined();
    run.pixelSize = std::max(1, layout.pixelSize);
    run.alignment = alignment;
    run.wrap = false;  // broken into lines already
    const Rect r = rectTransform()->rect();
    // Screen pixels for one unit, from the box's left edge: 40 pixels for a height of 20 units
    // gives 2, so an outline of 1.5 units is 3 pixels wide.
    const float pixelsPerUnit = r.height > 0 ? (corners[3] - corners[0]).Length() / r.height : 1;
    const float rim = outlineWidth * pixelsPerUnit;
    if (rim > 0 && outlineColor.a > 0) {
        // The letters drawn in the rim's colour at eight points around their place, under them.
        run.color = {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * c.a};
        // About 1 / sqrt(2), which puts the diagonal copies as far out as the straight ones.
        constexpr float kDiagonal = 0.7071f;
        const Vec2 around[] = {{1, 0},
                               {-1, 0},
                               {0, 1},
                               {0, -1},
                               {kDiagonal, kDiagonal},
                               {-kDiagonal, kDiagonal},
                               {kDiagonal, -kDiagonal},
                               {-kDiagonal, -kDiagonal}};
        for (Vec2 step : around) {
            for (size_t i = 0; i < corners.size(); ++i) run.corners[i] = corners[i] + step * rim;
            context.list.AddText(run, Stencil(), context.clip);
        }
    }
    // The letters go in last so that they cover the rim, and only this final use may move run
    // away.
    run.color = c;
    run.corners = corners;
    context.list.AddText(std::move(run), Stencil(), context.clip);
}

TextLayout TextGraphic::Layout() const {
    const Canvas* on = canvas();
    // Off any canvas nothing maps the box to the screen: its own lines at its own size.
    if (!on) return LayOutText(Shown(), {.pixelSize = fontSize, .wrap = false, .shrink = false});
    return LayoutFor(ScreenCorners(CanvasSpace::For(*on), rectTransform()->rect()));
}

const TextLayout& TextGraphic::LayoutFor(const std::array<Vec2, 4>& corners) const {
    const Rect r = rectTransform()->rect();
    const float boxWidth = (corners[1] - corners[0]).Length();
    const float boxHeight = (corners[3] - corners[0]).Length();
    const float pixelsPerUnit = r.height > 0 ? boxHeight / r.height : 1;
    auto pixels = [pixelsPerUnit](int units) {
        // At 1.5 pixels per unit a font size of 14 becomes 21. The floor of 1 matters because
        // LayOutText tries no size below it.
        return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
    };
    TextFit fit{.pixelSize = pixels(fontSize),
                .box = {boxWidth, boxHeight},
                .wrap = wrap,
                .shrink = shrinkToFit,
                .minPixelSize = pixels(minFontSize)};
    std::string shown = Shown();
    // The box is compared by its size, not its place, and alignment is left out, since neither
    // place nor alignment enters TextFit.
    if (!laidOut_ || shown != laidOutText_ || fit.pixelSize != laidOutFit_.pixelSize ||
        fit.box != laidOutFit_.box || fit.wrap != laidOutFit_.wrap ||
        fit.shrink != laidOutFit_.shrink || fit.minPixelSize != laidOutFit_.minPixelSize) {
        layout_ = LayOutText(shown, fit);
        laidOutText_ = std::move(shown);
        laidOutFit_ = fit;
        laidOut_ = true;
    }
    return layout_;
}

std::string StyledText::StripTags(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                // Whatever stands between the brackets is dropped, known tag or not, and only an
                // exact br or br/ leaves a line break. An opening bracket with no closing one
                // after it is copied as text.
                std::string tag = text.substr(i + 1, close - i - 1);
                if (tag == "br" || tag == "br/") out += '\n';
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace engine
