#pragma once

#include <SDL.h>

#include <string>

namespace engine {

// Writes what the renderer has drawn so far (before it is presented) as a PNG file of its whole
// output, letterbox bars included. Logs an error line and returns false when it cannot.
bool SaveRendererPng(SDL_Renderer* renderer, const std::string& file);

}  // namespace engine
