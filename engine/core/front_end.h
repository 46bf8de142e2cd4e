#pragma once

namespace engine {

class Runtime;

// What draws frames and feeds input: the SDL2 window, or the headless stand-in.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    virtual void PollInput(Runtime& runtime) = 0;
    virtual void Draw(Runtime& runtime) = 0;
    virtual bool QuitRequested() const = 0;
};

}  // namespace engine
