#pragma once

#include "engine/core/event.h"

namespace lastwall {

// The battle HUD's item slots. A weapon slot chosen by the player raises OnSelectSlot with the
// weapon's item id and the slot id; the hero switch shows that weapon's model.
class SlotBattleGeneric {
public:
    static inline engine::Event<int, int> OnSelectSlot;
};

// The battle HUD's weapon slot: the selected slot pressed again raises OnReloWeap with its
// weapon's item id, and that weapon's hero model reloads.
class SlotBattleWeaponNew {
public:
    static inline engine::Event<int> OnReloWeap;
};

}  // namespace lastwall
