/*
 * Collects labels, fills and buttons in a shared list as they are asked for, and Submit turns them
 * into quads and text in that same order. Button also answers at once whether it was clicked, from
 * the mouse state and a shared press point. Each frame should end in Submit or Clear, or its items
 * stay in the list for the next one.
 */
#include "engine/ui/overlay.h"

#include <optional>
#include <vector>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

struct Item {
    std::optional<std::pair<Rect, Color>> fill;
    TextRun text;
};

std::vector<Item>& pending() {
    static std::vector<Item> items;
    return items;
}

// Where the mouse button went down last, top-left origin.
std::optional<Vec2>& pressedAt() {
    static std::optional<Vec2> at;
    return at;
}

// Runs from the top left to the top right and on round, the order that the texture coordinates in
// Submit follow.
std::array<Vec2, 4> Corners(Rect rect) {
    return {Vec2{rect.x, rect.y}, Vec2{rect.x + rect.width, rect.y},
            Vec2{rect.x + rect.width, rect.y + rect.height}, Vec2{rect.x, rect.y + rect.height}};
}

TextRun Run(Rect rect, const std::string& text, const OverlayStyle& style, TextAnchor alignment) {
    TextRun run;
    run.text = text;
    run.pixelSize = style.fontSize;
    run.color = style.textColor;
    run.alignment = alignment;
    run.wrap = false;
    run.corners = Corners(rect);
    return run;
}

// A window above the overlay takes the pointer at this point (origin bottom left).
bool CoveredAt(Vec2 screenPoint) {
    for (const UiHit& hit : UiSystem::Raycast(screenPoint)) {
        // Only the outermost canvas's flag counts, so a nested canvas follows its root.
        const Canvas* root = hit.canvas;
        while (const Canvas* parent = root->parentCanvas()) root = parent;
        if (root->aboveOverlay) return true;
    }
    return false;
}

}  // namespace

void Overlay::Label(Rect rect, const std::string& text, const OverlayStyle& style) {
    pending().push_back({std::nullopt, Run(rect, text, style, style.alignment)});
}

void Overlay::Fill(Rect rect, Color color) {
    pending().push_back({std::pair{rect, color}, TextRun{}});
}

bool Overlay::Button(Rect rect, const std::string& label, const OverlayStyle& style) {
    pending().push_back({std::pair{rect, style.backgroundColor},
                         Run(rect, label, style, TextAnchor::MiddleCenter)});
    const Vec3 mouse = Input::mousePosition();
    // Mouse y runs up but overlay rectangles run down: on a screen 600 high, mouse y 590 becomes
    // 10.
    const Vec2 pointer{mouse.x, static_cast<float>(Screen::height()) - mouse.y};
    // Every button called in the press frame stores the same point, so the order of the calls does
    // not matter; each tests it against its own rectangle on release.
    if (Input::GetMouseButtonDown(0)) pressedAt() = pointer;
    if (!Input::GetMouseButtonUp(0) || !pressedAt()) return false;
    // The raycast takes the unflipped mouse position, and coming last it runs only when both
    // points are inside.
    return rect.Contains(pointer) && rect.Contains(*pressedAt()) && !CoveredAt(mouse.xy());
}

void Overlay::Submit(DrawList& list) {
    for (auto& item : pending()) {
        if (item.fill) {
            const auto corners = Corners(item.fill->first);
            const Color color = item.fill->second;
            list.AddQuad(
                nullptr,
                {DrawVertex{corners[0], {0, 0}, color}, DrawVertex{corners[1], {1, 0}, color},
                 DrawVertex{corners[2], {1, 1}, color}, DrawVertex{corners[3], {0, 1}, color}});
        }
        // The text follows its own fill so that it lands on top. It is moved out, so the list must
        // be cleared afterwards.
        list.AddText(std::move(item.text));
    }
    pending().clear();
}

void Overlay::Clear() {
    pending().clear();
}

}  // namespace engine
