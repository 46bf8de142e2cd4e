/*
 * Walks every active root canvas from its top object down and turns layout problems into lines of
 * text. The walk hands down the opacity, the mask and the nearest panel, and each visited object
 * is tested against these on the spot. Overlaps are judged only once a canvas is finished, since
 * they need the complete set of parts gathered for each panel.
 */
#include "support/layout_check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace lastwall::testing {
namespace {

// Multiplied by the canvas's scale factor before use: at a scale of 1.5 a text needs 21 pixels.
constexpr float kMinTextPixelsAt720p = 14;
// Rounding of the laid-out rectangles.
constexpr float kSlack = 1;

// A screen rectangle, y down.
struct Box {
    float x0, y0, x1, y1;
    // Called both ways round, this tells whether two boxes are the same to within kSlack on each
    // edge.
    bool Inside(const Box& outer) const {
        return x0 >= outer.x0 - kSlack && y0 >= outer.y0 - kSlack && x1 <= outer.x1 + kSlack &&
               y1 <= outer.y1 + kSlack;
    }
    // The shared area must be more than kSlack wide and high, so neighbours that merely touch do
    // not count: 0 to 10 and 9 to 20 share 1 pixel and pass, 0 to 10 and 8 to 20 share 2 and
    // overlap.
    bool Overlaps(const Box& other) const {
        return std::min(x1, other.x1) - std::max(x0, other.x0) > kSlack &&
               std::min(y1, other.y1) - std::max(y0, other.y0) > kSlack;
    }
};

std::string PathOf(const engine::GameObject& go) {
    std::string path;
    for (const engine::Transform* t = go.transform(); t; t = t->parent())
        path = "/" + t->gameObject()->name() + path;
    return path;
}

std::string Describe(const Box& b) {
    std::ostringstream out;
    out << "(" << std::lround(b.x0) << ", " << std::lround(b.y0) << ")-(" << std::lround(b.x1)
        << ", " << std::lround(b.y1) << ")";
    return out.str();
}

class Checker {
public:
    std::vector<std::string> faults;

    // The space and the scale must be set before the walk, because BoxOf and Check read them. The
    // parts are cleared at the end since the next canvas also files its loose elements under "the
    // screen", and they would otherwise be compared with this canvas's.
    void Canvas(const engine::Canvas& canvas) {
        space_ = engine::CanvasSpace::For(canvas);
        scale_ = canvas.scaleFactor();
        const Box screen{0, 0, static_cast<float>(engine::Screen::width()),
                         static_cast<float>(engine::Screen::height())};
        Walk(*canvas.gameObject(), 1, std::nullopt, {screen, "the screen"});
        for (auto& [panel, parts] : parts_) {
            Overlaps(parts.texts, "drawn over");
            Overlaps(parts.buttons, "overlaps");
        }
        parts_.clear();
    }

private:
    struct Panel {
        Box box;
        std::string path;
        // A scroll view's mask: what lies under it may be scrolled partly out of sight.
        bool scrolls = false;
    };
    struct Part {
        Box box;
        std::string what;
    };
    // Kept apart because texts are compared only with texts and buttons only with buttons; a
    // caption lying on a button is no fault.
    struct Parts {
        std::vector<Part> texts, buttons;
    };

    std::optional<Box> BoxOf(const engine::GameObject& go) const {
        const auto* rect = go.GetComponent<engine::RectTransform>();
        if (!rect) return std::nullopt;
        // Starts inside out, so the first corner sets all four edges. Taking the extremes of the
        // corners gives the enclosing upright box even for a rotated rectangle.
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        for (const engine::Vec3& corner : rect->GetWorldCorners()) {
            const engine::Vec2 p = space_.ToScreen(corner);
            b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x),
                 std::max(b.y1, p.y)};
        }
        return b;
    }

    static bool Draws(const engine::GameObject& go, float alpha) {
        const auto* image = go.GetComponent<engine::Image>();
        return image && image->enabled() && image->color.a * alpha > 0;
    }

    // Draws a frame over its rectangle: an image of its own or a child image stretched over it.
    bool IsPanel(const engine::GameObject& go, const Box& box, float alpha) const {
        if (Draws(go, alpha)) return true;
        for (const engine::Transform* child : go.transform()->children()) {
            const engine::GameObject& c = *child->gameObject();
            if (!c.activeSelf() || !Draws(c, alpha)) continue;
            if (auto b = BoxOf(c); b && b->Inside(box) && box.Inside(*b)) return true;
        }
        return false;
    }

    // The opacity and the mask are passed by value, so a change made for one branch does not leak
    // into its siblings.
    void Walk(const engine::GameObject& go, float alpha, std::optional<Box> mask,
              const Panel& panel) {
        if (!go.activeSelf()) return;
        // A group of 0.5 under a parent's 0.5 gives 0.25, or 0.5 when it ignores parent groups.
        if (const auto* group = go.GetComponent<engine::CanvasGroup>(); group && group->enabled())
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        if (alpha <= 0) return;
        const std::optional<Box> box = BoxOf(go);
        // Leaves out the children too. An object without a RectTransform has no box and is passed
        // through to its children.
        if (box && mask && !box->Overlaps(*mask)) return;
        if (box) Check(go, *box, alpha, panel);
        Panel under = panel;
        if (box && IsPanel(go, *box, alpha)) {
            // An enabled button was already tested against this same panel in Check; a second test
            // would report it twice.
            if (!go.GetComponent<engine::Button>()) Inside(PathOf(go) + ": the panel", *box, panel);
            under = {*box, PathOf(go)};
        }
        // Must follow the frame case: a mask that also draws an image has to end up with the
        // scrolling flag set. A panel further in starts without the flag, so its own contents are
        // checked again.
        if (box && go.GetComponent<engine::RectMask2D>()) {
            mask = *box;
            under = {*box, PathOf(go), true};
        }
        for (const engine::Transform* child : go.transform()->children())
            Walk(*child->gameObject(), alpha, mask, under);
    }

    void Check(const engine::GameObject& go, const Box& box, float alpha, const Panel& panel) {
        const std::string path = PathOf(go);
        if (const auto* button = go.GetComponent<engine::Button>(); button && button->enabled()) {
            Inside(path + ": the button", box, panel);
            // An invisible button (a tap area over a picture) is drawn over by nothing.
            if (Draws(go, alpha)) parts_[panel.path].buttons.push_back({box, path});
        }
        const auto* text = go.GetComponent<engine::TextGraphic>();
        if (!text || !text->enabled() || text->text().empty() || text->color.a * alpha <= 0) return;
        const engine::TextLayout layout = text->Layout();
        const std::string what = path + " \"" + layout.Joined() + "\"";
        const float least = kMinTextPixelsAt720p * scale_;
        // The half pixel allows for the size being rounded: with a least size of 17.5, 17 pixels
        // pass and 16 do not.
        if (static_cast<float>(layout.pixelSize) + 0.5f < least)
            faults.push_back(what + ": drawn at " + std::to_string(layout.pixelSize) +
                             " px, under " + std::to_string(std::lround(least)));
        if (!layout.fits) faults.push_back(what + ": does not fit its box " + Describe(box));
        // The alignment values run row by row, three to a row: 5 gives column 2 and row 1, which
        // is right and middle. In a box from 0 to 100, a text 40 wide in column 1 starts at 30.
        const int column = static_cast<int>(text->alignment) % 3;
        const int row = static_cast<int>(text->alignment) / 3;
        const float x = box.x0 + (box.x1 - box.x0 - layout.size.x) * 0.5f * column;
        const float y = box.y0 + (box.y1 - box.y0 - layout.size.y) * 0.5f * row;
        const Box drawn{x, y, x + layout.size.x, y + layout.size.y};
        // The drawn extent is tested, not the text's box, which may reach past the panel without
        // harm while the words stay inside.
        Inside(what + ": drawn", drawn, panel);
        parts_[panel.path].texts.push_back({drawn, what});
    }

    void Inside(const std::string& what, const Box& box, const Panel& panel) {
        if (!panel.scrolls && !box.Inside(panel.box))
            faults.push_back(what + " at " + Describe(box) + " reaches out of " + panel.path + " " +
                             Describe(panel.box));
    }

    // Looks at each pair once. Parts are stored in the order of the walk, so the later one, which
    // is named first, is the one drawn on top.
    void Overlaps(const std::vector<Part>& parts, const std::string& verb) {
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j)
                if (parts[i].box.Overlaps(parts[j].box))
                    faults.push_back(parts[j].what + " " + verb + " " + parts[i].what);
    }

    engine::CanvasSpace space_;
    float scale_ = 1;
    std::map<std::string, Parts> parts_;
};

}  // namespace

std::vector<std::string> LayoutFaults() {
    Checker checker;
    for (const engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>()) {
        // Nested canvases are skipped here because the walk from their root reaches them as
        // children.
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        checker.Canvas(*canvas);
    }
    return checker.faults;
}

}  // namespace lastwall::testing
