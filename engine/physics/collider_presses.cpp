// Presses of the primary pointer on colliders: the first finger when any touches the screen,
// else the mouse, so a touch is one press, never also the mouse press it simulates.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {

// The stage of a press, which selects the handler method that Send calls.
enum class MouseCall { Down, Drag, Up };

void Send(Collider2D* collider, MouseCall call) {
    if (!collider) return;
    GameObject* object = collider->gameObject();
    // The pointers are copied first because a handler may add or remove components, which would
    // upset a loop over the object's own list.
    std::vector<Component*> components;
    for (const auto& c : object->components()) components.push_back(c.get());
    for (Component* component : components) {
        auto* handler = ComponentCast<IMouseHandler>(component);
        // Checked just before each call, since an earlier handler may have disabled this component
        // or its object.
        if (!handler || !component->IsAlive() || !component->isActiveAndEnabled()) continue;
        if (call == MouseCall::Down) handler->OnMouseDown();
        if (call == MouseCall::Drag) handler->OnMouseDrag();
        if (call == MouseCall::Up) handler->OnMouseUp();
    }
}

}  // namespace

void PhysicsWorld::ProcessPointer() {
    if (press_.active) {
        bool released;
        if (press_.pointer >= 0) {
            const auto& touches = Input::touches();
            auto it = std::find_if(touches.begin(), touches.end(),
                                   [&](const Touch& t) { return t.fingerId == press_.pointer; });
            // A finger that is no longer listed counts as released, so a missed end phase cannot
            // leave the press active for good.
            released = it == touches.end() || it->phase == TouchPhase::Ended ||
                       it->phase == TouchPhase::Canceled;
        } else {
            released = !Input::GetMouseButton(0) || Input::GetMouseButtonUp(0);
        }
        Collider2D* pressed = press_.collider.get();
        if (released) {
            // The press is cleared before the handlers run, so they already find it finished.
            press_ = {};
            if (pressed) Send(pressed, MouseCall::Up);
        } else if (pressed) {
            Send(pressed, MouseCall::Drag);
        }
        // A new press is not looked for on the frame that ends the old one.
        return;
    }

    Vec2 position;
    if (Input::touchCount() > 0) {
        Touch first = Input::GetTouch(0);
        // While a finger is on the screen the mouse is not consulted, even if that finger begins
        // nothing now.
        if (first.phase != TouchPhase::Began) return;
        press_.pointer = first.fingerId;
        position = first.position;
    } else if (Input::GetMouseButtonDown(0)) {
        // Finger ids are 0 or more here, so -1 marks the mouse.
        press_.pointer = -1;
        position = Input::mousePosition().xy();
    } else {
        return;
    }
    // Set before the checks below, so a press that the UI takes or that hits nothing is still
    // followed to its release, without calling any handler.
    press_.active = true;
    // A press the UI takes never reaches the world.
    if (EventSystem* ui = EventSystem::current(); ui && ui->IsPressTakenByUi(press_.pointer))
        return;
    Camera* camera = Camera::main();
    if (!camera) return;
    Vec2 world = camera->ScreenToWorldPoint({position.x, position.y, 0}).xy();
    Collider2D* front = nullptr;
    float frontZ = 0;
    for (const RaycastHit2D& hit : OverlapPoint(world, LayerMask::kAllLayers)) {
        float z = hit.transform->position().z;
        // The smallest z is in front; among equal depths the first hit stays.
        if (!front || z < frontZ) {
            front = hit.collider;
            frontZ = z;
        }
    }
    press_.collider = front;
    Send(front, MouseCall::Down);
}

}  // namespace engine
