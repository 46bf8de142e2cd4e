#pragma once

#include <string_view>
#include <vector>

#include "core/profile/plr_prof_data.h"
#include "core/tables/item_types.h"

namespace lastwall {

// Typed access to the saved item and slot lists of a kind. WEAPON, BOOSTER and DEFENDER have
// lists; every other kind has none.

// Calls `use` with the kind's one of three lists; false for the other kinds.
template <class Weapons, class Boosters, class Defenders, class Use>
bool WithKindList(TYPE_ITEM typeIt, Weapons& weapons, Boosters& boosters, Defenders& defenders,
                  Use&& use) {
    switch (typeIt) {
        case TYPE_ITEM::WEAPON:
            use(weapons);
            return true;
        case TYPE_ITEM::BOOSTER:
            use(boosters);
            return true;
        case TYPE_ITEM::DEFENDER:
            use(defenders);
            return true;
        default:
            return false;
    }
}

// Calls `use` with the kind's item list; false when the kind has none.
template <class Use>
bool WithItemList(PlrProfData& data, TYPE_ITEM typeIt, Use&& use) {
    return WithKindList(typeIt, data.playerWeapons, data.playerBoosters, data.playerDefenders, use);
}

// Calls `use` with the kind's slot list; false when the kind has none.
template <class Use>
bool WithSlotList(PlrProfData& data, TYPE_ITEM typeIt, Use&& use) {
    return WithKindList(typeIt, data.weaponSlots, data.boosterSlots, data.defenderSlots, use);
}

// Logs that `index` lies outside a saved list of `size` entries.
void ReportBadIndex(std::string_view operation, int index, size_t size);
// Logs that the record type asked for is not the one the kind's list holds.
void ReportRecordKindMismatch(std::string_view operation, TYPE_ITEM typeIt);

// Entry `index` of a saved list, or none (with an error line) when it has no such entry.
template <class Record>
Record* CheckedEntry(std::vector<Record>& list, int index, std::string_view operation) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        ReportBadIndex(operation, index, list.size());
        return nullptr;
    }
    return &list[static_cast<size_t>(index)];
}

}  // namespace lastwall
