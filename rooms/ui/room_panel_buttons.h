#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace lastwall {

class RoomMenuManager;

// Binds the button of `object` (when there is one) to `operation` of the room menu alive at the
// press.
void BindToRoomMenu(engine::GameObject* object, void (RoomMenuManager::*operation)());

}  // namespace lastwall
