/*
 * Runs a booster's shop card: binds a catalogue entry to the player's record, shows the matching
 * state and handles the buttons. LoadItemInfo does the binding, then CheckAvalableItem picks
 * coming soon, owned, buyable or level-locked. CurrParamItem holds values worked out from entry
 * and record, so it has to be recomputed after the record changes and before the labels are drawn.
 * Payment, slots and shared widgets are handled by the base class, which calls back into
 * SetItemActive during a purchase.
 */
#include "home/shop/shop_item_booster.h"

#include "core/feedback/counter.h"
#include "core/locale/localization_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/shop/shop_texts.h"
#include "home/shop/slot_shop.h"
#include "platform/text/number_text.h"

namespace lastwall {

// FollowItemSlots also reloads a card that has already started, so values changed while it was
// hidden show up on return.
void ShopItemBooster::OnEnable() {
    FollowItemSlots([this](int slot, int item, TYPE_ITEM kind) { OnClearSlot(slot, item, kind); });
}

void ShopItemBooster::OnDisable() {
    StopFollowingItemSlots();
}

void ShopItemBooster::LoadItemInfo() {
    typeItem = TYPE_ITEM::BOOSTER;
    // idItem is an index into the catalogue; one outside it is logged and the load ends before
    // anything new is bound.
    if (idItem < 0 || static_cast<size_t>(idItem) >= PlayerProfile::boostersList.size()) {
        engine::Log::Error("ShopItemBooster:: booster ", idItem, " is not in the catalogue");
        return;
    }
    // The pointer aims into the catalogue itself, which must keep its storage for as long as the
    // card uses it.
    itemInfo = &PlayerProfile::boostersList[static_cast<size_t>(idItem)];
    countUpgrade = itemInfo->countLevelsUpgrade;
    playerItemInfo = PlayerProfile::InfoItem<PlayerBooster>(idItem, typeItem);
    if (!playerItemInfo) return;
    // Recompute dereferences both the entry and the record, so it has to wait for the null check.
    Recompute();
    // An entry with a level count fault is treated as coming soon too, which makes BuyItem refuse
    // it before any coins are taken.
    comingSoon_ = itemInfo->comSoon || LevelCountFault("ShopItemBooster:: booster", idItem,
                                                       itemInfo->nameBooster, countUpgrade);
    // ButInfoShow writes the name into a popup before showing it.
    if (!isInfoItemPopup) SetNameItem(itemInfo->nameBooster);
    CheckAvalableItem();
    AddButtonsListener(itemInfo->nameBooster, itemInfo->description);
    if (itemInfo->hiddenBooster) gameObject()->SetActive(false);
}

// The shared reset greys the card and hides its markers first, so the branches below need to turn
// on just what their state shows.
void ShopItemBooster::CheckAvalableItem() {
    if (!itemInfo || !playerItemInfo) return;
    Show(clipSize_info.get(), false);
    Generic_CheckAvalableItem();
    // Tested before ownership, so an owned booster marked as coming soon shows as coming soon.
    if (comingSoon_) {
        ShowComingSoon();
        CheckPopup(true);
        return;
    }
    if (Owned()) {
        // Sets isMaxUp and builds the dots, both of which UpdateVisualParameters uses further
        // down.
        BeginOwned();
        Show(ammoCountObj.get(), true);
        CheckEquip();
        SetLabelEnabled(currentRangeDamage.get(), true);
        Show(damage_info.get(), true);
        SetLabelEnabled(upgradeRangeDamageStep.get(), true);
        SetLabelEnabled(upgradeRangeClipSize.get(), true);
        UpdateAmmoPrice(CurrParamItem.priceAmmo);
        ShowCount(ammoCount.get(), playerItemInfo->ammoCount);
        ShowOwnedButtons();
        Show(buttonAmmo.get(), true);
        SetButtonEquip(true);
        UpdateVisualParameters();
        CheckPopup(false);
        return;
    }
    // An unlock level of -100 compares like any other, so such a booster is buyable at once.
    const bool buyable = PlayerProfile::LevelPass() >= itemInfo->unlockAtLevel - 1;
    // The test allows one level of lead: with unlockAtLevel 5 the booster can be bought from
    // LevelPass 4.
    if (buyable) {
        playerItemInfo->isNew = true;
        SetTextCurrentParamItem();
        // ButBuyItem charges this same value, so the shown price and the paid one must be changed
        // together.
        ShowBuyable(CurrParamItem.priceUpgradeNext, false);
    } else {
        ShowLevelLocked(itemInfo->unlockAtLevel, itemInfo->priceUnlock);
    }
    CloseNotOwned(buyable);
    CheckPopup(false);
}

void ShopItemBooster::CheckEquip() {
    CheckEquipProceed(playerItemInfo->slotId);
}

// A booster without damage loses the damage row altogether instead of showing 0.
void ShopItemBooster::SetTextCurrentParamItem() {
    if (CurrParamItem.damage <= 0) {
        Show(damage_info.get(), false);
    } else {
        Show(damage_info.get(), true);
        SetText(currentRangeDamage.get(), std::to_string(CurrParamItem.damage));
    }
    // Duration and level text are filled in for the popup window alone.
    if (!isPopupWindow) return;
    SetText(currentRangeDamageDescription.get(), LocalizationManager::GetTranslate("_damage", -1));
    if (CurrParamItem.duration > 0) {
        Show(accurance_info.get(), true);
        SetText(currentRangeAccurance.get(),
                platform::FloatToText(CurrParamItem.duration) + " " +
                    LocalizationManager::GetTranslate("_ttlSeconds", -1));
        SetText(currentRangeAccuranceDescription.get(),
                LocalizationManager::GetTranslate("_ttlDuration", -1));
    } else {
        Show(accurance_info.get(), false);
    }
    // Levels are stored from 0 and shown from 1.
    SetText(levelWeaponCountText.get(), LevelText(ItmCurrentUpgrade() + 1));
}

// Draws from isMaxUp and CurrParamItem without refreshing them, so callers bring both up to date
// first.
void ShopItemBooster::UpdateVisualParameters() {
    SetTextCurrentParamItem();
    if (isMaxUp) {
        SetLabelEnabled(upgradeRangeDamageStep.get(), false);
        SetText(priceUp.get(), "MAX");
        ManagerButtonIconCurrency(buttonUpgrade.get(), false);
    } else {
        SetText(priceUp.get(), Counter::NumFormatStr(CurrParamItem.priceUpgradeNext));
        // With damage 40 now and 55 at the next level the label reads "+15"; with no gain it is
        // switched off.
        const int gain = CurrParamItem.damageNext - CurrParamItem.damage;
        SetLabelEnabled(upgradeRangeDamageStep.get(), gain > 0);
        if (gain > 0) SetText(upgradeRangeDamageStep.get(), "+" + std::to_string(gain));
        SetLabelEnabled(upgradeRangeClipSize.get(), false);
    }
    // A full booster shows its load in place of the price, such as "5/5", and its charge button is
    // turned off.
    const bool canCharge = playerItemInfo->ammoCount < CurrParamItem.countMax;
    SetText(priceAmmo.get(), canCharge ? Counter::NumFormatStr(CurrParamItem.priceAmmo)
                                       : std::to_string(playerItemInfo->ammoCount) + "/" +
                                             std::to_string(CurrParamItem.countMax));
    if (buttonAmmo) buttonAmmo->SetEnabled(canCharge);
    ManagerButtonIconCurrency(buttonAmmo.get(), canCharge);
    Show(indicatorNew.get(), playerItemInfo->isNew);
    SetDots(ItmCurrentUpgrade() + 1);
}

void ShopItemBooster::CheckPopup(bool isCommingSoon) {
    if (!isPopupWindow) return;
    if (isCommingSoon) {
        for (engine::GameObject* row :
             {clipSize_info.get(), damage_info.get(), clipCount_info.get(), accurance_info.get()})
            Show(row, false);
        return;
    }
    Show(clipSize_info.get(), false);
    Show(clipCount_info.get(), false);
    SetLabelEnabled(currentRangeDamage.get(), true);
    SetLabelEnabled(currentRangeClipSize.get(), true);
    // The charge counter appears for an owned booster alone, but the values below are drawn for
    // one not yet bought as well.
    Show(ammoCountObj.get(), Owned());
    UpdateVisualParameters();
}

// Called by BuyItem once the coins are taken. The new record starts at level 0 with the default
// charges, and the values are then worked out again for it.
void ShopItemBooster::SetItemActive() {
    PlayerBooster record = *playerItemInfo;
    record.itemId = idItem;
    record.itemUpLevel = 0;
    record.ammoCount = CurrParamItem.defaultAmmo;
    PlayerProfile::InfoItem(idItem, record, typeItem);
    Recompute();
}

// itUnlock selects the analytics event and nothing else; the caller supplies the price that goes
// with it.
void ShopItemBooster::CheckMoneyBuyItem(int price, engine::GameObject* go, bool itUnlock) {
    BuyItem(playerItemInfo, price, go,
            itUnlock ? A_C_E::qn8_Booster3_Unlock : A_C_E::qn8_Booster1_Buy);
}

void ShopItemBooster::ButBuyItem() {
    CheckMoneyBuyItem(CurrParamItem.priceUpgradeNext, ObjectOf(buttonBuy.get()), false);
}

void ShopItemBooster::ButUnlockItem() {
    if (!itemInfo) return;
    CheckMoneyBuyItem(itemInfo->priceUnlock, ObjectOf(buttonUnlock.get()), true);
}

void ShopItemBooster::ButEquipItem() {
    EquipAsNotNew(playerItemInfo);
}

// The slot number is not needed, as item id and type tell whether this card is meant.
void ShopItemBooster::OnClearSlot(int, int idIt, TYPE_ITEM typeIt) {
    if (TakeBackFromSlot(playerItemInfo, idIt, typeIt)) SetCheckboxEquip(false);
}

void ShopItemBooster::ButBuyAmmo() {
    // A refusal returns before anything is stored or animated, so the record stays as it was.
    if (!PayForCharge(playerItemInfo, CurrParamItem.countMax, CurrParamItem.priceAmmo)) return;
    AnimateIcon();
    AnimateAmmo();
    StoreOneMoreCharge(playerItemInfo);
    Recompute();
    UpdateVisualParameters();
    SetEventOnItemBuyAmmo();
    SetEventAnalyticsBuy(A_C_E::qn8_Booster4_BuyAmmo);
    PlayUpgradeSound();
}

void ShopItemBooster::ButUpgrade() {
    // Read before the level goes up, because Recompute replaces it with the price of the following
    // upgrade.
    const int price = CurrParamItem.priceUpgradeNext;
    if (!Owned() || !PayForUpgrade(price, price)) return;
    AnimateIcon();
    AnimateUpgradeDots();
    ItmCurrentUpgrade(ItmCurrentUpgrade() + 1);
    // Has to precede the redraw so that the last upgrade shows "MAX": with 5 levels, going from
    // stored level 3 to 4 gives 4 + 1 >= 5.
    UpdateMaxUp();
    Recompute();
    UpdateVisualParameters();
    // Sent after the level was raised, so the event carries the new level.
    SetEventAnalyticsBuy(A_C_E::qn8_Booster2_Upgrade);
}

}  // namespace lastwall
