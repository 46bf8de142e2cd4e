#pragma once

#include <memory>
#include <string>

#include "engine/core/front_end.h"
#include "engine/input/autoplay.h"
#include "engine/input/input_timeline.h"
#include "engine/render/draw_list.h"

namespace engine {

class OffscreenRenderer;

// The front end of headless runs and tests: input comes from a scripted timeline, nothing is
// shown, sound goes to SDL's dummy device. The UI is still laid out every frame, and a frame
// can be drawn into memory (software renderer) for a screenshot or a test's look at the pixels.
class HeadlessFrontEnd : public FrontEnd {
public:
    explicit HeadlessFrontEnd(InputTimeline timeline = {});
    ~HeadlessFrontEnd() override;

    InputTimeline& timeline() { return timeline_; }
    // A player that adds its presses to the timeline each frame (--autoplay).
    void SetAutoplayer(std::unique_ptr<Autoplayer> player) { autoplayer_ = std::move(player); }
    // Writes a PNG of frame `frame`, or of the frame the run is asked to end in when that comes
    // first (or `frame` is 0 or less).
    void SetScreenshot(std::string file, int frame);
    // Draws every frame into memory from now on (tests that read pixels).
    void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    // The last frame drawn into memory; none before the first.
    const OffscreenRenderer* picture() const { return offscreen_.get(); }
    // The draw list of the last frame drawn (empty while frames are not drawn).
    const DrawList& drawList() const { return list_; }

    void PollInput(Runtime& runtime) override;
    void Draw(Runtime& runtime) override;
    bool QuitRequested() const override { return false; }

private:
    void Render();

    InputTimeline timeline_;
    std::unique_ptr<Autoplayer> autoplayer_;
    std::string screenshotFile_;
    int screenshotFrame_ = 0;
    bool screenshotTaken_ = false;
    bool drawEveryFrame_ = false;
    DrawList list_;
    std::unique_ptr<OffscreenRenderer> offscreen_;
};

}  // namespace engine
