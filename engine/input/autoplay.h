#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_timeline.h"

namespace engine {

class GameObject;

// A player that looks at the scene each frame and decides what to press. Its presses go into the
// input timeline of scripted runs, so they reach the game through the same input machinery.
class Autoplayer {
public:
    virtual ~Autoplayer() = default;
    // Called in the input phase of `frame`, before the timeline hands that frame's events over;
    // events added for `frame` or later are played.
    virtual void Plan(int frame, InputTimeline& timeline) = 0;
};

// The screen centre of the widget on `object` when a person could press it: the object is active,
// its selectable is enabled and interactable, and the centre lies on the screen.
std::optional<Vec2> LiveWidgetCentre(const GameObject& object);

// The first widget a person could press whose object is named `name`, in scene order.
GameObject* FindLiveWidget(std::string_view name);

// The screen point (origin bottom left) where the main camera shows `world`; none without a
// camera or outside the screen.
std::optional<Vec2> ScreenPointOf(Vec3 world);

// Some of the interface lies over the screen point `point` (origin bottom left): a touch there
// goes to it, not to the world behind.
bool InterfaceCovers(Vec2 point);

// One finger's presses paced as a person's: one gesture at a time, a pause after each.
class Presser {
public:
    bool Busy(int frame) const { return frame < freeFrom_; }
    void Tap(InputTimeline& timeline, int frame, Vec2 at, int pauseFrames);
    // Down at `from`, along the line to `to` in `frames` frames, held there `settleFrames`, up.
    void Drag(InputTimeline& timeline, int frame, Vec2 from, Vec2 to, int frames, int settleFrames,
              int pauseFrames);
    // Down at `at` and held for `frames` frames.
    void Hold(InputTimeline& timeline, int frame, Vec2 at, int frames);

private:
    int freeFrom_ = 0;
};

}  // namespace engine
