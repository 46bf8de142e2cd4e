#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, in screen pixels with the origin at the bottom left.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// What the player does this frame, as the game reads it. Front ends fill it through InputFeed
// during the input phase of each frame. Positions are screen pixels, origin bottom left.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // Buttons 0 (left), 1 (right), 2 (middle). The first finger drives button 0 and the pointer
    // position while simulateMouseWithTouches is on (the default), as on a phone.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec3 mousePosition();
    static Vec2 mouseScrollDelta();
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool on);

    // "Mouse X" and "Mouse Y" (pointer movement this frame x 0.1), "Mouse ScrollWheel",
    // "Horizontal" and "Vertical" (arrow keys and A/D, W/S: -1, 0 or 1).
    static float GetAxis(std::string_view axis);
    static float GetAxisRaw(std::string_view axis) { return GetAxis(axis); }

    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Text typed this frame (UTF-8), for input fields.
    static const std::string& inputString();
};

// The writing side of Input, used by front ends and scripted timelines.
class InputFeed {
public:
    // Starts a frame: last frame's presses and releases become held or gone, touches that
    // ended disappear and the others become stationary until they move again.
    static void BeginFrame(float deltaTime);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void MouseMove(Vec2 position);
    static void MouseButton(int button, bool down);
    static void Scroll(Vec2 delta);
    static void TouchDown(int fingerId, Vec2 position);
    static void TouchMove(int fingerId, Vec2 position);
    static void TouchUp(int fingerId, Vec2 position, bool canceled = false);
    static void Text(std::string_view utf8);
    // Forgets everything (a new run or test).
    static void Reset();
};

}  // namespace engine
