#pragma once

#include <SDL.h>

#include "engine/input/key_code.h"

namespace engine {

// The game's key for an SDL key (None for keys the game does not read). The Android back
// key arrives as Escape.
KeyCode KeyFromSdl(SDL_Keycode key, SDL_Scancode scancode);

}  // namespace engine
