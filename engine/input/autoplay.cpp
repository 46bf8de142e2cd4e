/*
 * Finds what an automatic player could press and writes its gestures into an InputTimeline.
 * Widgets and world points both become screen points, and both are refused when they fall off the
 * screen. The Presser gestures don't ask Busy themselves: the caller has to, since a new gesture
 * simply overwrites the frame the finger is free from.
 */
#include "engine/input/autoplay.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
bool OnScreen(Vec2 point) {
    // The right and top edges are outside: on a screen 1080 wide, x = 1079.5 passes and x = 1080
    // does not.
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(Screen::width()) &&
           point.y < static_cast<float>(Screen::height());
}
}  // namespace

std::optional<Vec2> LiveWidgetCentre(const GameObject& object) {
    if (!object.activeInHierarchy()) return std::nullopt;
    auto* widget = object.GetComponent<Selectable>();
    if (!widget || !widget->enabled() || !widget->IsInteractable()) return std::nullopt;
    std::optional<Vec2> centre = ScreenCentreOf(object);
    if (!centre || !OnScreen(*centre)) return std::nullopt;
    return centre;
}

GameObject* FindLiveWidget(std::string_view name) {
    for (Selectable* widget : FindObjectsOfType<Selectable>()) {
        GameObject* object = widget->gameObject();
        // A widget with the right name that can't be pressed now doesn't end the search; a later
        // one may be live.
        if (object->name() == name && LiveWidgetCentre(*object)) return object;
    }
    return nullptr;
}

std::optional<Vec2> ScreenPointOf(Vec3 world) {
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const Vec3 screen = camera->WorldToScreenPoint(world);
    const Vec2 point{screen.x, screen.y};
    if (!OnScreen(point)) return std::nullopt;
    return point;
}

bool InterfaceCovers(Vec2 point) {
    return !UiSystem::Raycast(point).empty();
}

void Presser::Tap(InputTimeline& timeline, int frame, Vec2 at, int pauseFrames) {
    timeline.Tap(frame, at);
    freeFrom_ = frame + 2 + pauseFrames;
}

void Presser::Drag(InputTimeline& timeline, int frame, Vec2 from, Vec2 to, int frames,
                   int settleFrames, int pauseFrames) {
    timeline.TouchDown(frame, from);
    for (int step = 1; step <= frames; ++step)
        timeline.TouchMove(frame + step, from + (to - from) * (static_cast<float>(step) /
                                                               static_cast<float>(frames)));
    // With frame 10, 4 frames and 3 settle frames: down at 10, moves at 11 to 14, still at 15 and
    // 16, up at 17, free from 18 plus the pause.
    const int up = frame + frames + settleFrames;
    for (int still = frame + frames + 1; still < up; ++still) timeline.TouchMove(still, to);
    timeline.TouchUp(up, to);
    freeFrom_ = up + 1 + pauseFrames;
}

void Presser::Hold(InputTimeline& timeline, int frame, Vec2 at, int frames) {
    timeline.Hold(frame, at, frames);
    freeFrom_ = frame + frames + 1;
}

}  // namespace engine
