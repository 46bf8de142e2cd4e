/*
 * Runs the game in an SDL window. Create sets up the window, the renderer and the painter; after
 * that PollInput brings a frame's events to InputFeed, and Draw paints, saves a screenshot if one
 * is due, and presents. The renderer's logical size ties both halves together: it letterboxes the
 * picture and also maps window positions back to the game's screen. Scripted touches and wheel
 * turns go through SDL's own queue, so they take the same path through HandleEvent as real ones.
 */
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
#include "engine/sdl/window_points.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"

namespace engine {

// Every early return drops the half-built object, whose destructor frees just the parts that were
// made.
std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Create(const WindowOptions& options) {
    // Touches stay touches: SDL would otherwise also send each one as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The other direction as well: a mouse press must not arrive a second time as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads this hint when a texture is created, so it has to be set before the painter makes
    // one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("Window: SDL video did not start: ", SDL_GetError());
        return nullptr;
    }
    // The constructor is private, out of reach of make_unique.
    std::unique_ptr<WindowFrontEnd> front(new WindowFrontEnd());
    front->options_ = options;
    // With the defaults, a windowWidth of 0 and a width of 1280 open a window 1280 wide.
    const int windowWidth = options.windowWidth > 0 ? options.windowWidth : options.width;
    const int windowHeight = options.windowHeight > 0 ? options.windowHeight : options.height;
    front->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!front->window_) {
        Log::Error("Window: cannot open a window: ", SDL_GetError());
        return nullptr;
    }
    // Without a usable accelerated driver the software renderer still gives a working window.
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
        Log::Debug("Window: ", windowWidth, "x", windowHeight, " showing the ", options.width, "x",
                   options.height, " screen with the ", info.name, " renderer");
    // The painter works in the game's screen size, not the window's, so resizing the window does
    // not concern it.
    front->painter_ = std::make_unique<Painter>(front->renderer_, options.width, options.height);
    Screen::SetResolution(options.width, options.height);
    Screen::SetSafeArea(
        {0, 0, static_cast<float>(options.width), static_cast<float>(options.height)});
    // SDL sends SDL_TEXTINPUT events only while text input is on.
    SDL_StartTextInput();
    Mixer::Open(false);
    return front;
}

// Goes from the inside out: the painter's textures belong to the renderer, and the renderer to the
// window. The pointers may be null when Create gave up early.
WindowFrontEnd::~WindowFrontEnd() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

namespace {

// The touch device of scripted fingers, apart from every real one.
constexpr SDL_TouchID kScriptTouch = -2;

// Sends the script's touches and wheel turns into SDL's queue as the window's events, so they
// come back through the renderer's mapping like a real finger's or wheel's.
class WindowRoute : public PointerRoute {
public:
    WindowRoute(SDL_Window* window, SDL_Renderer* renderer)
        : windowId_(SDL_GetWindowID(window)), renderer_(renderer) {}

    // A phase other than Began or Ended is sent as a motion.
    void Touch(int finger, TouchPhase phase, Vec2 position) override {
        SDL_Event e{};
        e.type = phase == TouchPhase::Began   ? SDL_FINGERDOWN
                 : phase == TouchPhase::Ended ? SDL_FINGERUP
                                              : SDL_FINGERMOTION;
        // The device is part of the key in FingerId, so the script's finger 0 and a real finger 0
        // stay two separate touches.
        e.tfinger.touchId = kScriptTouch;
        e.tfinger.fingerId = finger;
        e.tfinger.windowID = windowId_;
        // The renderer turns window fractions into picture fractions when the event is queued, so
        // the position has to be given in the window's terms here.
        const Vec2 at = ScreenToWindowFinger(renderer_, position);
        e.tfinger.x = at.x;
        e.tfinger.y = at.y;
        e.tfinger.pressure = phase == TouchPhase::Ended ? 0 : 1;
        Push(e);
    }
    void Wheel(Vec2 position, Vec2 notches) override {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = windowId_;
        // The whole-number fields cut fractions off: half a notch gives 0 here. HandleEvent reads
        // the precise fields, which keep the 0.5.
        e.wheel.x = static_cast<Sint32>(notches.x);
        e.wheel.y = static_cast<Sint32>(notches.y);
        e.wheel.preciseX = notches.x;
        e.wheel.preciseY = notches.y;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        const SDL_Point at = ScreenToWindowPixel(renderer_, position);
        e.wheel.mouseX = at.x;
        e.wheel.mouseY = at.y;
        Push(e);
    }

private:
    static void Push(SDL_Event& e) {
        // SDL returns 0 when an event filter drops the event, which is no error; only negative
        // results are logged.
        if (SDL_PushEvent(&e) < 0) Log::Error("Window: a scripted event is lost: ", SDL_GetError());
    }
    Uint32 windowId_;
    SDL_Renderer* renderer_;
};

}  // namespace

// Gives a finger the smallest number not in use: with 0 and 2 held down, the next one gets 1.
// Without `add` an unknown finger yields -1, so motions and releases whose press was not seen can
// be skipped.
int WindowFrontEnd::FingerId(SDL_TouchID device, SDL_FingerID finger, bool add) {
    const auto key = std::make_pair(device, finger);
    if (auto it = fingers_.find(key); it != fingers_.end()) return it->second;
    if (!add) return -1;
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](auto& f) { return f.second == id; }))
        ++id;
    fingers_[key] = id;
    return id;
}

// The order matters. The autoplayer plans before the script is fed, and the script is fed before
// the queue is emptied, so a press planned for this frame can arrive in this frame. The event
// system runs last, when all of the frame's input is in.
void WindowFrontEnd::PollInput(Runtime& runtime) {
    InputFeed::BeginFrame(Time::unscaledDeltaTime());
    if (options_.autoplayer) options_.autoplayer->Plan(Time::frameCount(), options_.script);
    WindowRoute route(window_, renderer_);
    options_.script.Feed(Time::frameCount(), route);
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(runtime, e);
    EventSystem::ProcessInput();
}

void WindowFrontEnd::HandleEvent(Runtime& runtime, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            // Only sets a flag, so the frame still reaches Draw, which treats it as the last one
            // and can save the screenshot.
            quit_ = true;
            break;
        case SDL_KEYDOWN:
            // A held key counts as one press; SDL's repeats are dropped.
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
            // Mouse events that SDL makes from touches are skipped, as the finger events already
            // carry them.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // The result is dereferenced unchecked, which holds because EventScreenPoint has a
            // case for each event type used here. A new pointer event needs a case there too.
            InputFeed::MouseMove(*EventScreenPoint(renderer_, e));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                         : e.button.button == SDL_BUTTON_RIGHT  ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
            // The position goes in first, so the button changes at the event's own place and not
            // at that of the last motion.
            InputFeed::MouseMove(*EventScreenPoint(renderer_, e));
            InputFeed::MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            InputFeed::MouseMove(*EventScreenPoint(renderer_, e));
            InputFeed::Scroll({e.wheel.preciseX, e.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
            // Only a press may add a finger to the map.
            InputFeed::TouchDown(FingerId(e.tfinger.touchId, e.tfinger.fingerId, true),
                                 *EventScreenPoint(renderer_, e));
            break;
        case SDL_FINGERMOTION:
            if (int id = FingerId(e.tfinger.touchId, e.tfinger.fingerId, false); id >= 0)
                InputFeed::TouchMove(id, *EventScreenPoint(renderer_, e));
            break;
        case SDL_FINGERUP:
            if (int id = FingerId(e.tfinger.touchId, e.tfinger.fingerId, false); id >= 0) {
                InputFeed::TouchUp(id, *EventScreenPoint(renderer_, e));
                // Erased after TouchUp has used the id, which then is free again: separate taps
                // one after another are all finger 0.
                fingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
            }
            break;
        case SDL_WINDOWEVENT:
            // Focus and pause are reported separately: a window that merely loses focus is not
            // paused.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) runtime.SendApplicationFocus(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) runtime.SendApplicationFocus(true);
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) runtime.SendApplicationPause(true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) runtime.SendApplicationPause(false);
            break;
        default:
            break;
    }
}

// Saves the screenshot between painting and presenting, because the back buffer's content is not
// dependable after SDL_RenderPresent. The painter's EndFrame comes last, once this frame's
// textures have been marked as used.
void WindowFrontEnd::Draw(Runtime& runtime) {
    UiSystem::Layout();
    BuildFrame(list_);
    painter_->Paint(list_);
    // The last frame the run shows: frame N of `--frames N`, or an earlier end of the run.
    bool last = (options_.screenshotFrame > 0 && Time::frameCount() == options_.screenshotFrame) ||
                quit_ || runtime.quitRequested();
    // With screenshotFrame 100 and a quit at frame 40, the picture is of frame 40.
    if (!options_.screenshotFile.empty() && !screenshotTaken_ && last) {
        SaveRendererPng(renderer_, options_.screenshotFile);
        // Set even if saving failed, so there is a single attempt per run.
        screenshotTaken_ = true;
    }
    SDL_RenderPresent(renderer_);
    painter_->EndFrame();
}

bool WindowFrontEnd::OpenURL(const std::string& url) {
    // Success means that the system took the request, not that a page has opened.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Error("Application:: cannot open ", url, ": ", SDL_GetError());
    return false;
}

void WindowFrontEnd::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Error("Application:: cannot set the clipboard: ", SDL_GetError());
}

std::string WindowFrontEnd::GetClipboardText() const {
    // SDL hands over a buffer that the caller must release with SDL_free, so the text is copied
    // first. A null result becomes an empty string.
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
