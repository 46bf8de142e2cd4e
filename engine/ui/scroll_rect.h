#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

// Lets the player drag `content` inside `viewport` (its own rectangle when none), or move it by
// the mouse wheel over it (a view that scrolls sideways only takes the wheel's turns sideways:
// towards the player shows what lies to the right). The content is kept covering the viewport.
// Normalised positions run 0..1: x 0 shows the content's left edge, y 0 its bottom edge.
// onValueChanged reports the normalised position whenever the content moved, by a drag or by code,
// once a frame.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public ILayoutController {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    // Viewport units the content moves for one notch of the wheel.
    float scrollSensitivity = 80;
    UiEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void ArrangeLayout() override;

private:
    struct Boxes {
        Rect view, content;  // in the viewport's local space
    };
    bool Measure(Boxes& boxes) const;
    RectTransform* View() const;
    Vec2 PointerInView(const PointerEventData& data) const;
    void MoveContent(Vec2 delta);
    void Clamp();
    void Notify();

    Vec2 dragStartContent_, dragStartPointer_;
    bool dragging_ = false;
    bool notified_ = false;
    Vec2 lastNotified_;
};

}  // namespace engine
