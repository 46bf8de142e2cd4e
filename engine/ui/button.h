#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Runs its click listeners when pressed and released on it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;
    void OnPointerClick(PointerEventData& data) override;
};

// Scene-bound listeners for the pointer events of one object (a touch area, a joystick).
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerHoldHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    UiEvent<PointerEventData&> pointerDown, pointerUp, pointerClick, pointerHold, beginDrag, drag,
        endDrag;

    void OnPointerDown(PointerEventData& data) override { pointerDown.Invoke(data); }
    void OnPointerUp(PointerEventData& data) override { pointerUp.Invoke(data); }
    void OnPointerClick(PointerEventData& data) override { pointerClick.Invoke(data); }
    void OnPointerHold(PointerEventData& data) override { pointerHold.Invoke(data); }
    void OnBeginDrag(PointerEventData& data) override { beginDrag.Invoke(data); }
    void OnDrag(PointerEventData& data) override { drag.Invoke(data); }
    void OnEndDrag(PointerEventData& data) override { endDrag.Invoke(data); }
};

}  // namespace engine
