#pragma once

#include "core/tables/item_types.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
}

namespace lastwall {

class UnitModel;

// The hero standing in the shop: shows the weapon just equipped (or, after a slot is cleared,
// the next weapon with ammunition) and looks tired while no energy is stored. The battle's hero
// models are not part of the home scene yet, so the hero is one picture and the weapon it holds
// is the weapon's icon; `model` carries the pose for the view that animates it.
class CharacterManagerInShop : public engine::Component {
public:
    UnitModel* model = nullptr;
    // The weapon shown (its id, which is its gun type); -100 before the first pick.
    int currentWeapon = -100;
    engine::Handle<engine::Image> heroPicture;
    engine::Handle<engine::Image> weaponPicture;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void CheckEnergy();
    void OnClearSlot(int idSlot, int weaponId, TYPE_ITEM typeItem);
    void OnItemSetSlot(TYPE_ITEM typeIt, int idSlot, int itemID);
    void OnGetFirstEnergy(int energy, int slotid, int itemId);
    // Shows the hero with the weapon; nothing while the stored energy is 0, so the tired hero
    // keeps what it holds until energy returns.
    void PickPlayer(int idWeapon);

private:
    static int StoredEnergy();
    // The weapon of the first slot, from `afterSlot` on, that holds a weapon with ammunition.
    static int WeaponOfNextSlotWithBullets(int afterSlot);
    void ShowPose();
};

}  // namespace lastwall
