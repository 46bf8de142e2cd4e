#pragma once

#include "engine/core/scene_manager.h"

namespace lastwall::content {

// The home scene "Menu": its menu canvas (menu, level map, settings, test panel, currency
// windows, loading panel, language chooser and the shop's empty panel), the energy module with its
// bar and buy window, the reward client with its window, the floating texts, the dialogue layer,
// the toast and the fade layer.
void BuildHomeScene(engine::Scene& scene);

}  // namespace lastwall::content
