#pragma once

namespace lastwall::content {

// The room menu's canvas "RoomMenuManager": the HUD coin counter and pause button, the start
// banner and level title, the lessons of room levels 0 and 1, the pause menu, the victory and
// fail panels, the loading panel and the developer panel.
void AddRoomMenuCanvas();

}  // namespace lastwall::content
