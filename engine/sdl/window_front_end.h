#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/front_end.h"
#include "engine/input/autoplay.h"
#include "engine/input/input_timeline.h"
#include "engine/render/draw_list.h"

namespace engine {

class Painter;

struct WindowOptions {
    std::string title = "lastwall";
    // The game's screen, drawn letterboxed into the window whatever the window's size.
    int width = 1280;
    int height = 720;
    // The window's size at the start; 0: the screen's.
    int windowWidth = 0;
    int windowHeight = 0;
    // Written after the frame `screenshotFrame`, or after the frame the run is asked to end in
    // when that comes first (or `screenshotFrame` is 0 or less).
    std::string screenshotFile;
    int screenshotFrame = 0;
    // Scripted input (--input). Its touches and wheel turns come as the window's own finger and
    // wheel events, at the place of the window where they fall on the screen.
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
    int FingerId(SDL_TouchID device, SDL_FingerID finger, bool add);
    void HandleEvent(Runtime& runtime, const SDL_Event& e);

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    DrawList list_;
    bool quit_ = false;
    bool screenshotTaken_ = false;
    // The game's finger id of each finger of each touch device.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
};

}  // namespace engine
