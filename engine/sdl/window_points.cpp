/*
 * Converts between SDL's event positions, with y going down, and the game's screen points, with y
 * going up. EventScreenPoint serves incoming events; the other two functions do the reverse for
 * scripted input, so a point sent out comes back as the same point, apart from rounding. All of
 * them take the screen's height for the flip from ScreenSize.
 */
#include "engine/sdl/window_points.h"

namespace engine {
namespace {

SDL_Point ScreenSize(SDL_Renderer* renderer) {
    SDL_Point size{0, 0};
    SDL_RenderGetLogicalSize(renderer, &size.x, &size.y);
    // SDL reports 0 by 0 when no logical size is set; the screen is then the whole output.
    if (size.x <= 0 || size.y <= 0) SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    return size;
}

Vec2 FromPicturePixel(float x, float y, SDL_Point screen) {
    // On a screen 720 high, 100 pixels below the top becomes y 620.
    return {x, static_cast<float>(screen.y) - y};
}

}  // namespace

std::optional<Vec2> EventScreenPoint(SDL_Renderer* renderer, const SDL_Event& event) {
    const SDL_Point screen = ScreenSize(renderer);
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A finger at fraction 0.25 of a 1280 wide picture is at x 320.
            return FromPicturePixel(event.tfinger.x * static_cast<float>(screen.x),
                                    event.tfinger.y * static_cast<float>(screen.y), screen);
        case SDL_MOUSEMOTION:
            return FromPicturePixel(static_cast<float>(event.motion.x),
                                    static_cast<float>(event.motion.y), screen);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return FromPicturePixel(static_cast<float>(event.button.x),
                                    static_cast<float>(event.button.y), screen);
        case SDL_MOUSEWHEEL: {
            float x = 0, y = 0;
            SDL_RenderWindowToLogical(renderer, event.wheel.mouseX, event.wheel.mouseY, &x, &y);
            return FromPicturePixel(x, y, screen);
        }
        default:
            return std::nullopt;
    }
}

Vec2 ScreenToWindowFinger(SDL_Renderer* renderer, Vec2 point) {
    const SDL_Point screen = ScreenSize(renderer);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(renderer, &outputW, &outputH);
    // Avoids a division by zero; the answer is then the middle.
    if (outputW <= 0 || outputH <= 0) return {0.5f, 0.5f};
    // The viewport and the scale are the letterbox in the output's pixels; a finger's fractions
    // are the same of the output as of the window, whatever the display's pixel density.
    const float x = (static_cast<float>(viewport.x) + point.x) * scaleX;
    // A 1280x720 screen in a 1280x960 output has scale 1 and a viewport y of 120, so point y 180
    // gives 120 + 720 - 180 = 660, and 660 / 960 = 0.6875.
    const float y =
        (static_cast<float>(viewport.y) + static_cast<float>(screen.y) - point.y) * scaleY;
    return {x / static_cast<float>(outputW), y / static_cast<float>(outputH)};
}

SDL_Point ScreenToWindowPixel(SDL_Renderer* renderer, Vec2 point) {
    const SDL_Point screen = ScreenSize(renderer);
    SDL_Point pixel{0, 0};
    SDL_RenderLogicalToWindow(renderer, point.x, static_cast<float>(screen.y) - point.y, &pixel.x,
                              &pixel.y);
    return pixel;
}

}  // namespace engine
