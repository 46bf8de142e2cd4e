#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Camera;

// The root of a UI tree. Screen-space canvases cover the screen: an overlay canvas measures in
// screen pixels, a camera canvas sits in front of its camera in world units. A world-space
// canvas is placed by its own Transform and RectTransform. Canvas units are scaled so that the
// reference resolution fills the screen (matching width, height or a blend in between).
// Canvases draw by sorting order, overlays above camera canvases above world canvases. A nested
// canvas with overrideSorting draws as a canvas of its own at its sorting order.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera of a camera canvas, or the one that shows a world canvas (main camera when none).
    Camera* worldCamera = nullptr;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    bool overrideSorting = false;
    // A root canvas that draws and takes pointers above the immediate-mode overlay (a window of
    // an outside service covering the whole game).
    bool aboveOverlay = false;

    Vec2 referenceResolution{1280, 720};
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0;
    // Canvas units per world unit for sprites on images (100, like sprites' pixels per unit).
    float referencePixelsPerUnit = 100;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // A root canvas, or a nested one that draws by its own order.
    bool isRootCanvas() const;
    // The canvas whose drawing this one joins (itself when it draws on its own).
    const Canvas* drawingRoot() const;
    Canvas* parentCanvas() const;
    // The camera that maps this canvas to the screen; none for an overlay.
    Camera* eventCamera() const;

    // Places the root's rectangle over the screen for this frame (screen-space canvases).
    void FitToScreen();
};

// Lets the event system find this canvas's graphics. A canvas without an enabled raycaster
// receives no pointer events.
class GraphicRaycaster : public Component {};

// Fades, disables or lets pointers through a whole UI subtree.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// Clips the graphics below it to its rectangle (scroll views).
class RectMask2D : public Component {};

}  // namespace engine
