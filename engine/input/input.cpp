/*
 * Keeps one process-wide picture of keys, mouse and touches, which InputFeed writes and Input
 * reads. BeginFrame has to come before the frame's events, because it wipes the presses, releases,
 * movement and text gathered so far. The primary finger also works mouse button 0 and the pointer,
 * so code that reads the mouse sees it too. The state has no lock, so feeding and reading belong
 * on one thread.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Besides whether a button is held, keeps the press and release of the current frame. Pressed and
// released within one frame, it ends with down and up both true and held false, so a quick press
// is not lost.
struct ButtonState {
    bool held = false, down = false, up = false;
    void Press() {
        // A repeated press of a held button, such as keyboard auto-repeat, is no new down.
        if (!held) down = true;
        held = true;
    }
    void Release() {
        if (held || down) up = true;
        held = false;
    }
    void NewFrame() { down = up = false; }
};

struct TouchEntry {
    Touch touch;
    // A finger lifted in the frame it touched down: it ends at the start of the next frame,
    // so the game sees Began once and Ended once.
    bool endNextFrame = false;
    bool canceled = false;
};

struct State {
    std::array<ButtonState, static_cast<size_t>(KeyCode::Count)> keys;
    std::array<ButtonState, 3> mouse;
    Vec2 mousePosition;
    Vec2 mouseDelta;
    Vec2 scroll;
    std::vector<TouchEntry> touches;
    // A copy of the touches without the bookkeeping, for the game to read. RebuildTouchView has to
    // follow a change to `touches`, or the game sees old data.
    std::vector<Touch> touchView;
    std::string text;
    bool simulateMouse = true;
    int primaryFinger = -1;
};

State& state() {
    static State s;
    return s;
}

ButtonState& KeyState(KeyCode key) {
    return state().keys[static_cast<size_t>(key)];
}

TouchEntry* FindTouch(int fingerId) {
    for (auto& t : state().touches)
        if (t.touch.fingerId == fingerId) return &t;
    return nullptr;
}

void RebuildTouchView() {
    auto& s = state();
    s.touchView.clear();
    for (auto& t : s.touches) s.touchView.push_back(t.touch);
}

void MovePointer(Vec2 position) {
    auto& s = state();
    // Summed, so moves from x = 10 to 14 and then to 13 in one frame give 4 - 1 = 3.
    s.mouseDelta += position - s.mousePosition;
    s.mousePosition = position;
}

void EndTouch(TouchEntry& entry, bool canceled) {
    entry.touch.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    auto& s = state();
    if (s.simulateMouse && s.primaryFinger == entry.touch.fingerId) {
        s.mouse[0].Release();
        s.primaryFinger = -1;
    }
}

bool Held(KeyCode a, KeyCode b) {
    return KeyState(a).held || KeyState(b).held;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return KeyState(key).held;
}
bool Input::GetKeyDown(KeyCode key) {
    return KeyState(key).down;
}
bool Input::GetKeyUp(KeyCode key) {
    return KeyState(key).up;
}
bool Input::anyKey() {
    auto& s = state();
    return std::any_of(s.keys.begin(), s.keys.end(), [](auto& k) { return k.held; }) ||
           std::any_of(s.mouse.begin(), s.mouse.end(), [](auto& b) { return b.held; });
}
bool Input::anyKeyDown() {
    auto& s = state();
    return std::any_of(s.keys.begin(), s.keys.end(), [](auto& k) { return k.down; }) ||
           std::any_of(s.mouse.begin(), s.mouse.end(), [](auto& b) { return b.down; });
}

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < 3 && state().mouse[button].held;
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < 3 && state().mouse[button].down;
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < 3 && state().mouse[button].up;
}
Vec3 Input::mousePosition() {
    return Vec3(state().mousePosition);
}
Vec2 Input::mouseScrollDelta() {
    return state().scroll;
}
bool Input::simulateMouseWithTouches() {
    return state().simulateMouse;
}
void Input::SetSimulateMouseWithTouches(bool on) {
    state().simulateMouse = on;
}

float Input::GetAxis(std::string_view axis) {
    auto& s = state();
    if (axis == "Mouse X") return s.mouseDelta.x * 0.1f;
    if (axis == "Mouse Y") return s.mouseDelta.y * 0.1f;
    if (axis == "Mouse ScrollWheel") return s.scroll.y * 0.1f;
    if (axis == "Horizontal")
        return (Held(KeyCode::RightArrow, KeyCode::D) ? 1.0f : 0.0f) -
               (Held(KeyCode::LeftArrow, KeyCode::A) ? 1.0f : 0.0f);
    if (axis == "Vertical")
        return (Held(KeyCode::UpArrow, KeyCode::W) ? 1.0f : 0.0f) -
               (Held(KeyCode::DownArrow, KeyCode::S) ? 1.0f : 0.0f);
    return 0;
}

int Input::touchCount() {
    return static_cast<int>(state().touchView.size());
}
Touch Input::GetTouch(int index) {
    auto& view = state().touchView;
    // An index out of range gives a default Touch, whose phase is Began, so callers need
    // touchCount to tell it from a real one.
    return index >= 0 && index < static_cast<int>(view.size()) ? view[index] : Touch{};
}
const std::vector<Touch>& Input::touches() {
    return state().touchView;
}
const std::string& Input::inputString() {
    return state().text;
}

void InputFeed::BeginFrame(float deltaTime) {
    auto& s = state();
    for (auto& k : s.keys) k.NewFrame();
    for (auto& b : s.mouse) b.NewFrame();
    s.mouseDelta = {};
    s.scroll = {};
    s.text.clear();
    // Goes before the loop below: a touch that the loop ends must stay listed for this frame, or
    // the game would not see it end.
    std::erase_if(s.touches, [](const TouchEntry& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.touch.deltaPosition = {};
        t.touch.deltaTime = deltaTime;
        // The buttons' edges were cleared above, so the up that EndTouch may give button 0 lasts
        // through this frame.
        if (t.endNextFrame)
            EndTouch(t, t.canceled);
        else
            t.touch.phase = TouchPhase::Stationary;
    }
    RebuildTouchView();
}

void InputFeed::KeyDown(KeyCode key) {
    KeyState(key).Press();
}
void InputFeed::KeyUp(KeyCode key) {
    KeyState(key).Release();
}
void InputFeed::MouseMove(Vec2 position) {
    MovePointer(position);
}
void InputFeed::MouseButton(int button, bool down) {
    if (button < 0 || button >= 3) return;
    if (down)
        state().mouse[button].Press();
    else
        state().mouse[button].Release();
}
void InputFeed::Scroll(Vec2 delta) {
    state().scroll += delta;
}

void InputFeed::TouchDown(int fingerId, Vec2 position) {
    auto& s = state();
    if (FindTouch(fingerId)) TouchUp(fingerId, position);
    TouchEntry entry;
    entry.touch.fingerId = fingerId;
    entry.touch.position = position;
    entry.touch.phase = TouchPhase::Began;
    s.touches.push_back(entry);
    // A second finger leaves the mouse alone. When the primary finger lifts, those still down
    // don't take over; the next to touch does.
    if (s.simulateMouse && s.primaryFinger < 0) {
        s.primaryFinger = fingerId;
        MovePointer(position);
        s.mouse[0].Press();
    }
    RebuildTouchView();
}

void InputFeed::TouchMove(int fingerId, Vec2 position) {
    TouchEntry* entry = FindTouch(fingerId);
    if (!entry) return;
    Touch& t = entry->touch;
    t.deltaPosition += position - t.position;
    t.position = position;
    // Began stays Began however far the finger moves in its first frame; TouchUp relies on that.
    if (t.phase == TouchPhase::Stationary) t.phase = TouchPhase::Moved;
    if (state().simulateMouse && state().primaryFinger == fingerId) MovePointer(position);
    RebuildTouchView();
}

void InputFeed::TouchUp(int fingerId, Vec2 position, bool canceled) {
    TouchEntry* entry = FindTouch(fingerId);
    if (!entry) return;
    // Moves first, so that the touch and the pointer end where the finger lifted. TouchMove adds
    // no entries, so `entry` stays valid.
    if (entry->touch.position != position) TouchMove(fingerId, position);
    // For a primary finger down and up in frame 5: Began and button 0 held in 5, Ended and the
    // button's up in 6, gone in 7.
    if (entry->touch.phase == TouchPhase::Began) {
        entry->endNextFrame = true;
        entry->canceled = canceled;
    } else {
        EndTouch(*entry, canceled);
    }
    RebuildTouchView();
}

void InputFeed::Text(std::string_view utf8) {
    state().text += utf8;
}

void InputFeed::Reset() {
    // Held buttons vanish without an up, and touch simulation is back on.
    state() = State{};
}

}  // namespace engine
