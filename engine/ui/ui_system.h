#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class DrawList;
class GameObject;
class Graphic;
class Canvas;

// One hit of a pointer raycast, topmost first.
struct UiHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    GameObject* gameObject() const;
};

// The per-frame work on every canvas: fitting screen canvases to the screen, placing rect
// transforms, arranging layout groups; then drawing and pointer hit tests in canvas order.
class UiSystem {
public:
    // Canvases, rectangles and layout groups for this frame. Layout groups arrange their
    // children here, so a change made during a frame shows in positions from the next frame on.
    static void Layout();
    // Adds the graphics of the canvases below the immediate-mode overlay in drawing order, or
    // with `aboveOverlay` those of the canvases that cover it.
    static void Submit(DrawList& list, bool aboveOverlay = false);
    // The graphics under a screen point (origin bottom left), topmost first: raycast targets
    // of canvases with an enabled GraphicRaycaster, not under a canvas group that lets
    // pointers through, not clipped away.
    static std::vector<UiHit> Raycast(Vec2 screenPoint);
    // Canvases in drawing order (the ones that draw on their own: roots and override-sorting
    // nested canvases), active only.
    static std::vector<Canvas*> DrawingOrder();
};

}  // namespace engine
