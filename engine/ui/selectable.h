#pragma once

#include "engine/core/component.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Graphic;

// Base of the widgets the player operates. Not interactable (itself, or under a canvas group
// that is not) it ignores the pointer but still blocks it, and its graphic shows greyed out.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ILayoutController {
public:
    bool interactable = true;
    // The graphic that shows the state; the graphic on the same object when none is set.
    Graphic* targetGraphic = nullptr;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void ArrangeLayout() override;
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace engine
