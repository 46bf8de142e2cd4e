// The game's 1280 x 720 screen letterboxed into windows of several shapes, on SDL's dummy video
// driver (windows in memory): where fingers, the mouse and the wheel land, and what a screenshot
// holds.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/sdl/png_file.h"
#include "engine/sdl/window_points.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

constexpr int kScreenW = 1280, kScreenH = 720;

// An SDL window of `w` x `h` showing the game's screen through the renderer's logical size, as
// the window front end shows it.
struct LetterboxedWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    float scale = 0;  // window pixels per screen pixel
    Vec2 offset;      // the picture's top left corner in the window

    LetterboxedWindow(int w, int h) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, w, h, SDL_WINDOW_RESIZABLE);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        EXPECT_NE(renderer, nullptr) << SDL_GetError();
        SDL_RenderSetLogicalSize(renderer, kScreenW, kScreenH);
        scale = std::min(static_cast<float>(w) / kScreenW, static_cast<float>(h) / kScreenH);
        offset = {(w - kScreenW * scale) / 2, (h - kScreenH * scale) / 2};
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    ~LetterboxedWindow() {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    int width() const {
        int w = 0;
        SDL_GetWindowSize(window, &w, nullptr);
        return w;
    }
    int height() const {
        int h = 0;
        SDL_GetWindowSize(window, nullptr, &h);
        return h;
    }
    // Where screen point `p` (origin bottom left) shows in the window (origin top left).
    Vec2 WindowPixelOf(Vec2 p) const {
        return {offset.x + p.x * scale, offset.y + (kScreenH - p.y) * scale};
    }
    // Pushes `event` through SDL's queue, as a device's event comes, and reads it back.
    SDL_Event RoundTrip(SDL_Event event) const {
        event.common.timestamp = 0;
        EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        // A poll that meets the sentinel SDL leaves behind each batch of events reads none.
        SDL_Event read{};
        for (int tries = 0; tries < 2; ++tries)
            if (SDL_PollEvent(&read)) return read;
        ADD_FAILURE() << "the event did not come back";
        return read;
    }
    SDL_Event Finger(Vec2 fraction) const {
        SDL_Event e{};
        e.type = SDL_FINGERDOWN;
        e.tfinger.windowID = SDL_GetWindowID(window);
        e.tfinger.x = fraction.x;
        e.tfinger.y = fraction.y;
        return RoundTrip(e);
    }
    SDL_Event MouseButton(int x, int y) const {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return RoundTrip(e);
    }
    SDL_Event Wheel(int x, int y) const {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = SDL_GetWindowID(window);
        e.wheel.y = 1;
        e.wheel.mouseX = x;
        e.wheel.mouseY = y;
        return RoundTrip(e);
    }
};

void ExpectNear(Vec2 got, Vec2 expected, float tolerance) {
    EXPECT_NEAR(got.x, expected.x, tolerance);
    EXPECT_NEAR(got.y, expected.y, tolerance);
}

}  // namespace

// A finger, the mouse and the wheel at one place of the picture land on the same screen point in
// every window shape, and a scripted finger is sent where a real one there would be reported.
TEST(WindowPoints, FingerMouseAndWheelLandWhereThePictureShowsThePoint) {
    const SDL_Point windows[] = {{800, 600}, {1280, 720}, {1600, 720}, {1920, 1080}};
    // The picture's corners, its centre and the battle's pause button.
    const Vec2 points[] = {{0, 0}, {1280, 720}, {0, 720}, {640, 360}, {1208, 648}};
    for (const SDL_Point size : windows) {
        LetterboxedWindow window(size.x, size.y);
        ASSERT_EQ(window.width(), size.x);
        ASSERT_EQ(window.height(), size.y);
        // A mouse position is a whole window pixel, and SDL cuts its screen pixel to a whole one.
        const float mouseTolerance = 0.5f / window.scale + 1.01f;
        for (const Vec2 p : points) {
            SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y) + " at " +
                         std::to_string(p.x) + "," + std::to_string(p.y));
            const Vec2 pixel = window.WindowPixelOf(p);
            const Vec2 fraction{pixel.x / size.x, pixel.y / size.y};

            std::optional<Vec2> finger = EventScreenPoint(window.renderer, window.Finger(fraction));
            ASSERT_TRUE(finger);
            ExpectNear(*finger, p, 0.05f);

            const int x = static_cast<int>(std::lround(pixel.x));
            const int y = static_cast<int>(std::lround(pixel.y));
            std::optional<Vec2> mouse = EventScreenPoint(window.renderer, window.MouseButton(x, y));
            ASSERT_TRUE(mouse);
            ExpectNear(*mouse, p, mouseTolerance);
            std::optional<Vec2> wheel = EventScreenPoint(window.renderer, window.Wheel(x, y));
            ASSERT_TRUE(wheel);
            ExpectNear(*wheel, p, mouseTolerance);

            ExpectNear(ScreenToWindowFinger(window.renderer, p), fraction, 0.01f / size.x);
            const SDL_Point sent = ScreenToWindowPixel(window.renderer, p);
            EXPECT_NEAR(sent.x, pixel.x, 1);
            EXPECT_NEAR(sent.y, pixel.y, 1);
        }
    }
}

// SDL keeps a finger on a letterbox bar at the picture's nearest edge.
TEST(WindowPoints, AFingerOnABarLandsOnThePicturesEdge) {
    struct Case {
        SDL_Point window;
        Vec2 fraction;
        Vec2 screen;
    };
    const Case cases[] = {
        {{800, 600}, {0.5f, 0.02f}, {640, 720}},    // the bar above the picture
        {{800, 600}, {0.25f, 0.99f}, {320, 0}},     // the bar below it
        {{1600, 720}, {0.02f, 0.5f}, {0, 360}},     // the bar on its left
        {{1600, 720}, {0.99f, 0.25f}, {1280, 540}}  // the bar on its right
    };
    for (const Case& c : cases) {
        LetterboxedWindow window(c.window.x, c.window.y);
        std::optional<Vec2> finger = EventScreenPoint(window.renderer, window.Finger(c.fraction));
        ASSERT_TRUE(finger);
        ExpectNear(*finger, c.screen, 0.05f);
    }
}

// The file of a screenshot holds the whole window as it shows: the bars and the picture between
// them, pixel for pixel.
TEST(WindowPoints, AScreenshotOfAResizedWindowIsTheWindowsOwnPicture) {
    LetterboxedWindow window(800, 600);
    SDL_SetRenderDrawColor(window.renderer, 0, 0, 0, 255);
    SDL_RenderClear(window.renderer);
    SDL_SetRenderDrawColor(window.renderer, 200, 40, 40, 255);
    SDL_RenderFillRect(window.renderer, nullptr);
    // A mark on the screen's top left corner, where the picture starts.
    SDL_SetRenderDrawColor(window.renderer, 40, 200, 40, 255);
    const SDL_Rect mark{0, 0, 64, 64};
    SDL_RenderFillRect(window.renderer, &mark);
    lastwall::testing::TempDir folder;
    const std::string file = (folder.path() / "shot.png").string();
    ASSERT_TRUE(SaveRendererPng(window.renderer, file));
    SDL_RenderPresent(window.renderer);

    SDL_Surface* shown =
        SDL_ConvertSurfaceFormat(SDL_GetWindowSurface(window.window), SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* saved = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(saved->w, 800);
    ASSERT_EQ(saved->h, 600);
    auto pixel = [](SDL_Surface* s, int x, int y) {
        return static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
    };
    int differing = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) differing += pixel(saved, x, y) != pixel(shown, x, y);
    EXPECT_EQ(differing, 0);
    // The bars are 75 rows above and below the 450-row picture; the mark sits at its corner.
    EXPECT_EQ(pixel(shown, 400, 10), pixel(shown, 400, 590));
    EXPECT_NE(pixel(shown, 400, 10), pixel(shown, 400, 300));
    EXPECT_NE(pixel(shown, 10, 80), pixel(shown, 100, 80));
    EXPECT_EQ(pixel(shown, 10, 80), pixel(saved, 10, 80));
    SDL_FreeSurface(saved);
    SDL_FreeSurface(shown);
}
