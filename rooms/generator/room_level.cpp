/*
 * Maps an object kind to its count field in a balance row, so the generator can loop over kinds
 * instead of naming each field. Locker and None have no count and give 0, as does a value outside
 * the enum.
 */
#include "rooms/generator/room_level.h"

namespace lastwall {

int RoomLevel::CountOf(ROOMS_OBJECT_TYPES kind) const {
    switch (kind) {
        case ROOMS_OBJECT_TYPES::Weapon:
            return Weapon;
        case ROOMS_OBJECT_TYPES::AddHealth:
            return AddHealth;
        case ROOMS_OBJECT_TYPES::MultiplyHealthParam:
            return MultiplyHealthParam;
        case ROOMS_OBJECT_TYPES::Key:
            return Key;
        case ROOMS_OBJECT_TYPES::Door:
            return Door;
        case ROOMS_OBJECT_TYPES::Chest:
            return Chest;
        case ROOMS_OBJECT_TYPES::Trap:
            return Trap;
        case ROOMS_OBJECT_TYPES::Enemy:
            return Enemy;
        case ROOMS_OBJECT_TYPES::Locker:
        case ROOMS_OBJECT_TYPES::None:
            return 0;
    }
    return 0;
}

}  // namespace lastwall
