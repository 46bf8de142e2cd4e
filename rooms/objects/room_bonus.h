#pragma once

#include "rooms/objects/bonus_kind.h"
#include "rooms/objects/room_object.h"

namespace lastwall {

// A bonus: coins, gems, added power or a power multiplier.
class RoomBonus : public RoomObject {
public:
    int value = 5;
    R_B_T bonusType = R_B_T::AddHealth;
    int idType = 0;

    RoomBonus() { thisCellType = C_OBJ_T::RoomBonus; }
    void Start() override;
    void Update() override { HideWhenTaken(value, C_OBJ_T::RoomBonus); }
};

}  // namespace lastwall
