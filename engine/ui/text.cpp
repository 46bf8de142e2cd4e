#include "engine/ui/text.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

void TextGraphic::Populate(UiDrawContext& context) const {
    Color c = DrawColor(context);
    if (c.a <= 0 || text_.empty()) return;
    Rect r = rectTransform()->rect();
    auto corners = ScreenCorners(context, r);
    float screenHeight = (corners[3] - corners[0]).Length();
    float pixelsPerUnit = r.height > 0 ? screenHeight / r.height : 1;
    TextRun run;
    run.text = Shown();
    run.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
    run.alignment = alignment;
    run.wrap = wrap;
    const float rim = outlineWidth * pixelsPerUnit;
    if (rim > 0 && outlineColor.a > 0) {
        // The letters drawn in the rim's colour at eight points around their place, under them.
        run.color = {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * c.a};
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
    run.color = c;
    run.corners = corners;
    context.list.AddText(std::move(run), Stencil(), context.clip);
}

std::string StyledText::StripTags(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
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
