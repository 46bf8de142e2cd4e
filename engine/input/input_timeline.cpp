/*
 * Keeps scripted input as a flat list of frame-stamped events and plays back one frame's share at
 * a time. The builder calls break a gesture into simple events and append them; the list is sorted
 * when it is next read after an out-of-order append. Feed finds its frame by binary search, sends
 * keys, text and mouse buttons to InputFeed, and sends touches and wheel turns to a PointerRoute.
 * Objects and widgets become screen points only when their down event is fed, and those points
 * wait in mutable maps for the matching up, so frames should be fed once each and in rising order.
 */
#include "engine/input/input_timeline.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/object_screen_point.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/selectable.h"

namespace engine {

InputTimeline& InputTimeline::Add(int frame, Kind kind, KeyCode key, Vec2 position, int index,
                                  std::string text, std::string source) {
    Event event;
    event.frame = frame;
    event.kind = kind;
    event.key = key;
    event.position = position;
    event.index = index;
    event.text = std::move(text);
    event.source = std::move(source);
    Append(std::move(event));
    return *this;
}

// Comparing with the last event alone is enough: while no event is earlier than the one before it,
// the whole list is in order. Frames 5, 9, 7 clear the flag at 7, and it stays cleared until
// Ordered() sorts.
void InputTimeline::Append(Event event) {
    // Appending keeps a script read line by line linear; out-of-order lines are sorted once, by
    // the first Feed, instead of shifting the whole list for each event.
    if (!events_.empty() && event.frame < events_.back().frame) sorted_ = false;
    events_.push_back(std::move(event));
}

const std::vector<InputTimeline::Event>& InputTimeline::Ordered() const {
    if (!sorted_) {
        // The sort must be stable: events that share a frame are fed in the order they were added,
        // so a down scripted before an up on the same frame stays before it.
        std::stable_sort(events_.begin(), events_.end(),
                         [](const Event& a, const Event& b) { return a.frame < b.frame; });
        sorted_ = true;
    }
    return events_;
}

InputTimeline& InputTimeline::KeyDown(int frame, KeyCode key) {
    return Add(frame, Kind::KeyDown, key, {}, 0);
}
InputTimeline& InputTimeline::KeyUp(int frame, KeyCode key) {
    return Add(frame, Kind::KeyUp, key, {}, 0);
}
InputTimeline& InputTimeline::KeyPress(int frame, KeyCode key) {
    return KeyDown(frame, key).KeyUp(frame + 1, key);
}

InputTimeline& InputTimeline::MouseMove(int frame, Vec2 position) {
    return Add(frame, Kind::MouseMove, KeyCode::None, position, 0);
}
InputTimeline& InputTimeline::MouseDown(int frame, Vec2 position, int button) {
    return Add(frame, Kind::MouseDown, KeyCode::None, position, button);
}
InputTimeline& InputTimeline::MouseUp(int frame, Vec2 position, int button) {
    return Add(frame, Kind::MouseUp, KeyCode::None, position, button);
}
InputTimeline& InputTimeline::Click(int frame, Vec2 position, int button) {
    return MouseDown(frame, position, button).MouseUp(frame + 1, position, button);
}

InputTimeline& InputTimeline::TouchDown(int frame, Vec2 position, int finger) {
    return Add(frame, Kind::TouchDown, KeyCode::None, position, finger);
}
InputTimeline& InputTimeline::TouchMove(int frame, Vec2 position, int finger) {
    return Add(frame, Kind::TouchMove, KeyCode::None, position, finger);
}
InputTimeline& InputTimeline::TouchUp(int frame, Vec2 position, int finger) {
    return Add(frame, Kind::TouchUp, KeyCode::None, position, finger);
}
InputTimeline& InputTimeline::Tap(int frame, Vec2 position, int finger) {
    return TouchDown(frame, position, finger).TouchUp(frame + 1, position, finger);
}
// With 4 frames from (0, 0) to (8, 0), the finger goes down at x 0, moves to 2, 4 and 6 on the
// next three frames and goes up at 8 on frame + 4. The up event carries the end point itself. A
// count of 0 or less becomes 1, which gives a down and an up with no moves between.
InputTimeline& InputTimeline::Drag(int frame, Vec2 from, Vec2 to, int frames, int finger) {
    frames = std::max(frames, 1);
    TouchDown(frame, from, finger);
    for (int i = 1; i < frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        TouchMove(frame + i, from + (to - from) * t, finger);
    }
    return TouchUp(frame + frames, to, finger);
}
InputTimeline& InputTimeline::Hold(int frame, Vec2 position, int frames, int finger) {
    // At least one frame separates down from up, so a count of 0 or less acts as a plain tap.
    return TouchDown(frame, position, finger)
        .TouchUp(frame + std::max(frames, 1), position, finger);
}

InputTimeline& InputTimeline::Wheel(int frame, Vec2 position, Vec2 notches) {
    Add(frame, Kind::Wheel, KeyCode::None, position, 0);
    // Add has no parameter for the notches, so they are set on the event just appended. It is
    // still the last one, since sorting happens only in Ordered().
    events_.back().notches = notches;
    return *this;
}
InputTimeline& InputTimeline::WheelOverObject(int frame, std::string path, Vec2 notches,
                                              std::string source) {
    Add(frame, Kind::Wheel, KeyCode::None, {}, 0, std::move(path), std::move(source));
    events_.back().notches = notches;
    return *this;
}

InputTimeline& InputTimeline::Type(int frame, std::string utf8) {
    return Add(frame, Kind::Text, KeyCode::None, {}, 0, std::move(utf8));
}

InputTimeline& InputTimeline::TapObject(int frame, std::string path, std::string source) {
    // The number ties the down event to its up event through tapsDown_. Object taps, widget taps
    // and object drags draw from the same counter, so overlapping gestures never share an entry.
    const int tap = objectTaps_++;
    Add(frame, Kind::ObjectTapDown, KeyCode::None, {}, tap, path, std::move(source));
    return Add(frame + 1, Kind::ObjectTapUp, KeyCode::None, {}, tap, std::move(path));
}

InputTimeline& InputTimeline::TapWidget(int frame, int number) {
    const int tap = objectTaps_++;
    Add(frame, Kind::WidgetTapDown, KeyCode::None, {}, tap);
    events_.back().widget = number;
    // The release is the same as for an object tap, because by then only the stored point matters
    // and not how it was found.
    return Add(frame + 1, Kind::ObjectTapUp, KeyCode::None, {}, tap);
}

InputTimeline& InputTimeline::DragObjects(int frame, DragEnd from, DragEnd to, int frames,
                                          std::string source) {
    frames = std::max(frames, 1);
    const int drag = objectTaps_++;
    // The event is filled by hand because Add cannot take drag ends. Only the down event holds
    // them; the moves and the up find the resolved ends by the drag's number.
    Event down;
    down.frame = frame;
    down.kind = Kind::ObjectDragDown;
    down.index = drag;
    down.source = std::move(source);
    down.from = std::move(from);
    down.to = std::move(to);
    Append(std::move(down));
    // The screen ends are unknown until the drag starts, so each move stores its share of the way
    // in x: 0.25, 0.5 and 0.75 for a drag of 4 frames.
    for (int i = 1; i < frames; ++i)
        Add(frame + i, Kind::ObjectDragMove, KeyCode::None,
            {static_cast<float>(i) / static_cast<float>(frames), 0}, drag);
    return Add(frame + frames, Kind::ObjectDragUp, KeyCode::None, {}, drag);
}

namespace {
// The screen centres of the widgets that take the pointer now, in scene order.
std::vector<Vec2> LiveWidgetCentres() {
    std::vector<Vec2> centres;
    for (Selectable* widget : FindObjectsOfType<Selectable>()) {
        if (!widget->enabled() || !widget->IsInteractable()) continue;
        std::optional<Vec2> centre = ScreenCentreOf(*widget->gameObject());
        // The upper limits are exclusive: on a screen 1280 wide, a centre at x 1279 counts and one
        // at 1280 does not.
        if (!centre || centre->x < 0 || centre->y < 0 || centre->x >= Screen::width() ||
            centre->y >= Screen::height())
            continue;
        centres.push_back(*centre);
    }
    return centres;
}

// Gives nothing both when no object is found at the path and when the object has no screen point,
// so callers report the two cases alike.
std::optional<Vec2> FindPoint(const std::string& path) {
    GameObject* object = GameObject::Find(path);
    return object ? ObjectScreenPoint(*object) : std::nullopt;
}

class FeedRoute : public PointerRoute {
public:
    void Touch(int finger, TouchPhase phase, Vec2 position) override {
        // A phase other than Began or Ended is passed on as a move.
        if (phase == TouchPhase::Began)
            InputFeed::TouchDown(finger, position);
        else if (phase == TouchPhase::Ended)
            InputFeed::TouchUp(finger, position);
        else
            InputFeed::TouchMove(finger, position);
    }
    void Wheel(Vec2 position, Vec2 notches) override {
        // The pointer moves first, so that the scroll arrives with the pointer already at its new
        // place.
        InputFeed::MouseMove(position);
        InputFeed::Scroll(notches);
    }
};
}  // namespace

void InputTimeline::Feed(int frame) const {
    FeedRoute route;
    Feed(frame, route);
}

void InputTimeline::Feed(int frame, PointerRoute& route) const {
    const std::vector<Event>& events = Ordered();
    // Finds the first event at or after the frame; the loop then stops at the first event of
    // another frame, so a frame without events feeds nothing.
    auto it = std::lower_bound(events.begin(), events.end(), frame,
                               [](const Event& e, int f) { return e.frame < f; });
    for (; it != events.end() && it->frame == frame; ++it) {
        switch (it->kind) {
            case Kind::KeyDown:
                InputFeed::KeyDown(it->key);
                break;
            case Kind::KeyUp:
                InputFeed::KeyUp(it->key);
                break;
            case Kind::MouseMove:
                InputFeed::MouseMove(it->position);
                break;
            case Kind::MouseDown:
                // The pointer is put in place before the button changes, so the press is not fed
                // while the pointer is still at its previous position.
                InputFeed::MouseMove(it->position);
                InputFeed::MouseButton(it->index, true);
                break;
            case Kind::MouseUp:
                InputFeed::MouseMove(it->position);
                InputFeed::MouseButton(it->index, false);
                break;
            case Kind::TouchDown:
                route.Touch(it->index, TouchPhase::Began, it->position);
                break;
            case Kind::TouchMove:
                route.Touch(it->index, TouchPhase::Moved, it->position);
                break;
            case Kind::TouchUp:
                route.Touch(it->index, TouchPhase::Ended, it->position);
                break;
            case Kind::Wheel: {
                // An empty path marks a wheel turn scripted at a fixed position, which needs no
                // lookup.
                const std::optional<Vec2> at =
                    it->text.empty() ? std::optional<Vec2>(it->position) : FindPoint(it->text);
                if (!at) {
                    Log::Error(it->source, ": no active object ", it->text,
                               "; the wheel turn is skipped");
                    break;
                }
                route.Wheel(*at, it->notches);
                break;
            }
            case Kind::Text:
                InputFeed::Text(it->text);
                break;
            case Kind::ObjectTapDown: {
                std::optional<Vec2> centre = FindPoint(it->text);
                if (!centre) {
                    Log::Error(it->source, ": no active object ", it->text, "; the tap is skipped");
                    break;
                }
                // The point is kept so that the up lands where the down did, even if the object
                // has moved or gone by then. A skipped tap stores nothing, and its up event then
                // does nothing.
                tapsDown_[it->index] = *centre;
                route.Touch(0, TouchPhase::Began, *centre);
                break;
            }
            case Kind::WidgetTapDown: {
                const std::vector<Vec2> centres = LiveWidgetCentres();
                if (centres.empty()) break;
                // The remainder counts round the live widgets: with 3 of them, number 4 gives
                // index 1, the second one.
                const Vec2 centre = centres[static_cast<size_t>(it->widget) % centres.size()];
                tapsDown_[it->index] = centre;
                route.Touch(0, TouchPhase::Began, centre);
                break;
            }
            case Kind::ObjectTapUp:
                if (auto down = tapsDown_.find(it->index); down != tapsDown_.end()) {
                    route.Touch(0, TouchPhase::Ended, down->second);
                    tapsDown_.erase(down);
                }
                break;
            case Kind::ObjectDragDown: {
                // Both ends are resolved before the finger goes down, so a drag with a missing end
                // sends no touch at all. The ends stay fixed afterwards, even if their objects
                // move during the drag.
                const std::optional<Vec2> from =
                    it->from.path.empty() ? it->from.point : FindPoint(it->from.path);
                const std::optional<Vec2> to =
                    it->to.path.empty() ? it->to.point : FindPoint(it->to.path);
                if (!from || !to) {
                    // The message names the start's path if the start is missing, also when both
                    // ends are, and otherwise the path of the end.
                    Log::Error(it->source, ": no active object ",
                               from ? it->to.path : it->from.path, "; the drag is skipped");
                    break;
                }
                dragsDown_[it->index] = {*from, *to};
                route.Touch(0, TouchPhase::Began, *from);
                break;
            }
            case Kind::ObjectDragMove:
                if (auto drag = dragsDown_.find(it->index); drag != dragsDown_.end()) {
                    const auto [from, to] = drag->second;
                    // A share of 0.25 between x 100 and x 300 gives x 150.
                    route.Touch(0, TouchPhase::Moved, from + (to - from) * it->position.x);
                }
                break;
            case Kind::ObjectDragUp:
                if (auto drag = dragsDown_.find(it->index); drag != dragsDown_.end()) {
                    // The finger is lifted at the stored end point, and the entry is dropped
                    // because the drag is over.
                    route.Touch(0, TouchPhase::Ended, drag->second.second);
                    dragsDown_.erase(drag);
                }
                break;
        }
    }
}

int InputTimeline::lastFrame() const {
    // Goes through Ordered() because the event added last need not have the highest frame.
    return events_.empty() ? -1 : Ordered().back().frame;
}

}  // namespace engine
