#pragma once

#include <memory>

#include "battle/ui/affect_zone_type.h"
#include "core/profile/player_items.h"
#include "core/tables/item_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Material;
class Sprite;
class Text;
}  // namespace engine

namespace lastwall {

// One item slot of the battle HUD, bound in the scene to a slot number and an item kind: it shows
// the equipped item's icon and ammunition count from the saved slot record, greys out and stops
// taking taps when the item has nothing left, and runs the cooldown overlay. Every slot hears
// every ammunition and selection event and keeps those of its own item. A weapon slot chosen by
// the player raises OnSelectSlot with the weapon's item id and the slot id; the hero switch shows
// that weapon's model.
class SlotBattleGeneric : public engine::Component {
public:
    float delayOnStart = 5;
    float coolDown = 5;
    float coolDownItem = 0;
    float coolDownCounter = 0;
    engine::Image* imageProgress = nullptr;
    AffectZoneType affectType = AffectZoneType::Lighting;
    bool allowWork = true;
    bool allowCounting = false;
    bool canUse = true;
    float holdCounter = 0;
    SlotItemData currentSlotInfo;
    TYPE_ITEM typeItem = TYPE_ITEM::WEAPON;
    int slotId = 0;
    engine::GameObject* emptyInfo = nullptr;
    engine::GameObject* itemInSlot = nullptr;
    engine::Button* itemInSlotBut = nullptr;
    engine::GameObject* countAmmo = nullptr;
    engine::GameObject* GoClipsUnlimit = nullptr;
    int ammoCountItem = 0;
    std::shared_ptr<engine::Material> grayscaleMaterial;
    engine::Image* iconItem = nullptr;
    engine::Image* bgSlot = nullptr;
    std::shared_ptr<engine::Sprite> bgSlot_Selected, bgSlot_NotSelected;
    engine::Text* countAmmoTXT = nullptr;

    static inline engine::Event<int, int> OnSelectSlot;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    STATE_SLOT_BW StateSlot() const { return stateSlot; }
    void StateSlot(STATE_SLOT_BW value);

    void UpdateSlot();
    virtual void ShowAmmoCount();
    virtual void OnReloadStart(int itemId);
    void SetSlotDisable();
    void SetItemGrayColor(engine::Image* iconItm);
    void SetItemNormalColor(engine::Image* iconItm);
    void SetActiveMy(engine::GameObject* _go, bool _set);
    void OnSelectSlotEvent();
    void CheckCoolDownCounter();
    void StartCountingDown();
    void CheckStateSlot() {}

    void OnSpendAmmo(int itemId, TYPE_ITEM type);
    void OnEmptyAmmo(int itemId);
    void OnGetAmmo(int itemId);
    void OnSelectSlotDisable(int selectedSlot, TYPE_ITEM type);
    void OnGetBonusItem(int itemId, TYPE_ITEM type);

protected:
    // The slot holds the starting weapon's unlimited ammunition.
    bool Unlimited() const;

private:
    STATE_SLOT_BW stateSlot = STATE_SLOT_BW::NONE;
};

// The battle HUD's weapon slot: a tap chooses its weapon; the selected slot tapped again raises
// OnReloWeap with its weapon's item id, that weapon's hero model reloads, and the overlay runs
// over the weapon's reload time. One or two clips left, short of full, show in red behind "<".
class SlotBattleWeaponNew : public SlotBattleGeneric {
public:
    GunType typeGun = GunType::Pistol;

    static inline engine::Event<int> OnReloWeap;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void ShowAmmoCount() override;
    void OnReloadStart(int itemId) override;

    void ButSelectSlot();
    float GetUpgradeInfoWeaponRechargeTime() const;
    void ShowReloadProgress(int itemId);
};

}  // namespace lastwall
