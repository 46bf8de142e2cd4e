#include "engine/sdl/window_front_end.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/sdl/frame.h"
#include "engine/sdl/key_map.h"
#include "engine/sdl/painter.h"
#include "engine/sdl/png_file.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"

namespace engine {

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Create(const WindowOptions& options) {
    // Touches stay touches: SDL would otherwise also send each one as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("Window: SDL video did not start: ", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<WindowFrontEnd> front(new WindowFrontEnd());
    front->options_ = options;
    front->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!front->window_) {
        Log::Error("Window: cannot open a window: ", SDL_GetError());
        return nullptr;
    }
    front->renderer_ = SDL_CreateRenderer(front->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!front->renderer_)
        front->renderer_ = SDL_CreateRenderer(front->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!front->renderer_) {
        Log::Error("Window: no renderer: ", SDL_GetError());
        return nullptr;
    }
    // The game always sees its own screen size; SDL scales it into the window with bars.
    SDL_RenderSetLogicalSize(front->renderer_, options.width, options.height);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(front->renderer_, &info) == 0)
        Log::Debug("Window: ", options.width, "x", options.height, " with the ", info.name,
                   " renderer");
    front->painter_ = std::make_unique<Painter>(front->renderer_, options.width, options.height);
    Screen::SetResolution(options.width, options.height);
    Screen::SetSafeArea(
        {0, 0, static_cast<float>(options.width), static_cast<float>(options.height)});
    SDL_StartTextInput();
    Mixer::Open(false);
    return front;
}

WindowFrontEnd::~WindowFrontEnd() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

Vec2 WindowFrontEnd::TouchToScreen(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    float scale =
        std::min(static_cast<float>(w) / options_.width, static_cast<float>(h) / options_.height);
    if (scale <= 0) return {};
    float offsetX = (w - options_.width * scale) * 0.5f,
          offsetY = (h - options_.height * scale) * 0.5f;
    float sx = (x * w - offsetX) / scale, sy = (y * h - offsetY) / scale;
    return {sx, static_cast<float>(options_.height) - sy};
}

int WindowFrontEnd::FingerId(SDL_FingerID finger, bool add) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!add) return -1;
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](auto& f) { return f.second == id; }))
        ++id;
    fingers_[finger] = id;
    return id;
}

void WindowFrontEnd::PollInput(Runtime& runtime) {
    InputFeed::BeginFrame(Time::unscaledDeltaTime());
    float screenHeight = static_cast<float>(options_.height);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat)
                    InputFeed::KeyDown(KeyFromSdl(e.key.keysym.sym, e.key.keysym.scancode));
                break;
            case SDL_KEYUP:
                InputFeed::KeyUp(KeyFromSdl(e.key.keysym.sym, e.key.keysym.scancode));
                break;
            case SDL_TEXTINPUT:
                InputFeed::Text(e.text.text);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                InputFeed::MouseMove({static_cast<float>(e.motion.x), screenHeight - e.motion.y});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                             : e.button.button == SDL_BUTTON_RIGHT  ? 1
                             : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                    : -1;
                InputFeed::MouseMove({static_cast<float>(e.button.x), screenHeight - e.button.y});
                InputFeed::MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_MOUSEWHEEL:
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                InputFeed::Scroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                break;
            case SDL_FINGERDOWN:
                InputFeed::TouchDown(FingerId(e.tfinger.fingerId, true),
                                     TouchToScreen(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                if (int id = FingerId(e.tfinger.fingerId, false); id >= 0)
                    InputFeed::TouchMove(id, TouchToScreen(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                if (int id = FingerId(e.tfinger.fingerId, false); id >= 0) {
                    InputFeed::TouchUp(id, TouchToScreen(e.tfinger.x, e.tfinger.y));
                    fingers_.erase(e.tfinger.fingerId);
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    runtime.SendApplicationFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    runtime.SendApplicationFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) runtime.SendApplicationPause(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) runtime.SendApplicationPause(false);
                break;
            default:
                break;
        }
    }
    if (options_.autoplayer) options_.autoplayer->Plan(Time::frameCount(), options_.script);
    options_.script.Feed(Time::frameCount());
    EventSystem::ProcessInput();
}

void WindowFrontEnd::Draw(Runtime& runtime) {
    UiSystem::Layout();
    BuildFrame(list_);
    painter_->Paint(list_);
    bool last = options_.screenshotFrame > 0 ? Time::frameCount() == options_.screenshotFrame
                                             : (quit_ || runtime.quitRequested());
    if (!options_.screenshotFile.empty() && !screenshotTaken_ && last) {
        SaveRendererPng(renderer_, options_.screenshotFile);
        screenshotTaken_ = true;
    }
    SDL_RenderPresent(renderer_);
    painter_->EndFrame();
}

bool WindowFrontEnd::OpenURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Error("Application:: cannot open ", url, ": ", SDL_GetError());
    return false;
}

void WindowFrontEnd::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Error("Application:: cannot set the clipboard: ", SDL_GetError());
}

std::string WindowFrontEnd::GetClipboardText() const {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void WindowFrontEnd::MinimizeWindow() {
    Log::Debug("Application:: minimise the window");
    SDL_MinimizeWindow(window_);
}

}  // namespace engine
