#pragma once

#include "engine/core/game_object.h"

namespace lastwall::content {

// The sound manager as a scene holds it: every clip from the packaged Sounds/ folder, the six
// shop weapons' sound lists and the seven sound groups as named child objects.
const engine::Template& SoundManagerTemplate();

}  // namespace lastwall::content
