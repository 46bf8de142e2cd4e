#pragma once

#include <string>

#include "engine/core/log.h"

namespace engine {

class Runtime;

// What draws frames and feeds input: the SDL2 window, or the headless stand-in.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    virtual void PollInput(Runtime& runtime) = 0;
    virtual void Draw(Runtime& runtime) = 0;
    virtual bool QuitRequested() const = 0;
    // The operating system's side of Application::OpenURL and Application::MinimizeWindow;
    // without a window each is a log line.
    virtual bool OpenURL(const std::string& url) {
        Log::Debug("Application:: open ", url);
        return true;
    }
    virtual void MinimizeWindow() { Log::Debug("Application:: minimise the window"); }
    // The system clipboard; without a window it is kept in memory.
    virtual void SetClipboardText(const std::string& text) { clipboard_ = text; }
    virtual std::string GetClipboardText() const { return clipboard_; }

private:
    std::string clipboard_;
};

}  // namespace engine
