#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"

namespace engine {

// Where a timeline's touches and wheel turns go: straight into InputFeed, unless a front end
// sends them through its own events, as a real finger's or wheel's would come.
class PointerRoute {
public:
    virtual ~PointerRoute() = default;
    virtual void Touch(int finger, TouchPhase phase, Vec2 position) = 0;
    // The mouse pointer moves to `position` and the wheel turns by `notches` (y positive: away
    // from the player).
    virtual void Wheel(Vec2 position, Vec2 notches) = 0;
};

// Scripted input for tests and headless runs: what the player does, frame by frame. Frames are
// the runtime's frame numbers; Feed(frame) hands that frame's events to InputFeed during the
// input phase. Positions are screen pixels, origin bottom left.
class InputTimeline {
public:
    InputTimeline& KeyDown(int frame, KeyCode key);
    InputTimeline& KeyUp(int frame, KeyCode key);
    // Down on `frame`, up on the next frame.
    InputTimeline& KeyPress(int frame, KeyCode key);

    InputTimeline& MouseMove(int frame, Vec2 position);
    InputTimeline& MouseDown(int frame, Vec2 position, int button = 0);
    InputTimeline& MouseUp(int frame, Vec2 position, int button = 0);
    // Down on `frame`, up on the next frame, at the same place.
    InputTimeline& Click(int frame, Vec2 position, int button = 0);

    InputTimeline& TouchDown(int frame, Vec2 position, int finger = 0);
    InputTimeline& TouchMove(int frame, Vec2 position, int finger = 0);
    InputTimeline& TouchUp(int frame, Vec2 position, int finger = 0);
    // Down on `frame`, up on the next frame.
    InputTimeline& Tap(int frame, Vec2 position, int finger = 0);
    // Down at `from` on `frame`, one step a frame along the line, up at `to` after `frames`.
    InputTimeline& Drag(int frame, Vec2 from, Vec2 to, int frames, int finger = 0);
    // Down on `frame`, held still, up after `frames` frames.
    InputTimeline& Hold(int frame, Vec2 position, int frames, int finger = 0);

    // The mouse pointer at `position`, the wheel turned by `notches` (y positive: away from the
    // player, x positive: to the right).
    InputTimeline& Wheel(int frame, Vec2 position, Vec2 notches);
    // The same over the centre of the active object at `path`, found when the frame comes; a
    // missing object is logged with `source` and skipped.
    InputTimeline& WheelOverObject(int frame, std::string path, Vec2 notches, std::string source);

    InputTimeline& Type(int frame, std::string utf8);

    // A tap (finger 0) at the centre of the active object at `path` ("/Canvas/Button", or a world
    // object through the main camera), found when the frame comes; a missing object is logged
    // with `source` and skipped.
    InputTimeline& TapObject(int frame, std::string path, std::string source);
    // A tap (finger 0) at the centre of live widget `number` when the frame comes: the widgets
    // that take the pointer then (active, interactable, inside the screen), in scene order,
    // counted round from the first; none live skips the tap.
    InputTimeline& TapWidget(int frame, int number);

    // One end of a scripted drag: a screen point, or the object at `path` when that is set.
    struct DragEnd {
        Vec2 point;
        std::string path;
    };
    // A drag of finger 0 from `from` to `to` over `frames` frames, like Drag; object ends are
    // found when the drag starts, and a drag with a missing end is logged and skipped.
    InputTimeline& DragObjects(int frame, DragEnd from, DragEnd to, int frames, std::string source);

    void Feed(int frame) const;
    void Feed(int frame, PointerRoute& route) const;
    // The last frame that has an event (-1 when empty).
    int lastFrame() const;
    bool empty() const { return events_.empty(); }

private:
    enum class Kind {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp,
        TouchDown,
        TouchMove,
        TouchUp,
        Wheel,
        Text,
        ObjectTapDown,
        WidgetTapDown,
        ObjectTapUp,
        ObjectDragDown,
        ObjectDragMove,
        ObjectDragUp
    };
    struct Event {
        int frame = 0;
        Kind kind = Kind::KeyDown;
        KeyCode key = KeyCode::None;
        Vec2 position;
        Vec2 notches;    // of a wheel turn
        int index = 0;   // mouse button or finger; the tap number of an object or widget tap
        int widget = 0;  // the widget number of a widget tap
        std::string text;
        std::string source;  // where an object tap was scripted, for its error line
        DragEnd from, to;    // the ends of an object drag; its moves carry their share in x
    };
    InputTimeline& Add(int frame, Kind kind, KeyCode key, Vec2 position, int index,
                       std::string text = {}, std::string source = {});

    void Append(Event event);
    // The events in frame order, stable within a frame.
    const std::vector<Event>& Ordered() const;

    mutable std::vector<Event> events_;  // in the order added until Ordered() sorts them
    mutable bool sorted_ = true;
    int objectTaps_ = 0;
    // Where each object tap went down, so it is released at the same place.
    mutable std::map<int, Vec2> tapsDown_;
    // The screen ends of each started object drag.
    mutable std::map<int, std::pair<Vec2, Vec2>> dragsDown_;
};

}  // namespace engine
