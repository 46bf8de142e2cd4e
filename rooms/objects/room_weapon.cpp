/*
 * Finds a gun type from a set number and an index in built-in lists, and gives the weapon object
 * its icon and value label when it starts.
 */
#include "rooms/objects/room_weapon.h"

#include "engine/core/log.h"

namespace lastwall {

const std::array<std::vector<GunType>, 4>& RoomWeapon::currentListGunType() {
    using G = GunType;
    // Built on the first call and shared afterwards. The position in a list is the weapon id, so
    // reordering entries changes which weapon an id gives.
    static const std::array<std::vector<GunType>, 4> sets = {
        std::vector{G::BrassKnuckles, G::Bita, G::Pistol, G::Usi, G::Shotgun, G::M16, G::Sniper,
                    G::Machinegun},
        std::vector{G::Bita, G::Pistol, G::Usi, G::Shotgun, G::M16, G::Sniper, G::Machinegun},
        std::vector{G::Pistol, G::Usi, G::Shotgun, G::M16, G::Sniper, G::Machinegun},
        std::vector{G::Bita, G::Katana, G::Pistol, G::Usi, G::Shotgun, G::M16, G::Sniper,
                    G::Machinegun},
    };
    return sets;
}

// Id 1 of set 2 is Usi. Id 7 is past that set's six entries, so set 0 supplies its entry 7,
// Machinegun. Set 9 with id 2 gives Pistol from set 0.
GunType RoomWeapon::GetGunTypeByID(int id, int naborId) {
    const auto& sets = currentListGunType();
    const bool setExists = naborId >= 0 && naborId < static_cast<int>(sets.size());
    if (setExists && id >= 0 && id < static_cast<int>(sets[naborId].size()))
        return sets[naborId][id];
    if (!setExists)
        engine::Log::Error("GetGunTypeByID:: No Weapon Nabor by num=", naborId, " weaponId=", id);
    else
        engine::Log::Error("GetGunTypeByID:: No Weapon in Nabor=", naborId, " weaponId=", id);
    const auto& fallback = sets[0];
    if (id >= 0 && id < static_cast<int>(fallback.size())) return fallback[id];
    engine::Log::Error("GetGunTypeByID:: weaponId=", id,
                       " is not in set 0 either; its last weapon");
    return fallback.back();
}

void RoomWeapon::Start() {
    SetIcon(IconOf(static_cast<int>(weaponType), TYPE_ITEM::RoomWeapon));
    ShowLabel(value, C_OBJ_T::RoomWeapon, kNoItemId, isFirstObjectInCellOnStart);
}

}  // namespace lastwall
