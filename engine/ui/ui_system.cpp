#include "engine/ui/ui_system.h"

#include <algorithm>
#include <array>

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

// What a component is to the walks, kept for each exact type after its first look: a walk asks
// it of every component of every object each frame, and one look stands for four casts.
struct Roles {
    enum Kind : uint8_t { kOther, kCanvas, kGroup, kMask };
    bool known = false;
    Kind kind = kOther;
    bool graphic = false;
    bool layout = false;
};

[[gnu::noinline]] Roles Look(Component* c) {
    Roles roles;
    roles.known = true;
    roles.kind = ComponentCast<Canvas>(c)        ? Roles::kCanvas
                 : ComponentCast<CanvasGroup>(c) ? Roles::kGroup
                 : ComponentCast<RectMask2D>(c)  ? Roles::kMask
                                                 : Roles::kOther;
    roles.graphic = ComponentCast<Graphic>(c) != nullptr;
    roles.layout = ComponentCast<ILayoutController>(c) != nullptr;
    return roles;
}

std::array<Roles, detail::kCastCacheTypes> rolesByType{};

inline Roles RolesOf(Component* c) {
    const int id = c->exactTypeId();
    if (id < 0 || id >= detail::kCastCacheTypes) return Look(c);
    Roles& roles = rolesByType[static_cast<size_t>(id)];
    if (!roles.known) roles = Look(c);
    return roles;
}

// Visits every enabled graphic under an active object with the groups' and masks' state above
// it. `visit` is called with each graphic, and `visit.Below(go)` gives the visitor of go's
// children (after go's own graphics).
template <class Visitor>
void Walk(const GameObject& go, const Canvas& root, WalkState state, const CanvasSpace& space,
          const Visitor& visit) {
    if (!go.activeSelf()) return;
    bool hasGraphic = false;
    for (auto& component : go.components()) {
        Component* c = component.get();
        const Roles roles = RolesOf(c);
        hasGraphic = hasGraphic || roles.graphic;
        if (roles.kind == Roles::kCanvas) {
            auto* canvas = ComponentCast<Canvas>(c);
            if (canvas != &root && canvas->overrideSorting && canvas->enabled()) return;
        } else if (roles.kind == Roles::kGroup) {
            auto* group = ComponentCast<CanvasGroup>(c);
            if (!group->enabled()) continue;
            state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
            state.blocksRaycasts = group->ignoreParentGroups
                                       ? group->blocksRaycasts
                                       : state.blocksRaycasts && group->blocksRaycasts;
        } else if (roles.kind == Roles::kMask) {
            if (!c->enabled()) continue;
            if (auto* rect = go.GetComponent<RectTransform>())
                state.clip = Intersect(state.clip, ScreenBox(*rect, space));
        }
    }
    if (hasGraphic)
        for (auto& component : go.components())
            if (RolesOf(component.get()).graphic && component->enabled())
                visit(*ComponentCast<Graphic>(component.get()), state);
    if (go.transform()->children().empty()) return;
    const Visitor below = visit.Below(go);
    for (Transform* child : go.transform()->children())
        Walk(*child->gameObject(), root, state, space, below);
}

// Drawing: every graphic puts its quads in the list.
struct PopulateVisitor {
    DrawList& list;
    const CanvasSpace& space;
    void operator()(Graphic& graphic, const WalkState& state) const {
        UiDrawContext context{list, space, state.alpha, state.clip};
        graphic.Populate(context);
    }
    const PopulateVisitor& Below(const GameObject&) const { return *this; }
};

// A raycast's hit test of each graphic. The point and the parent's rectangle are carried down
// the walk, each worked out once per object by the steps InverseTransformPoint and rect() take.
struct HitVisitor {
    struct Cast {
        Vec2 topDown;
        bool hitTested;
        uint8_t stencil;
        Canvas* canvas;
        std::vector<UiHit>& hits;
    };
    Cast& cast;
    Vec3 inParent;       // the point in the space of the object's parent
    bool parentHasRect;  // whether the parent has a RectTransform
    Rect parentRect;     // its rectangle when it has

    void operator()(Graphic& graphic, const WalkState& state) const {
        const bool target = cast.hitTested && graphic.raycastTarget && state.blocksRaycasts;
        const StencilState s = graphic.Stencil();
        if (!target && !s.writes()) return;
        const ClipRect& clip = state.clip;
        const Vec2 topDown = cast.topDown;
        if (clip.on() && (topDown.x < clip.x || topDown.x > clip.x + clip.w || topDown.y < clip.y ||
                          topDown.y > clip.y + clip.h))
            return;
        Vec3 local = graphic.transform()->FromParentSpace(inParent);
        Rect r = graphic.rectTransform()->RectIn(parentHasRect ? parentRect : Rect{});
        if (!r.Contains(local.xy()) || !graphic.HitTest(local.xy())) return;
        if (s.active()) {
            if (s.alphaClip && graphic.AlphaAt(local.xy()) * state.alpha < 0.001f) return;
            if (!s.Passes(cast.stencil)) return;
            cast.stencil = s.Applied(cast.stencil);
        }
        if (target) cast.hits.push_back({&graphic, cast.canvas});
    }
    HitVisitor Below(const GameObject& go) const {
        const RectTransform* rect = go.GetComponent<RectTransform>();
        return {cast, go.transform()->FromParentSpace(inParent), rect != nullptr,
                rect ? rect->RectIn(parentHasRect ? parentRect : Rect{}) : Rect{}};
    }
};

void ArrangeTree(const GameObject& go) {
    if (!go.activeSelf()) return;
    for (auto& component : go.components())
        if (RolesOf(component.get()).layout && component->enabled())
            ComponentCast<ILayoutController>(component.get())->ArrangeLayout();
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
        Walk(*canvas->gameObject(), *canvas, {}, space, PopulateVisitor{list, space});
    }
}

std::vector<UiHit> UiSystem::Raycast(Vec2 screenPoint) {
    std::vector<UiHit> hits;
    float screenHeight = static_cast<float>(Screen::height());
    Vec2 topDown{screenPoint.x, screenHeight - screenPoint.y};
    // The stencil value at the point, written and tested in drawing order as the painter does,
    // so a graphic drawn only around a hole takes no touches inside it. Every canvas counts,
    // since one without a raycaster still writes the stencil.
    HitVisitor::Cast cast{topDown, false, 0, nullptr, hits};
    bool aboveOverlay = false;
    for (Canvas* canvas : DrawingOrder()) {
        if (!aboveOverlay && ModeRank(*canvas) == 3) {
            aboveOverlay = true;
            cast.stencil = 0;  // the drawing clears it before the canvases over the overlay
        }
        cast.hitTested = HasRaycaster(*canvas) || HasRaycaster(*canvas->drawingRoot());
        cast.canvas = canvas;
        CanvasSpace space = CanvasSpace::For(*canvas);
        const Vec3 world = space.ScreenToWorld(screenPoint);
        const Transform* above = canvas->transform()->parent();
        const RectTransform* aboveRect =
            above ? above->gameObject()->GetComponent<RectTransform>() : nullptr;
        Walk(*canvas->gameObject(), *canvas, {}, space,
             HitVisitor{cast, above ? above->InverseTransformPoint(world) : world,
                        aboveRect != nullptr, aboveRect ? aboveRect->rect() : Rect{}});
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace engine
