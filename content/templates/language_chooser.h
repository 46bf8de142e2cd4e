#pragma once

#include "engine/core/game_object.h"

namespace lastwall::content {

// The language panel: a localised title over a 4 x 4 grid of the sixteen languages with texts,
// each button named in its own language, choosing it through the localisation manager and
// showing a check mark while it is the chosen one. It fills the rectangle of the UI object it is
// placed under.
const engine::Template& LanguageChooserTemplate();

}  // namespace lastwall::content
