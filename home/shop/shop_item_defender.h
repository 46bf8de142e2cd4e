#pragma once

#include "core/profile/player_items.h"
#include "core/tables/defender_data.h"
#include "home/shop/shop_item_generic.h"

namespace lastwall {

// A defender's current values, worked out by its card from the catalogue curves.
struct CurrParamItemDefender {
    int priceAmmo = 0;  // one hire, and the first purchase
    int damage = 0;
    int damageNext = 0;
    int priceUpgrade = 0;
    int priceUpgradeNext = 0;
    int countMax = 0;  // most hires the defender can hold
    int countMaxNext = 0;
    int countLevelsUpgrade = 0;
    float damageRate = 0;
    float damagePerTime = 0;
    float damagePerTimeNext = 0;
    float duration = 0;
    float durationNext = 0;
    int defaultAmmo = 0;  // never filled
    int health = 0;
    int defence = 0;
};

// The shop card of one defender or barricade (or, as a popup, its details): bought or
// unlocked, upgraded, hired (contract days, hires or mounts) and placed in a defender slot.
class ShopItemDefender : public ShopItemGeneric {
public:
    const DefenderData* itemInfo = nullptr;
    PlayerDefender* playerItemInfo = nullptr;
    CurrParamItemDefender CurrParamItem;

    // The curves at a level and purchase count; every conversion saturates.
    static CurrParamItemDefender ComputeParams(const DefenderData& info, int level, int countBuyed);

    void OnEnable() override;
    void OnDisable() override;

    void LoadItemInfo() override;
    void SetItemActive();
    void CheckAvalableItem();
    void UpdateCurrParam();

    void ButBuyItem();
    void ButUnlockItem();
    void ButUpgrade();
    void ButBuyAmmo();
    void ButEquipItem();

    void CheckMoneyBuyItem(int price, engine::GameObject* go, bool itUnlock);
    bool CheckEmptySlots();
    void CheckNewAvalable();
    void SetTextCurrentParamItem();
    void UpdateVisualParameters();
    void OnClearSlot(int idSlot, int idIt, TYPE_ITEM typeIt);

    // The hire button's done-state label (under the button).
    engine::Handle<engine::Text> textActionBuy;

private:
    bool Owned() const { return playerItemInfo && playerItemInfo->itemId != -100; }
    // A hired soldier (not a barricade): equipped by a tap on its card.
    bool Soldier() const;
    // The hire button shows its done state.
    void ShowHireDone();
};

}  // namespace lastwall
