#pragma once

#include "battle/hero/character_manager_by_slot.h"

namespace lastwall {

// The room hero's switch of hero models: the battle's switch, picked by gun type by the room
// hero (the battle's first-frame slot choice is skipped in the room scene).
class CharacterManagerByRooms : public CharacterManagerBySlot {};

}  // namespace lastwall
