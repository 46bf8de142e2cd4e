#pragma once

#include "engine/core/scene_manager.h"

namespace lastwall::content {

// The room scene "RoomGame": the room game manager, the room menu with its panels, the board
// builder with its templates, the help window and the floating texts.
void BuildRoomScene(engine::Scene& scene);

}  // namespace lastwall::content
