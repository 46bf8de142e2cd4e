/*
 * Gives a trap the icon of its type and shows its damage when it starts.
 */
#include "rooms/objects/room_trap.h"

#include "engine/core/log.h"

namespace lastwall {

void RoomTrap::Start() {
    SetIcon(IconOf(trapTypeId, TYPE_ITEM::RoomTrap));
    engine::Log::Debug("ROOOM_TRAP");
    ShowLabel(damage, C_OBJ_T::RoomTrap, kNoItemId, isFirstObjectInCellOnStart);
}

}  // namespace lastwall
