#pragma once

#include <memory>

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

// The older stand-alone weapon slot: it shows its weapon and count like the battle's weapon
// slots and marks itself chosen, but its own two events have no listener, so a tap neither
// switches nor reloads the hero's weapon. No scene carries it.
class SlotBattleWeapon : public engine::Component {
public:
    SlotItemData currentSlotInfo;
    TYPE_ITEM typeItem = TYPE_ITEM::WEAPON;
    GunType typeGun = GunType::Pistol;
    int slotId = 0;
    STATE_SLOT_BW stateSlot = STATE_SLOT_BW::NONE;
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
    static inline engine::Event<int> OnReloWeap;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void ButSelectSlot();
    void UpdateSlot();
    void ShowAmmoCount();
    void SetSlotDisable();
    void SetItemGrayColor(engine::Image* iconItm);
    void SetItemNormalColor(engine::Image* iconItm);
    void SetActiveMy(engine::GameObject* _go, bool _set);
    void CheckStateSlot() {}
    void OnReloadStart(int) {}

    void OnSpendAmmo(int itemId, TYPE_ITEM type);
    void OnEmptyAmmo(int itemId);
    void OnGetAmmo(int itemId);
    void OnSelectSlotDisable(int selectedSlot, TYPE_ITEM type);
};

}  // namespace lastwall
