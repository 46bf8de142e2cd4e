/*
 * Connects a panel's button to a room menu method, looking the menu up at each press and not when
 * binding, so a panel may bind before the menu exists and keeps no pointer to it.
 */
#include "rooms/ui/room_panel_buttons.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "rooms/ui/room_menu_manager.h"

namespace lastwall {

void BindToRoomMenu(engine::GameObject* object, void (RoomMenuManager::*operation)()) {
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick.AddListener([operation, name = object->name()] {
        if (RoomMenuManager* menu = RoomMenuManager::Instance.get())
            (menu->*operation)();
        else
            engine::Log::Warning("RoomPanels:: no room menu for the button ", name);
    });
}

}  // namespace lastwall
