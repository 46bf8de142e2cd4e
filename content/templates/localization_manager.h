#pragma once

#include "engine/core/game_object.h"

namespace lastwall::content {

// The localisation manager's object; the table it loads comes from the locale store.
const engine::Template& LocalizationManagerTemplate();

}  // namespace lastwall::content
