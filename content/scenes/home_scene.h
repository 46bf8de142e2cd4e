#pragma once

#include "engine/core/scene_manager.h"

namespace lastwall::content {

// The home scene "Menu": its menu canvas with the title, the floating texts, the dialogue layer,
// the toast and the fade layer.
void BuildHomeScene(engine::Scene& scene);

}  // namespace lastwall::content
