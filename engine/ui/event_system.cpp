/*
 * Turns the frame's touches or mouse state into calls on UI event handlers. Process keeps one
 * PointerState per pointer id and takes it through Press, Move and Release, raycasting again at
 * each step. The objects found are kept as handles, and Refresh copies them into the event data
 * before handlers see it. The world's handler runs after the UI, so that it can ask which presses
 * the UI has taken.
 */
#include "engine/ui/event_system.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine {

EventSystem::EventSystem() {
    Registry<EventSystem>::Add(this);
}
EventSystem::~EventSystem() {
    Registry<EventSystem>::Remove(this);
}

// The first active and enabled one in registry order; null when there is none, and then the UI
// gets no pointer events.
EventSystem* EventSystem::current() {
    for (EventSystem* e : Registry<EventSystem>::All())
        if (e->isActiveAndEnabled()) return e;
    return nullptr;
}

namespace {
void (*worldPointerHandler)() = nullptr;
}

void EventSystem::ProcessInput() {
    if (EventSystem* e = current()) e->Process();
    // Runs even when no EventSystem is active.
    if (worldPointerHandler) worldPointerHandler();
}

void EventSystem::SetWorldPointerHandler(void (*handler)()) {
    worldPointerHandler = handler;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // A finger's entry is erased when it lifts, so an unknown id simply means not over the UI.
    return it != pointers_.end() && it->second.hover.get() != nullptr;
}

bool EventSystem::IsPressTakenByUi(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.down && it->second.takenByUi;
}

void EventSystem::Process() {
    if (Input::touchCount() > 0) {
        for (const Touch& t : Input::touches()) {
            PointerState& p = pointers_[t.fingerId];
            p.data.pointerId = t.fingerId;
            if (t.phase == TouchPhase::Began) {
                Press(p, t.position);
            } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
                // Release must come before the erase, because p refers to the map entry that the
                // erase destroys.
                if (p.down) Release(p, t.position);
                pointers_.erase(t.fingerId);
            } else if (p.down) {
                Move(p, t.position);
            }
        }
        return;
    }
    PointerState& p = pointers_[-1];
    p.data.pointerId = -1;
    Vec2 position = Input::mousePosition().xy();
    bool pressed = Input::GetMouseButtonDown(0), released = Input::GetMouseButtonUp(0);
    // A press and release within one frame run both Press and Release here, so a very quick click
    // still counts.
    if (pressed) Press(p, position);
    if (released && p.down) {
        Release(p, position);
    } else if (p.down && !pressed) {
        Move(p, position);
    } else if (!p.down) {
        // With no button held there is no event to send, but hover still has to follow the mouse
        // for IsPointerOverGameObject.
        auto hits = UiSystem::Raycast(position);
        p.hover = hits.empty() ? nullptr : hits.front().gameObject();
    }
    if (Vec2 notches = Input::mouseScrollDelta(); notches.x != 0 || notches.y != 0)
        Scroll(p, position, notches);
}

void EventSystem::Scroll(PointerState& p, Vec2 position, Vec2 notches) {
    auto hits = UiSystem::Raycast(position);
    GameObject* target =
        GetEventHandler<IScrollHandler>(hits.empty() ? nullptr : hits.front().gameObject());
    if (!target) return;
    // Works on a copy, so a wheel turn during a press leaves that press's position and other data
    // alone. A target exists only if something was hit, which is why hits.front() below is valid.
    PointerEventData data = p.data;
    data.position = position;
    data.scrollDelta = notches;
    data.pointerCurrentRaycast = hits.front().gameObject();
    HandlerOn<IScrollHandler>(target)->OnScroll(data);
}

void EventSystem::Refresh(PointerState& p) {
    p.data.pointerCurrentRaycast = p.hover.get();
    p.data.pointerPress = p.press.get();
    p.data.rawPointerPress = p.rawPress.get();
    p.data.pointerDrag = p.drag.get();
}

void EventSystem::Press(PointerState& p, Vec2 position) {
    auto hits = UiSystem::Raycast(position);
    GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject();
    p.hover = hit;
    p.rawPress = hit;
    p.data.position = p.data.pressPosition = position;
    p.data.delta = {};
    p.data.dragging = false;
    p.data.eligibleForClick = true;
    p.data.holdTime = 0;
    p.data.pressEventCamera = hits.empty() ? nullptr : hits.front().canvas->eventCamera();
    p.pressRealtime = Time::realtimeSinceStartup();
    p.down = true;
    p.takenByUi = hit != nullptr;

    // Press, drag and hold targets are looked up separately and may differ: pressing a button
    // inside a draggable panel can give the button as press and the panel as drag.
    GameObject* press = GetEventHandler<IPointerDownHandler>(hit);
    p.press = press;
    p.drag = GetEventHandler<IDragHandler>(hit);
    p.hold = GetEventHandler<IPointerHoldHandler>(hit);
    Refresh(p);
    if (press) HandlerOn<IPointerDownHandler>(press)->OnPointerDown(p.data);
    // An object that handles clicks but not pointer-down becomes the press target here, so Release
    // can match it. This waits until after OnPointerDown so that the call goes only to a real
    // pointer-down handler.
    if (!press) p.press = GetEventHandler<IPointerClickHandler>(hit);
    // A press that finds no handler clears the selection.
    selected_ = p.press.get();
    Refresh(p);
}

void EventSystem::Track(PointerState& p, Vec2 position) {
    // Must be taken before the stored position is overwritten, or the delta would be zero.
    p.data.delta = position - p.data.position;
    p.data.position = position;
    p.data.holdTime = Time::realtimeSinceStartup() - p.pressRealtime;
    auto hits = UiSystem::Raycast(position);
    p.hover = hits.empty() ? nullptr : hits.front().gameObject();
    Refresh(p);
}

void EventSystem::Move(PointerState& p, Vec2 position) {
    Track(p, position);

    GameObject* drag = p.drag.get();
    // Measured from where the press began, not from the last frame: at a threshold of 10, steps of
    // 4 and 7 in one direction start the drag on the second.
    if (drag && !p.data.dragging && (position - p.data.pressPosition).Length() >= dragThreshold) {
        p.data.dragging = true;
        if (auto* begin = HandlerOn<IBeginDragHandler>(drag)) begin->OnBeginDrag(p.data);
        // A drag takes the pointer from a pressed button below it: no click follows.
        if (GameObject* press = p.press.get(); press && press != drag) {
            // The press ends early for this object; clearing p.press keeps Release from sending it
            // a second pointer-up.
            if (auto* up = HandlerOn<IPointerUpHandler>(press)) up->OnPointerUp(p.data);
            p.press = nullptr;
            p.data.eligibleForClick = false;
        }
        Refresh(p);
    }
    if (p.data.dragging && drag && (p.data.delta.x != 0 || p.data.delta.y != 0))
        if (auto* handler = HandlerOn<IDragHandler>(drag)) handler->OnDrag(p.data);
    // Runs on each Move, even when the pointer is still or a drag has begun.
    if (auto* hold = HandlerOn<IPointerHoldHandler>(p.hold.get())) hold->OnPointerHold(p.data);
}

void EventSystem::Release(PointerState& p, Vec2 position) {
    Track(p, position);

    GameObject* press = p.press.get();
    if (auto* up = HandlerOn<IPointerUpHandler>(press)) up->OnPointerUp(p.data);
    // The click target is looked up under the release point and must equal the press target, so
    // sliding off a button before letting go gives no click.
    GameObject* clickTarget = GetEventHandler<IPointerClickHandler>(p.hover.get());
    if (press && press == clickTarget && p.data.eligibleForClick)
        HandlerOn<IPointerClickHandler>(press)->OnPointerClick(p.data);
    if (p.data.dragging)
        if (auto* end = HandlerOn<IEndDragHandler>(p.drag.get())) end->OnEndDrag(p.data);

    // Cleared after the handlers, which therefore still see the press as held. The world's handler
    // runs later in the frame and sees it as over.
    p.down = false;
    p.takenByUi = false;
    p.press = p.rawPress = p.drag = p.hold = nullptr;
    p.data.dragging = false;
    p.data.eligibleForClick = false;
    Refresh(p);
}

}  // namespace engine
