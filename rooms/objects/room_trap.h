#pragma once

#include "rooms/objects/room_object.h"

namespace lastwall {

// A trap: takes its damage off the hero's power, or ends the level when it is at least as strong.
class RoomTrap : public RoomObject {
public:
    int damage = 5;
    int trapTypeId = kNoItemId;

    RoomTrap() { thisCellType = C_OBJ_T::RoomTrap; }
    void Start() override;
    void Update() override { HideWhenTaken(damage, C_OBJ_T::RoomTrap); }
};

}  // namespace lastwall
