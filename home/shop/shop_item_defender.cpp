/*
 * Runs the shop card of a defender or barricade, from loading its entry to hiring and upgrading.
 * ComputeParams turns the catalogue curves, the level and the purchase count into CurrParamItem,
 * which the labels and the payments both read. LoadItemInfo binds entry and record, and
 * CheckAvalableItem then shows coming soon, owned, buyable or locked. The buttons pay through the
 * base class first, then change the record, recompute the values and redraw, in that order. The
 * two kinds of item differ in when hiring stops and in whether a tap on the card equips them.
 */
#include "home/shop/shop_item_defender.h"

#include <cmath>

#include "core/feedback/counter.h"
#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/shop/shop_texts.h"
#include "home/shop/slot_shop.h"
#include "platform/text/number_text.h"

namespace lastwall {

namespace {
// Marks a missing value in several fields: no slot in slotId, and no level that unlocks the item
// in unlockAtLevel.
constexpr int kNone = -100;

float Pow(int base, float exponent) {
    return std::pow(static_cast<float>(base), exponent);
}

int Whole(float value) {
    return platform::SaturatingToInt(value);
}

// The nearest whole number (halves to the even one), times 100.
int Price(float value) {
    // Rounding comes before the scaling, so prices are whole hundreds: 12.5 gives 1200 and 12.6
    // gives 1300.
    return platform::SaturatingToInt(platform::RoundHalfEven(value) * 100.0);
}
}  // namespace

// The level counts from 0, while most curves raise level + 1 to a power and add a start value. The
// "next" fields use level + 2 to preview the following upgrade.
CurrParamItemDefender ShopItemDefender::ComputeParams(const DefenderData& d, int level,
                                                      int countBuyed) {
    CurrParamItemDefender p;
    const int l1 = level + 1, l2 = level + 2;
    // Hiring gets dearer with purchases, not with level: start 500 and exponent 2 give 501 at
    // first and 516 after three purchases.
    p.priceAmmo = Whole(d.priceCurveStartVal + Pow(countBuyed + 1, d.priceCurveParam));
    p.damage = Whole(Pow(l1, d.damageUpParam) + d.damageCurveStartVal);
    p.damageNext = Whole(Pow(l2, d.damageUpParam) + d.damageCurveStartVal);
    // With start 250 and exponent 2, level 1 gives 4 * 250 / 100 = 10, so 1000. The next price is
    // 9 * 250 / 100 = 22.5, which rounds to the even 22, so 2200.
    p.priceUpgrade = Price(Pow(l1, d.priceUpgradeCurveParam) * d.priceUpgradeStartVal / 100.0f);
    p.priceUpgradeNext = Price(Pow(l2, d.priceUpgradeCurveParam) * d.priceUpgradeStartVal / 100.0f);
    // The limit does not grow with level, so the current and next values are equal.
    p.countMax = d.countMaxCurveStartVal;
    p.countMaxNext = d.countMaxCurveStartVal;
    p.countLevelsUpgrade = d.countLevelsUpgrade;
    p.damageRate = Pow(l1, d.damageRateCurveParam) + d.damageRateCurveStartVal;
    p.damagePerTime = Pow(l1, d.damagePerTimeCurveParam) + d.damagePerTimeCurveStartVal;
    p.damagePerTimeNext = Pow(l2, d.damagePerTimeCurveParam) + d.damagePerTimeCurveStartVal;
    p.duration = Pow(l1, d.durationCurveParam) + d.durationCurveStartVal;
    p.durationNext = Pow(l2, d.durationCurveParam) + d.durationCurveStartVal;
    // Health and defence use the level itself, not level + 1. With a positive exponent the power
    // is 0 at level 0, which leaves just the start value.
    p.health = Whole(Pow(level, d.HpCurveParam) + static_cast<float>(d.HpCurveStartVal));
    p.defence = Whole(Pow(level, d.DefCurveParam) + static_cast<float>(d.DefCurveStartParam));
    return p;
}

void ShopItemDefender::OnEnable() {
    FollowItemSlots([this](int slot, int item, TYPE_ITEM kind) { OnClearSlot(slot, item, kind); });
}

void ShopItemDefender::OnDisable() {
    StopFollowingItemSlots();
}

// Needs entry and record to be set; its callers reach it after a check of their own.
void ShopItemDefender::UpdateCurrParam() {
    CurrParamItem =
        ComputeParams(*itemInfo, playerItemInfo->itemUpLevel, playerItemInfo->countBuyed);
}

void ShopItemDefender::LoadItemInfo() {
    typeItem = TYPE_ITEM::DEFENDER;
    // The id indexes the defender catalogue directly, so both ends of the range are tested.
    if (idItem < 0 || static_cast<size_t>(idItem) >= PlayerProfile::defendersList.size()) {
        engine::Log::Error("ShopItemDefender:: defender ", idItem, " is not in the catalogue");
        return;
    }
    itemInfo = &PlayerProfile::defendersList[static_cast<size_t>(idItem)];
    countUpgrade = itemInfo->countLevelsUpgrade;
    playerItemInfo = PlayerProfile::InfoItem<PlayerDefender>(idItem, typeItem);
    if (!playerItemInfo) return;
    // Comes before CheckAvalableItem, whose prices and labels are read from these values.
    UpdateCurrParam();
    // A level count fault has the same effect as the coming soon mark: the card cannot be bought.
    comingSoon_ = itemInfo->comSoon || LevelCountFault("ShopItemDefender:: defender", idItem,
                                                       itemInfo->nameDefender, countUpgrade);
    if (!isInfoItemPopup) SetNameItem(itemInfo->nameDefender);
    engine::Log::Debug("Level Pass: ", PlayerProfile::LevelPass());
    CheckAvalableItem();
    AddButtonsListener(itemInfo->nameDefender, itemInfo->description);
}

// The missing unlock level needs its own test, since -100 - 1 would pass the level comparison for
// ordinary progress and flag an item that levels never unlock.
void ShopItemDefender::CheckNewAvalable() {
    if (!Owned() && itemInfo->unlockAtLevel != kNone &&
        PlayerProfile::LevelPass() >= itemInfo->unlockAtLevel - 1)
        playerItemInfo->isNew = true;
}

void ShopItemDefender::CheckAvalableItem() {
    if (!itemInfo || !playerItemInfo) return;
    Generic_CheckAvalableItem();
    CheckNewAvalable();
    if (comingSoon_) {
        ShowComingSoon();
        SetText(priceUnlock.get(), Counter::NumFormatStr(itemInfo->priceUnlock));
        return;
    }
    if (Owned()) {
        // Cleared in the record as well as on screen, because UpdateVisualParameters sets the
        // indicator from the record again below.
        playerItemInfo->isNew = false;
        Show(indicatorNew.get(), false);
        // Works out isMaxUp, which decides between a price and "MAX" in UpdateVisualParameters.
        BeginOwned();
        Show(clipSize_info.get(), true);
        Show(damage_info.get(), true);
        for (engine::Text* label : {currentRangeDamage.get(), currentRangeClipSize.get(),
                                    upgradeRangeDamageStep.get(), upgradeRangeClipSize.get()})
            SetLabelEnabled(label, true);
        UpdateAmmoPrice(CurrParamItem.priceAmmo);
        ShowCount(ammoCount.get(), playerItemInfo->ammoCount);
        ShowOwnedButtons();
        Show(buttonAmmo.get(), true);
        // A defender in a slot shows as equipped; a soldier in none asks to be equipped.
        const bool inSlot = playerItemInfo->slotId != kNone;
        // A barricade's equip button and equip indicator stay off; just the checkbox tells that it
        // sits in a slot.
        SetButtonEquip(Soldier());
        SetEquipIndicator(Soldier() && !inSlot);
        SetCheckboxEquip(inSlot);
        UpdateVisualParameters();
        return;
    }
    // Open one level early, as in CheckNewAvalable: unlockAtLevel 6 can be bought from LevelPass
    // 5.
    const bool buyable = itemInfo->unlockAtLevel != kNone &&
                         PlayerProfile::LevelPass() >= itemInfo->unlockAtLevel - 1;
    if (buyable) {
        SetTextCurrentParamItem();
        // The first purchase costs one hire, the same value ButBuyItem charges.
        ShowBuyable(CurrParamItem.priceAmmo, true);
    } else {
        if (itemInfo->unlockAtLevel == kNone) {
            // Only to be had through the unlock button.
            Show(unlockAtLevelTxt.get(), true);
            SetKey(unlockAtLevelTxt.get(), "_shopItemOnlyBuy");
            SetKey(unlockAtLevelTitle.get(), "_level_needed");
        } else {
            SetText(unlockAtLevelTxt.get(), std::to_string(itemInfo->unlockAtLevel));
        }
        Show(buttonUnlock.get(), true);
        SetText(priceUnlock.get(), Counter::NumFormatStr(itemInfo->priceUnlock));
        HideParameterRows();
    }
    CloseNotOwned(buyable);
}

void ShopItemDefender::SetTextCurrentParamItem() {
    Show(damage_info.get(), true);
    SetText(currentRangeDamage.get(), std::to_string(CurrParamItem.damage));
}

// Replaces the hire price with a state label. A contract reads like "3/7 Days", a repeat purchase
// shows the bare count and a single purchase shows no number. A buy type not handled for a
// defender leaves both texts as they were.
void ShopItemDefender::ShowHireDone() {
    const int count = playerItemInfo->ammoCount;
    const std::string ofMax = std::to_string(count) + "/" + std::to_string(CurrParamItem.countMax);
    const TYPEBUY buy = itemInfo->typeBuy;
    if (itemInfo->typeDefender == DEFENDERTYPE::DEFENDER) {
        if (buy == TYPEBUY::BY_CONTRACT) {
            SetKey(textActionBuy.get(), "_contractBut");
            SetText(priceAmmo.get(), ofMax + " Days");
        } else if (buy == TYPEBUY::RE_BUY) {
            SetKey(textActionBuy.get(), "_contractBut");
            SetText(priceAmmo.get(), std::to_string(count));
        } else if (buy == TYPEBUY::ONE_BUY) {
            SetKey(textActionBuy.get(), "_hiredBut");
            SetText(priceAmmo.get(), "");
        }
    } else if (itemInfo->typeDefender == DEFENDERTYPE::BARRIKADE) {
        SetKey(textActionBuy.get(), "_ITEM_MOUNT");
        SetText(priceAmmo.get(), buy == TYPEBUY::ONE_BUY ? "" : ofMax);
    }
    // The button is switched off together with its coin and colour; UpdateVisualParameters turns
    // all of them on again once hiring is possible.
    if (buttonAmmo) buttonAmmo->SetEnabled(false);
    ManagerButtonIconCurrency(buttonAmmo.get(), false);
}

void ShopItemDefender::UpdateVisualParameters() {
    SetTextCurrentParamItem();
    if (isMaxUp) {
        SetLabelEnabled(upgradeRangeDamageStep.get(), false);
        SetText(priceUp.get(), "MAX");
        ManagerButtonIconCurrency(buttonUpgrade.get(), false);
    } else {
        SetText(priceUp.get(), Counter::NumFormatStr(CurrParamItem.priceUpgradeNext));
        SetText(upgradeRangeDamageStep.get(),
                "+" + std::to_string(CurrParamItem.damageNext - CurrParamItem.damage));
    }
    // A soldier counts as hired from the first hire, a barricade at its limit: with countMax 5 and
    // count 1 the soldier shows done and the barricade still shows a price. PayForCharge tests
    // just countMax, so the soldier's rule is kept here.
    const int count = playerItemInfo->ammoCount;
    if (count >= CurrParamItem.countMax ||
        (itemInfo->typeDefender == DEFENDERTYPE::DEFENDER && count > 0)) {
        ShowHireDone();
    } else {
        SetText(priceAmmo.get(), Counter::NumFormatStr(CurrParamItem.priceAmmo));
        if (buttonAmmo) buttonAmmo->SetEnabled(true);
        ManagerButtonIconCurrency(buttonAmmo.get(), true);
    }
    Show(indicatorNew.get(), playerItemInfo->isNew);
    SetDots(ItmCurrentUpgrade() + 1);
}

// A purchase starts at level 0 and with no hires, because ComputeParams leaves defaultAmmo at 0.
void ShopItemDefender::SetItemActive() {
    PlayerDefender record = *playerItemInfo;
    record.itemId = idItem;
    record.itemUpLevel = 0;
    record.ammoCount = CurrParamItem.defaultAmmo;
    PlayerProfile::InfoItem(idItem, record, typeItem);
}

void ShopItemDefender::CheckMoneyBuyItem(int price, engine::GameObject* go, bool itUnlock) {
    BuyItem(playerItemInfo, price, go,
            itUnlock ? A_C_E::qn9_Defender3_Unlock : A_C_E::qn9_Defender1_Buy);
}

void ShopItemDefender::ButBuyItem() {
    CheckMoneyBuyItem(CurrParamItem.priceAmmo, ObjectOf(buttonBuy.get()), false);
    engine::Log::Debug("ShopItemDefender::ButBuyItem defender ", idItem);
}

void ShopItemDefender::ButUnlockItem() {
    if (!itemInfo) return;
    CheckMoneyBuyItem(itemInfo->priceUnlock, ObjectOf(buttonUnlock.get()), true);
}

// Does more than look: it places the defender in the first free slot. False means it was already
// in a slot, is not owned or found none free.
bool ShopItemDefender::CheckEmptySlots() {
    return EquipAsNotNew(playerItemInfo);
}

void ShopItemDefender::ButEquipItem() {
    CheckEmptySlots();
}

void ShopItemDefender::OnClearSlot(int, int idIt, TYPE_ITEM typeIt) {
    // TakeBackFromSlot lights the equip indicator for whichever item it frees, so the indicator is
    // set again below to put it out for a barricade.
    if (!TakeBackFromSlot(playerItemInfo, idIt, typeIt)) return;
    // Only a soldier can be equipped by a tap on its card.
    SetEquipIndicator(Soldier());
    SetCheckboxEquip(false);
}

// False while no entry is bound, so callers need no null check.
bool ShopItemDefender::Soldier() const {
    return itemInfo && itemInfo->typeDefender == DEFENDERTYPE::DEFENDER;
}

void ShopItemDefender::ButBuyAmmo() {
    if (!PayForCharge(playerItemInfo, CurrParamItem.countMax, CurrParamItem.priceAmmo)) return;
    // A paid hire also takes a free slot if it can. The result is ignored, as a defender already
    // placed or without a free slot keeps its hire.
    CheckEmptySlots();
    StoreOneMoreCharge(playerItemInfo);
    // The hire price follows countBuyed in the record, so it is worked out again before the label
    // is drawn.
    UpdateCurrParam();
    UpdateVisualParameters();
    SetEventOnItemBuyAmmo();
    PlayUpgradeSound();
}

void ShopItemDefender::ButUpgrade() {
    // Taken before the level changes, since UpdateCurrParam moves priceUpgradeNext on by one
    // level.
    const int price = CurrParamItem.priceUpgradeNext;
    if (!Owned() || !PayForUpgrade(price, price)) return;
    ItmCurrentUpgrade(ItmCurrentUpgrade() + 1);
    playerItemInfo->isNew = false;
    Show(indicatorNew.get(), false);
    // Runs after the level is stored and before the redraw, which would otherwise offer another
    // upgrade at the last level.
    UpdateMaxUp();
    UpdateCurrParam();
    UpdateVisualParameters();
    SetEventAnalyticsBuy(A_C_E::qn9_Defender2_Upgrade);
}

}  // namespace lastwall
