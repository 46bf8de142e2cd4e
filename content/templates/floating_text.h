#pragma once

#include "engine/core/game_object.h"

namespace lastwall::content {

// One floating text: a yellow label that rises and fades over a second, then hides itself.
const engine::Template& FloatingTextTemplate();

// The scene's floating-text manager with its pool of texts.
void AddFloatingTextManager();

}  // namespace lastwall::content
