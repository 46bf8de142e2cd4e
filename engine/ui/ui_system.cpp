#include "engine/ui/ui_system.h"

#include <algorithm>
#include <functional>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/draw_list.h"
#include "engine/render/registry.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// What the walk down a canvas carries from the groups and masks above.
struct WalkState {
    float alpha = 1;
    bool blocksRaycasts = true;
    ClipRect clip;
};

ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
    if (!a.on()) return b;
    if (!b.on()) return a;
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {true, x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

ClipRect ScreenBox(const RectTransform& rect, const CanvasSpace& space) {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (Vec3 corner : rect.GetWorldCorners()) {
        Vec2 p = space.ToScreen(corner);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {true, static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
            std::max(1, static_cast<int>(std::ceil(maxX - minX))),
            std::max(1, static_cast<int>(std::ceil(maxY - minY)))};
}

using GraphicVisitor = std::function<void(Graphic&, const WalkState&)>;

void Walk(const GameObject& go, const Canvas& root, WalkState state, const CanvasSpace& space,
          const GraphicVisitor& visit) {
    if (!go.activeSelf()) return;
    for (auto& component : go.components()) {
        Component* c = component.get();
        if (auto* canvas = ComponentCast<Canvas>(c)) {
            if (canvas != &root && canvas->overrideSorting && canvas->enabled()) return;
        } else if (auto* group = ComponentCast<CanvasGroup>(c)) {
            if (!group->enabled()) continue;
            state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
            state.blocksRaycasts = group->ignoreParentGroups
                                       ? group->blocksRaycasts
                                       : state.blocksRaycasts && group->blocksRaycasts;
        } else if (auto* mask = ComponentCast<RectMask2D>(c)) {
            if (!mask->enabled()) continue;
            if (auto* rect = go.GetComponent<RectTransform>())
                state.clip = Intersect(state.clip, ScreenBox(*rect, space));
        }
    }
    for (auto& component : go.components())
        if (auto* graphic = ComponentCast<Graphic>(component.get()); graphic && graphic->enabled())
            visit(*graphic, state);
    for (Transform* child : go.transform()->children())
        Walk(*child->gameObject(), root, state, space, visit);
}

void ArrangeTree(const GameObject& go) {
    if (!go.activeSelf()) return;
    for (auto& component : go.components())
        if (auto* controller = ComponentCast<ILayoutController>(component.get());
            controller && component->enabled())
            controller->ArrangeLayout();
    for (Transform* child : go.transform()->children()) ArrangeTree(*child->gameObject());
}

int ModeRank(const Canvas& canvas) {
    const Canvas* top = &canvas;
    while (const Canvas* p = top->parentCanvas()) top = p;
    if (top->aboveOverlay) return 3;
    switch (top->renderMode) {
        case Canvas::RenderMode::WorldSpace:
            return 0;
        case Canvas::RenderMode::ScreenSpaceCamera:
            return 1;
        case Canvas::RenderMode::ScreenSpaceOverlay:
            return 2;
    }
    return 2;
}

bool HasRaycaster(const Canvas& canvas) {
    auto* raycaster = canvas.gameObject()->GetComponent<GraphicRaycaster>();
    return raycaster && raycaster->enabled();
}

}  // namespace

GameObject* UiHit::gameObject() const {
    return graphic ? graphic->gameObject() : nullptr;
}

std::vector<Canvas*> UiSystem::DrawingOrder() {
    struct Entry {
        Canvas* canvas;
        int rank, layer, order, index;
    };
    std::vector<Entry> entries;
    int index = 0;
    for (Canvas* c : Registry<Canvas>::All()) {
        ++index;
        if (!c->isActiveAndEnabled() || c->drawingRoot() != c) continue;
        entries.push_back(
            {c, ModeRank(*c), SortingLayers::IndexOf(c->sortingLayerName), c->sortingOrder, index});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.index < b.index;
    });
    std::vector<Canvas*> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.canvas);
    return out;
}

void UiSystem::Layout() {
    for (Canvas* c : Registry<Canvas>::All()) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        c->FitToScreen();
        EnsureRectTransform(c->gameObject())->ApplyActiveTree();
        ArrangeTree(*c->gameObject());
    }
}

void UiSystem::Submit(DrawList& list, bool aboveOverlay) {
    list.ClearStencil();
    for (Canvas* canvas : DrawingOrder()) {
        if ((ModeRank(*canvas) == 3) != aboveOverlay) continue;
        CanvasSpace space = CanvasSpace::For(*canvas);
        Walk(*canvas->gameObject(), *canvas, {}, space,
             [&](Graphic& graphic, const WalkState& state) {
                 UiDrawContext context{list, space, state.alpha, state.clip};
                 graphic.Populate(context);
             });
    }
}

std::vector<UiHit> UiSystem::Raycast(Vec2 screenPoint) {
    std::vector<UiHit> hits;
    float screenHeight = static_cast<float>(Screen::height());
    Vec2 topDown{screenPoint.x, screenHeight - screenPoint.y};
    // The stencil value at the point, written and tested in drawing order as the painter does,
    // so a graphic drawn only around a hole takes no touches inside it. Every canvas counts,
    // since one without a raycaster still writes the stencil.
    uint8_t stencil = 0;
    bool aboveOverlay = false;
    for (Canvas* canvas : DrawingOrder()) {
        if (!aboveOverlay && ModeRank(*canvas) == 3) {
            aboveOverlay = true;
            stencil = 0;  // the drawing clears it before the canvases over the overlay
        }
        const bool hitTested = HasRaycaster(*canvas) || HasRaycaster(*canvas->drawingRoot());
        CanvasSpace space = CanvasSpace::For(*canvas);
        Vec3 world = space.ScreenToWorld(screenPoint);
        Walk(*canvas->gameObject(), *canvas, {}, space,
             [&](Graphic& graphic, const WalkState& state) {
                 const bool target = hitTested && graphic.raycastTarget && state.blocksRaycasts;
                 const StencilState s = graphic.Stencil();
                 if (!target && !s.writes()) return;
                 const ClipRect& clip = state.clip;
                 if (clip.on() && (topDown.x < clip.x || topDown.x > clip.x + clip.w ||
                                   topDown.y < clip.y || topDown.y > clip.y + clip.h))
                     return;
                 Vec3 local = graphic.transform()->InverseTransformPoint(world);
                 Rect r = graphic.rectTransform()->rect();
                 if (!r.Contains(local.xy()) || !graphic.HitTest(local.xy())) return;
                 if (s.active()) {
                     if (s.alphaClip && graphic.AlphaAt(local.xy()) * state.alpha < 0.001f) return;
                     if (!s.Passes(stencil)) return;
                     stencil = s.Applied(stencil);
                 }
                 if (target) hits.push_back({&graphic, canvas});
             });
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace engine
