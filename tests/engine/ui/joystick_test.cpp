// The on-screen joystick: a drag on its ring gives values in [-1, 1] with a dead zone, an axis
// option and the handle following the finger; a release resets them.
#include <gtest/gtest.h>

#include "content/ui/ui_builder.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"

namespace {

// Three centred rectangles nested in one another: a touch area of 600, a ring of 200 and a handle
// of 60. The ring's radius of 100 is the travel for a full value. Tests create the runtime first,
// and step it once before dragging so that the ring's screen centre is laid out.
struct Stick {
    Stick() {
        engine::Canvas* canvas = lastwall::content::MakeCanvas("Canvas", 0);
        area = lastwall::content::MakeRect(
            canvas->transform(), "Joystick",
            lastwall::content::Place::At({0.5f, 0.5f}, {0, 0}, {600, 600}));
        ring = lastwall::content::MakeRect(
            area->transform(), "Background",
            lastwall::content::Place::At({0.5f, 0.5f}, {0, 0}, {200, 200}));
        knob = lastwall::content::MakeRect(
            ring->transform(), "Handle",
            lastwall::content::Place::At({0.5f, 0.5f}, {0, 0}, {60, 60}));
        joystick = area->gameObject()->AddComponent<engine::Joystick>();
        joystick->background = ring;
        joystick->handle = knob;
    }
    // A press at the ring's centre dragged by `offset` screen pixels.
    void Drag(engine::Vec2 offset) {
        // Calls the joystick's handlers directly, without hit testing, and sends no release, so
        // the values can be read while the stick is held.
        engine::PointerEventData data;
        data.position = engine::ScreenCentreOf(*ring->gameObject()).value_or(engine::Vec2{});
        joystick->OnPointerDown(data);
        data.position = data.position + offset;
        joystick->OnDrag(data);
    }
    engine::RectTransform *area = nullptr, *ring = nullptr, *knob = nullptr;
    engine::Joystick* joystick = nullptr;
};

}  // namespace

// Values are the offset divided by the radius of 100, so 50 gives 0.5. The offset (300, 400) is
// 500 long and is cut back to the ring along its direction, giving (0.6, 0.8). The offset (10, 10)
// is about 0.14 long, under the dead zone of 0.2, and gives zero.
TEST(Joystick, ADragGivesValuesWithinTheRingPastTheDeadZone) {
    struct Case {
        engine::Vec2 offset;
        engine::Joystick::AxisOptions axis;
        engine::Vec2 values;
    };
    using Axis = engine::Joystick::AxisOptions;
    for (const Case& c :
         {Case{{50, 0}, Axis::Both, {0.5f, 0}}, Case{{0, -100}, Axis::Both, {0, -1}},
          Case{{300, 400}, Axis::Both, {0.6f, 0.8f}}, Case{{10, 10}, Axis::Both, {0, 0}},
          Case{{60, 60}, Axis::Horizontal, {0.6f, 0}}, Case{{60, 60}, Axis::Vertical, {0, 0.6f}}}) {
        engine::Runtime runtime;
        Stick stick;
        stick.joystick->deadZone = 0.2f;
        stick.joystick->axisOptions = c.axis;
        runtime.Step();
        stick.Drag(c.offset);
        EXPECT_NEAR(stick.joystick->Horizontal(), c.values.x, 0.02f)
            << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(stick.joystick->Vertical(), c.values.y, 0.02f)
            << c.offset.x << "," << c.offset.y;
        // The handle follows the resulting value and not the raw finger, so it stays within the
        // ring and on the permitted axis.
        EXPECT_NEAR(stick.knob->anchoredPosition().x, c.values.x * 100, 2);
    }
}

// The drag leaves the stick at about 0.8 to the right, so a release that cleared only the value or
// only the handle would show here.
TEST(Joystick, AReleaseResetsTheValuesAndTheHandle) {
    engine::Runtime runtime;
    Stick stick;
    runtime.Step();
    stick.Drag({80, 0});
    engine::PointerEventData up;
    stick.joystick->OnPointerUp(up);
    EXPECT_EQ(stick.joystick->Direction(), engine::Vec2{});
    EXPECT_EQ(stick.knob->anchoredPosition(), engine::Vec2{});
}
