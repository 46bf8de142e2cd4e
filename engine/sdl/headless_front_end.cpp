/*
 * Runs the engine without a window. PollInput feeds scripted input for the current frame, and Draw
 * lays out the UI, then renders into memory if every frame is wanted or a screenshot is due.
 */
#include "engine/sdl/headless_front_end.h"

#include "engine/audio/mixer.h"
#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/sdl/frame.h"
#include "engine/sdl/offscreen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/overlay.h"
#include "engine/ui/ui_system.h"

namespace engine {

HeadlessFrontEnd::HeadlessFrontEnd(InputTimeline timeline) : timeline_(std::move(timeline)) {
    InputFeed::Reset();
    Mixer::Open(true);
}

// Defined here, where OffscreenRenderer is a complete type, as its unique_ptr needs for deletion.
HeadlessFrontEnd::~HeadlessFrontEnd() = default;

void HeadlessFrontEnd::SetScreenshot(std::string file, int frame) {
    screenshotFile_ = std::move(file);
    screenshotFrame_ = frame;
    screenshotTaken_ = false;
}

void HeadlessFrontEnd::PollInput(Runtime&) {
    InputFeed::BeginFrame(Time::unscaledDeltaTime());
    // Planned before Feed, so presses added for this frame are still delivered in it.
    if (autoplayer_) autoplayer_->Plan(Time::frameCount(), timeline_);
    timeline_.Feed(Time::frameCount());
    EventSystem::ProcessInput();
}

void HeadlessFrontEnd::Render() {
    // A change of screen size replaces the renderer, so a pointer from picture() does not outlive
    // it.
    if (!offscreen_ || offscreen_->width() != Screen::width() ||
        offscreen_->height() != Screen::height())
        offscreen_ = std::make_unique<OffscreenRenderer>(Screen::width(), Screen::height());
    BuildFrame(list_);
    offscreen_->Render(list_);
}

void HeadlessFrontEnd::Draw(Runtime& runtime) {
    UiSystem::Layout();
    // The last frame the run shows: frame N of `--frames N`, or an earlier end of the run.
    bool shoot = !screenshotFile_.empty() && !screenshotTaken_ &&
                 ((screenshotFrame_ > 0 && Time::frameCount() == screenshotFrame_) ||
                  runtime.quitRequested());
    if (drawEveryFrame_ || shoot) {
        Render();
    } else {
        // BuildFrame does not run on this path, so the labels are dropped here rather than kept
        // for a later drawn frame.
        Overlay::Clear();
    }
    if (shoot) {
        offscreen_->SavePng(screenshotFile_);
        screenshotTaken_ = true;
    }
}

}  // namespace engine
