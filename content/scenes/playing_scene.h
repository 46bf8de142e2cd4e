#pragma once

#include "engine/core/scene_manager.h"

namespace lastwall::content {

// The defence scene "Playing": the battle manager, the menu canvas "CanvasMenuManager$$" with its
// title, and the dialogue layer.
void BuildPlayingScene(engine::Scene& scene);

}  // namespace lastwall::content
