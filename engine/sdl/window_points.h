#pragma once

#include <SDL.h>

#include <optional>

#include "engine/core/math.h"

namespace engine {

// Between the window's event positions and the game's screen (pixels, origin bottom left), for
// a renderer that draws the screen letterboxed through its logical size. The renderer has
// already brought finger and mouse events into its picture (finger positions as fractions of
// the picture, mouse positions as its pixels); wheel events keep the window's pixels.

// The screen point of a finger, mouse button, mouse motion or wheel event; none for others.
std::optional<Vec2> EventScreenPoint(SDL_Renderer* renderer, const SDL_Event& event);

// The fractions of the window's size at which a finger touching screen point `point` is
// reported, as SDL reports a real finger there.
Vec2 ScreenToWindowFinger(SDL_Renderer* renderer, Vec2 point);

// The window pixel of screen point `point`.
SDL_Point ScreenToWindowPixel(SDL_Renderer* renderer, Vec2 point);

}  // namespace engine
