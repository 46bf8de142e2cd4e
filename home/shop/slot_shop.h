#pragma once

#include "core/profile/player_items.h"
#include "core/tables/item_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace lastwall {

// A weapon slot of the shop: locked with its price, empty, or showing its weapon and clips.
class SlotShop : public engine::Component {
public:
    // A weapon was replaced in a slot: (slot, weapon, kind).
    static inline engine::Event<int, int, TYPE_ITEM> OnReturnItemFromSlot;
    // A weapon slot was cleared: (slot, weapon, kind).
    static inline engine::Event<int, int, TYPE_ITEM> OnClearSlot;
    // A weapon arrived in a slot: (weapon, kind).
    static inline engine::Event<int, TYPE_ITEM> OnGetItemToSlot;

    SlotItemData* currentSlotInfo = nullptr;
    TYPE_ITEM typeItem = TYPE_ITEM::WEAPON;
    int slotId = 0;
    engine::Handle<engine::Text> priceBuy;
    PlayerWeapon weaponInfo;
    engine::Handle<engine::GameObject> bgSlot, buyButton;
    engine::Handle<engine::Button> activeSlotButton;
    engine::Handle<engine::GameObject> weaponInSlot, countClips, emptyText, GoClipsUnlimit;
    engine::Handle<engine::Animator> slotAnim;
    engine::Handle<engine::Image> iconWeapon, iconCleanButton;
    engine::Handle<engine::Text> weaponClips;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void UpdateSlot(int itemId);
    void OnItemBuyClip(int itemId);
    void OnClearSlotDo(int sloId, int itemId, TYPE_ITEM typeIt);
    void CheckCleanButton();
    void OnItemSetSlot(TYPE_ITEM typeIt, int slotId, int itemID);
    void ResetSlot();
    void SetActiveMy(engine::GameObject* go, bool act);
    void OpenWinNeedCoins(int needCoins);
    void ButClearSlot();
    void ButExpandSlot();
};

// A booster or defender slot of the shop (its kind set by the scene).
class SlotShopItem : public engine::Component {
public:
    // An item left the slot, cleared or replaced: (slot, item, kind).
    static inline engine::Event<int, int, TYPE_ITEM> OnClearSlot;
    // An item arrived in the slot: (item, kind).
    static inline engine::Event<int, TYPE_ITEM> OnGetItemToSlotShopItem;

    SlotItemData* currentSlotInfo = nullptr;
    TYPE_ITEM typeItem = TYPE_ITEM::BOOSTER;
    int slotId = 0;
    engine::Handle<engine::Text> priceBuy;
    engine::Handle<engine::GameObject> emptyInfo, buyButton, itemInSlot, countAmmo;
    engine::Handle<engine::Animator> slotAnim;
    engine::Handle<engine::Image> iconItem;
    engine::Handle<engine::Text> itemAmmo;
    // The clear button; shown on unlocked slots only.
    engine::Handle<engine::GameObject> clearButton;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void UpdateSlot(int idItem);
    void OnItemBuyAmmo(TYPE_ITEM typeIt, int idItem);
    void OnItemSetSlot(TYPE_ITEM typeIt, int slotId, int itemID);
    void ResetSlot();
    void OpenWinNeedCoins(int needCoins);
    void OpenWinNeedGems(int needGems);
    void ButClearSlot();
    void ButExpandSlot();
    void ButExpandSlotGems();

private:
    // Unlocks the slot for its price in coins or gems.
    void Expand(bool gems);
};

}  // namespace lastwall
