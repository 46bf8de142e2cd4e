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
    run.color = c;
    run.alignment = alignment;
    run.wrap = wrap;
    run.bestFit = bestFit;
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
