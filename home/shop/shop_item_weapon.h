#pragma once

#include <string>
#include <vector>

#include "core/profile/player_items.h"
#include "core/tables/weapon_data.h"
#include "home/shop/shop_item_generic.h"

namespace lastwall {

// The shop card of one weapon (or, as a popup, its details): seven upgrade steps, clips as
// ammunition, the unlimited starting pistol and the price of the pistol's first upgrade.
class ShopItemWeapon : public ShopItemGeneric {
public:
    // A clip was bought: (weapon).
    static inline engine::Event<int> OnItemBuyClip;
    // Upgrade steps of a complete catalogue record.
    static constexpr int kStepCount = 7;

    const WeaponData* itemInfo = nullptr;
    PlayerWeapon* playerItemInfo = nullptr;
    std::vector<UpgradeStep> UpgradeSteps;
    engine::Handle<engine::Text> currentRangeClipsCount, upgradeRangeClipsCount,
        currentRangeClipsCountX;
    engine::Handle<engine::GameObject> GoClipsUnlimit;
    engine::Handle<engine::Text> ttlUnlimitAmmo;

    void OnEnable() override;
    void OnDisable() override;

    void LoadItemInfo() override;
    void SetItemActive() override;
    void CheckAvalableItem() override;

    int WpCurrentUpgrade() const { return ItmCurrentUpgrade(); }
    void WpCurrentUpgrade(int value);

    void ButBuyItem();
    void ButUnlockItem();
    void ButUpgrade();
    void BuyAmmo();
    void ButEquipItem();

    void CheckMoneyBuyItem(int price, engine::GameObject* go, bool itUnlock);
    void CheckEquip();
    void UpdateAmmoPrice();
    void UpdateVisualParameters();
    void SetTextCurrentParamItem();
    void CheckPopup(bool isCommingSoon);
    void SetColorForStyledText(engine::Text* label);
    void SetColorForText(engine::Text* label);
    // All whole hundreds of the coins held.
    static int GetFirstPistolUpgrade();
    void OnReturnItemFromSlot(int idSlot, int idIt, TYPE_ITEM typeIt);

private:
    bool Owned() const { return playerItemInfo && playerItemInfo->itemId != -100; }
    bool IsPistol() const;
    // The step of a level; a level outside the list (a stored level past the last) reads the
    // last step.
    const UpgradeStep& Step(int level) const;
    bool IsFirstPistolUpgrade(int cur) const;
    // Writes the pistol's first-upgrade price for `coins` held on its upgrade button.
    void ShowFirstPistolUpgradePrice(int coins);
    static int WholeHundreds(int coins);
    // Why the catalogue record cannot be sold, or empty.
    std::string CatalogueFault() const;
};

}  // namespace lastwall
