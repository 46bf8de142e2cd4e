#pragma once

#include "engine/core/game_object.h"

namespace lastwall::content {

// The icon registry as a scene holds it: one holder object per list, each filled in id order
// from the packaged pictures Icons/<folder>/<stem><id>.png.
const engine::Template& IconsItemsManagerTemplate();

}  // namespace lastwall::content
