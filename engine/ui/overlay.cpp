#include "engine/ui/overlay.h"

#include <vector>

namespace engine {
namespace {

std::vector<TextRun>& pending() {
    static std::vector<TextRun> runs;
    return runs;
}

}  // namespace

void Overlay::Label(Rect rect, const std::string& text, const OverlayStyle& style) {
    TextRun run;
    run.text = text;
    run.pixelSize = style.fontSize;
    run.color = style.textColor;
    run.alignment = style.alignment;
    run.wrap = false;
    run.corners = {Vec2{rect.x, rect.y}, Vec2{rect.x + rect.width, rect.y},
                   Vec2{rect.x + rect.width, rect.y + rect.height},
                   Vec2{rect.x, rect.y + rect.height}};
    pending().push_back(std::move(run));
}

void Overlay::Submit(DrawList& list) {
    for (auto& run : pending()) list.AddText(std::move(run));
    pending().clear();
}

void Overlay::Clear() {
    pending().clear();
}

}  // namespace engine
