/*
 * Fills the draw list for one frame in painting order: world, UI, overlay labels, then a second UI
 * pass that lands above the labels. If there is neither a camera nor a UI element to draw, a
 * notice is added instead of leaving the screen blank.
 */
#include "engine/sdl/frame.h"

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/world_pass.h"
#include "engine/ui/overlay.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// A scene that shows nothing says so, rather than leaving a black window.
void NoCameraNotice(DrawList& list) {
    if (!Camera::allCameras().empty() || !UiSystem::DrawingOrder().empty()) return;
    TextRun run;
    run.text = "No cameras rendering";
    run.pixelSize = 24;
    run.color = {0.85f, 0.85f, 0.85f, 1};
    run.alignment = TextAnchor::MiddleCenter;
    run.wrap = false;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The text box is the whole screen, so the centre alignment puts the notice in its middle.
    run.corners = {Vec2{0, 0}, Vec2{w, 0}, Vec2{w, h}, Vec2{0, h}};
    list.AddText(std::move(run));
}

}  // namespace

void BuildFrame(DrawList& list) {
    list.Clear();
    SubmitWorld(list);
    UiSystem::Submit(list);
    Overlay::Submit(list);
    UiSystem::Submit(list, true);
    NoCameraNotice(list);
}

}  // namespace engine
