#pragma once

#include <array>
#include <vector>

#include "rooms/objects/room_object.h"

namespace lastwall {

// A weapon in a room: the hero takes it and gains its value and its gun type.
class RoomWeapon : public RoomObject {
public:
    int value = 1;
    GunType weaponType = GunType::None;

    RoomWeapon() { thisCellType = C_OBJ_T::RoomWeapon; }

    // The four built-in weapon sets; a level names one and its weapons by index.
    static const std::array<std::vector<GunType>, 4>& currentListGunType();
    // The weapon `id` of set `naborId`; outside it, entry `id` of set 0, and when that is
    // missing too, set 0's last entry (each with an error line).
    static GunType GetGunTypeByID(int id, int naborId);

    void Start() override;
    void Update() override { HideWhenTaken(value, C_OBJ_T::RoomWeapon); }
};

}  // namespace lastwall
