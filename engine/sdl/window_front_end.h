#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/front_end.h"
#include "engine/input/autoplay.h"
#include "engine/input/input_timeline.h"
#include "engine/render/draw_list.h"

namespace engine {

class Painter;

struct WindowOptions {
    std::string title = "lastwall";
    // The game's screen; the window starts at this size and keeps it letterboxed when resized.
    int width = 1280;
    int height = 720;
    // Written after the frame `screenshotFrame` (or the frame the run is asked to end in, when
    // that is 0 or less).
    std::string screenshotFile;
    int screenshotFrame = 0;
    // Scripted input (--input), fed after the window's own events of each frame.
    InputTimeline script;
    // A player that adds its presses to `script` each frame (--autoplay).
    std::shared_ptr<Autoplayer> autoplayer;
};

// The game in an SDL2 window: a resizable window that shows the game's 16:9 screen
// letterboxed, mouse, touch and keyboard input, sound on the default device.
class WindowFrontEnd : public FrontEnd {
public:
    // None (with an error line) when no window can be opened.
    static std::unique_ptr<WindowFrontEnd> Create(const WindowOptions& options);
    ~WindowFrontEnd() override;

    void PollInput(Runtime& runtime) override;
    void Draw(Runtime& runtime) override;
    bool QuitRequested() const override { return quit_; }
    bool OpenURL(const std::string& url) override;
    void MinimizeWindow() override;
    void SetClipboardText(const std::string& text) override;
    std::string GetClipboardText() const override;

private:
    WindowFrontEnd() = default;
    Vec2 TouchToScreen(float x, float y) const;
    int FingerId(SDL_FingerID finger, bool add);

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    DrawList list_;
    bool quit_ = false;
    bool screenshotTaken_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine
