/*
 * Polls the mouse and the fingers each frame and turns a press into TouchEvent calls on what lies
 * under it. A press passes only while the battle is in the Playing state and the UI has not taken
 * it. TouchAt then maps the screen point to a world circle and calls the receivers on the objects
 * it overlaps. No press is remembered between frames, so receivers must bear repeated calls.
 */
#include "battle/weapons/get_touch_listener.h"

#include "battle/state/game_manager.h"
#include "battle/weapons/i_get_touch_event.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace lastwall {

namespace {
bool Playing() {
    GameManager* battle = GameManager::Instance.get();
    return battle && battle->State() == GameState::Playing;
}

// A press the UI took stays the UI's (EventSystem::IsPressTakenByUi): the field never gets it.
bool FieldOwns(int pointerId) {
    // With no current event system there is no UI to claim a press, so the field gets it.
    engine::EventSystem* ui = engine::EventSystem::current();
    return !ui || !ui->IsPressTakenByUi(pointerId);
}
}  // namespace

void GetTouchListener::Update() {
    MouseSingleClick();
    FingerAnyCountTouch();
}

void GetTouchListener::MouseSingleClick() {
    // A finger also drives the mouse: read the mouse only while no finger is down, so a touch
    // reaches its object once a frame.
    if (engine::Input::touchCount() > 0) return;
    // The mouse has no fingerId; -1 is the pointer id it is checked under.
    if (!engine::Input::GetMouseButton(0) || !Playing() || !FieldOwns(-1)) return;
    TouchAt(engine::Input::mousePosition().xy());
}

void GetTouchListener::FingerAnyCountTouch() {
    if (engine::Input::touchCount() == 0 || !Playing()) return;
    // Fingers are handled one by one, so two of them on the same object call it twice in a frame.
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase == engine::TouchPhase::Ended ||
            touch.phase == engine::TouchPhase::Canceled || !FieldOwns(touch.fingerId))
            continue;
        TouchAt(touch.position);
    }
}

void GetTouchListener::TouchAt(engine::Vec2 screen) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vec2 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
    std::vector<engine::GameObject*> touched;
    for (const engine::RaycastHit2D& hit : engine::Physics2D::OverlapCircleAll(world, radiusClick))
        touched.push_back(hit.gameObject());
    engine::Log::Debug("!!! GetTouchListener");
    for (engine::GameObject* object : touched) {
        // The receivers are gathered before the first call, so a TouchEvent that changes the
        // object's component list cannot upset the loop over it.
        std::vector<IGetTouchEvent*> receivers;
        for (const auto& component : object->components())
            if (auto* receiver = engine::ComponentCast<IGetTouchEvent>(component.get()))
                if (component->isActiveAndEnabled()) receivers.push_back(receiver);
        for (IGetTouchEvent* receiver : receivers) receiver->TouchEvent();
    }
}

}  // namespace lastwall
