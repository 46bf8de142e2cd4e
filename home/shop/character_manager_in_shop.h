#pragma once

#include "battle/hero/character_manager_by_slot.h"
#include "core/tables/item_types.h"
#include "engine/core/math.h"

namespace lastwall {

// The hero standing in the shop: the hero switch over the gun-type hero models, showing the
// model of the weapon just equipped (or, after a slot is cleared, of the next weapon with
// ammunition), and looking tired while no energy is stored. It follows the shop's slots, not the
// battle's.
class CharacterManagerInShop : public CharacterManagerBySlot {
public:
    // The tint of a tired hero.
    static constexpr engine::Color kTiredTint{0.55f, 0.55f, 0.7f, 1};

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void CheckEnergy();
    void OnClearSlot(int idSlot, int weaponId, TYPE_ITEM typeItem);
    void OnItemSetSlot(TYPE_ITEM typeIt, int idSlot, int itemID);
    void OnGetFirstEnergy(int energy, int slotid, int itemId);

private:
    void ShowTired(bool tired);
};

}  // namespace lastwall
