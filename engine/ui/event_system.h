#pragma once

#include <map>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// Sends pointer presses, releases, clicks, holds, drags and the mouse wheel to the topmost UI
// raycast target under the pointer (canvas order, canvas groups and interactable flags respected).
// A scene needs one enabled EventSystem for its UI to take pointers. Front ends call ProcessInput
// in the input phase of every frame, after the frame's input is in.
// While fingers touch the screen the mouse is not read, so a touch is one pointer, never two.
class EventSystem : public Component {
public:
    EventSystem();
    ~EventSystem() override;

    // Screen pixels a pointer must move after its press before a drag begins.
    float dragThreshold = 10;

    static EventSystem* current();
    // The UI's part of the input phase, then the world's handler (presses on colliders, which
    // ask IsPressTakenByUi to leave alone what the UI took).
    static void ProcessInput();
    static void SetWorldPointerHandler(void (*handler)());

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }
    // Whether a pointer is over a UI raycast target (-1: the mouse; else a finger id).
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The one rule between the UI and the world: a press that begins on a UI raycast target
    // belongs to that target until it is released, wherever the pointer moves meanwhile, and
    // never reaches the world's pointer handlers (presses on colliders, touch areas over the
    // world, camera drags); a press that begins off the UI is the world's. Whether the pointer (-1:
    // the mouse; else a finger id) is held in a press the UI took.
    bool IsPressTakenByUi(int pointerId = -1) const;

    // The first object from `start` upwards with an enabled component implementing T.
    template <class T>
    static GameObject* GetEventHandler(GameObject* start);
    template <class T>
    static T* HandlerOn(GameObject* object);

private:
    struct PointerState {
        PointerEventData data;
        Handle<GameObject> hover, press, rawPress, drag, hold;
        float pressRealtime = 0;
        bool down = false;
        bool takenByUi = false;  // the press began on a UI raycast target
    };
    void Process();
    void Press(PointerState& p, Vec2 position);
    // The pointer is at `position` now: movement, hold time and what lies under it.
    void Track(PointerState& p, Vec2 position);
    void Move(PointerState& p, Vec2 position);
    void Release(PointerState& p, Vec2 position);
    // The wheel turned with the mouse pointer at `position`.
    void Scroll(PointerState& p, Vec2 position, Vec2 notches);
    void Refresh(PointerState& p);

    std::map<int, PointerState> pointers_;
    Handle<GameObject> selected_;
};

template <class T>
T* EventSystem::HandlerOn(GameObject* object) {
    if (!object || !object->activeInHierarchy()) return nullptr;
    for (auto& c : object->components())
        if (auto* handler = ComponentCast<T>(c.get()); handler && c->enabled()) return handler;
    return nullptr;
}

template <class T>
GameObject* EventSystem::GetEventHandler(GameObject* start) {
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent())
        if (HandlerOn<T>(t->gameObject())) return t->gameObject();
    return nullptr;
}

}  // namespace engine
