#pragma once

#include "battle/ui/item_booster.h"
#include "core/profile/player_items.h"
#include "core/tables/booster_data.h"
#include "home/shop/shop_item_generic.h"

namespace lastwall {

// The shop card of one booster (or, as a popup, its details): bought, upgraded, loaded with
// charges up to its limit and equipped into a booster slot.
class ShopItemBooster : public ShopItemGeneric {
public:
    const BoosterData* itemInfo = nullptr;
    PlayerBooster* playerItemInfo = nullptr;
    CurrParamItemBooster CurrParamItem;

    void OnEnable() override;
    void OnDisable() override;

    void LoadItemInfo() override;
    void SetItemActive() override;
    void CheckAvalableItem();

    void ButBuyItem();
    void ButUnlockItem();
    void ButUpgrade();
    void ButBuyAmmo();
    void ButEquipItem();

    void CheckMoneyBuyItem(int price, engine::GameObject* go, bool itUnlock);
    void CheckEquip();
    void SetTextCurrentParamItem();
    void UpdateVisualParameters();
    void CheckPopup(bool isCommingSoon);
    void OnClearSlot(int idSlot, int idIt, TYPE_ITEM typeIt);

private:
    bool Owned() const { return playerItemInfo && playerItemInfo->itemId != -100; }
    void Recompute() { CurrParamItem = ItemBooster::UpdateCurrParam(*itemInfo, *playerItemInfo); }
};

}  // namespace lastwall
