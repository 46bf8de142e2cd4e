/*
 * Drives a weapon's shop card and its info popup, from loading the data to handling the buttons.
 * LoadItemInfo has to run first: it joins the catalogue entry with the player's record, then
 * CheckAvalableItem picks coming soon, owned, buyable or level-locked and fills the widgets.
 * Purchases, ammunition and upgrades are paid for through the shared base helpers, then written to
 * the record, and the labels are refreshed from it. While enabled, the card also follows slot
 * events and coin changes.
 */
#include "home/shop/shop_item_weapon.h"

#include <cmath>

#include "core/feedback/counter.h"
#include "core/locale/localization_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/shop/shop_texts.h"
#include "home/shop/slot_shop.h"
#include "platform/text/number_text.h"
#include "services/dialogue/dialogue_manager.h"
#include "services/tutorial/tutorial_manager.h"

namespace lastwall {

namespace {
// A clip or bullet count that is not a real quantity: the label colours treat it as full, and
// WpCurrentUpgrade does no arithmetic with it.
constexpr int kNone = -100;
// Lives as long as the program, so Step can return a reference even when there are no steps.
const UpgradeStep kNoStep{};

// White when full; otherwise green and blue drop to 0, which leaves pure red.
engine::Color ClipColour(bool full) {
    const float x = full ? 1.0f : 0.0f;
    return {1, x, x, 1};
}

// Accuracy in percentage points to one decimal; the tables give it as a share (1 = no spread)
// or, above 1, as a percentage.
std::string AccuracyPoints(float accuracy) {
    // A share of 0.85 becomes 85, while 85 stays as it is; exactly 1 counts as a share and gives
    // 100. The absolute value lets a negative difference between two steps be scaled in the same
    // way.
    const float points = std::abs(accuracy) <= 1 ? accuracy * 100 : accuracy;
    // Scaling by 10 around the rounding keeps one decimal: 85.67 becomes 856.7, then 857, then
    // 85.7.
    return platform::FloatToText(std::round(points * 10) / 10);
}

std::string Translated(const std::string& key) {
    return LocalizationManager::GetTranslate(key, -1);
}
}  // namespace

void ShopItemWeapon::OnEnable() {
    SlotShop::OnReturnItemFromSlot.Add(
        [this](int slot, int item, TYPE_ITEM kind) { OnReturnItemFromSlot(slot, item, kind); },
        this);
    // A cleared slot takes the same path as a returned item, since either way the weapon is out of
    // its slot.
    SlotShop::OnClearSlot.Add(
        [this](int slot, int item, TYPE_ITEM kind) { OnReturnItemFromSlot(slot, item, kind); },
        this);
    SlotShop::OnGetItemToSlot.Add([this](int item, TYPE_ITEM kind) { OnGetItemToSlot(item, kind); },
                                  this);
    // The pistol's first upgrade costs the coins held, so its price follows every change of them.
    // The handler runs before the new amount is stored, so it is given the amount.
    PlayerProfile::OnChangeCoins.Add([this](int, int coins) { ShowFirstPistolUpgradePrice(coins); },
                                     this);
    // Slot and coin events raised while the card was disabled were not heard, so the state is
    // rebuilt from the saved record.
    if (isLoadGame) LoadItemInfo();
}

// The handlers capture this card, so every event joined in OnEnable must be left here; one left
// behind would go on calling a disabled or destroyed card.
void ShopItemWeapon::OnDisable() {
    SlotShop::OnReturnItemFromSlot.RemoveOwner(this);
    SlotShop::OnClearSlot.RemoveOwner(this);
    SlotShop::OnGetItemToSlot.RemoveOwner(this);
    PlayerProfile::OnChangeCoins.RemoveOwner(this);
}

void ShopItemWeapon::ShowFirstPistolUpgradePrice(int coins) {
    if (Owned() && !isMaxUp && IsFirstPistolUpgrade(WpCurrentUpgrade()))
        SetText(priceUp.get(), std::to_string(WholeHundreds(coins)));
}

bool ShopItemWeapon::IsPistol() const {
    return idItem == PlayerProfile::pistolId;
}

// Levels outside the table, negative ones included, give the last step, so callers can ask for cur
// + 1 at the top level. With five steps, Step(5) and Step(-1) both return step 4. Do not keep the
// reference across LoadItemInfo, which assigns UpgradeSteps again.
const UpgradeStep& ShopItemWeapon::Step(int level) const {
    if (UpgradeSteps.empty()) return kNoStep;
    if (level < 0 || static_cast<size_t>(level) >= UpgradeSteps.size()) return UpgradeSteps.back();
    return UpgradeSteps[static_cast<size_t>(level)];
}

// SetItemActive stores level 0, so for the weapon with catalogue id 0 this holds from the purchase
// until its first upgrade.
bool ShopItemWeapon::IsFirstPistolUpgrade(int cur) const {
    return cur == 0 && itemInfo && itemInfo->idWeapon == 0;
}

// Returns the end of a sentence that begins with the weapon's id and name in LoadItemInfo's log
// line; an empty string means no fault was found.
std::string ShopItemWeapon::CatalogueFault() const {
    if (UpgradeSteps.size() != kStepCount)
        return "has " + std::to_string(UpgradeSteps.size()) + " upgrade steps, not " +
               std::to_string(kStepCount);
    // Bullets are stored as clips times clip size, so a size of 0 would leave a weapon with clips
    // but no bullets.
    for (const UpgradeStep& step : UpgradeSteps)
        if (step.clipSize <= 0) return "has an upgrade step with a clip size of 0";
    return {};
}

void ShopItemWeapon::LoadItemInfo() {
    typeItem = TYPE_ITEM::WEAPON;
    if (idItem < 0 || static_cast<size_t>(idItem) >= PlayerProfile::weaponsList.size()) {
        engine::Log::Error("ShopItemWeapon:: weapon ", idItem, " is not in the weapon catalogue");
        return;
    }
    // Points into the catalogue itself, so it holds only while weaponsList keeps its elements in
    // place.
    itemInfo = &PlayerProfile::weaponsList[static_cast<size_t>(idItem)];
    UpgradeSteps = itemInfo->UpgradeSteps;
    countUpgrade = static_cast<int>(UpgradeSteps.size());
    playerItemInfo = PlayerProfile::InfoItem<PlayerWeapon>(idItem, typeItem);
    const std::string fault = CatalogueFault();
    if (!fault.empty())
        engine::Log::Error("ShopItemWeapon:: weapon ", idItem, " (", itemInfo->nameWeapon, ") ",
                           fault, "; it shows as coming soon");
    // Has to be settled before CheckAvalableItem below, which reads it to choose the state.
    comingSoon_ = itemInfo->comSoon || !fault.empty();
    if (!isInfoItemPopup) SetNameItem(itemInfo->nameWeapon);
    CheckAvalableItem();
    AddButtonsListener(itemInfo->nameWeapon, itemInfo->description);
}

// The order of the tests matters: coming soon wins even over an owned weapon, and the level is
// looked at only when the weapon is not owned.
void ShopItemWeapon::CheckAvalableItem() {
    if (!itemInfo) return;
    Generic_CheckAvalableItem();
    if (comingSoon_ || !playerItemInfo) {
        ShowComingSoon();
        SetText(priceUnlock.get(), Counter::NumFormatStr(itemInfo->priceUnlock));
        CheckPopup(true);
        return;
    }
    if (Owned()) {
        // Comes first because it sets isMaxUp, which UpdateVisualParameters needs to choose
        // between the next price and MAX.
        BeginOwned();
        CheckEquip();
        Show(clipSize_info.get(), true);
        Show(damage_info.get(), true);
        for (engine::Text* label : {currentRangeDamage.get(), currentRangeClipSize.get(),
                                    upgradeRangeDamageStep.get(), upgradeRangeClipSize.get()})
            SetLabelEnabled(label, true);
        UpdateAmmoPrice();
        SetText(ammoCount.get(), std::to_string(playerItemInfo->clipsCount));
        SetColorForStyledText(ammoCount.get());
        ShowOwnedButtons();
        SetButtonEquip(true);
        UpdateVisualParameters();
        CheckPopup(false);
        return;
    }
    // The level after the last one passed already counts: with LevelPass() at 4, a weapon
    // unlocking at 5 can be bought and one unlocking at 6 is locked.
    const bool buyable = PlayerProfile::LevelPass() + 1 >= itemInfo->unlockAtLevel;
    if (buyable) {
        playerItemInfo->isNew = true;
        SetTextCurrentParamItem();
        ShowBuyable(Step(WpCurrentUpgrade()).price, true);
    } else {
        ShowLevelLocked(itemInfo->unlockAtLevel, itemInfo->priceUnlock);
    }
    CloseNotOwned(buyable);
    CheckPopup(false);
}

void ShopItemWeapon::CheckEquip() {
    CheckEquipProceed(playerItemInfo->slotId);
}

// Relies on isMaxUp being current, so after a level change UpdateMaxUp has to run before this.
void ShopItemWeapon::UpdateVisualParameters() {
    const int cur = WpCurrentUpgrade();
    SetTextCurrentParamItem();
    if (isMaxUp) {
        SetLabelEnabled(upgradeRangeDamageStep.get(), false);
        SetLabelEnabled(upgradeRangeClipSize.get(), false);
        SetText(priceUp.get(), "MAX");
        ManagerButtonIconCurrency(buttonUpgrade.get(), false);
    } else {
        const UpgradeStep& now = Step(cur);
        const UpgradeStep& next = Step(cur + 1);
        SetText(priceUp.get(), IsFirstPistolUpgrade(cur) ? std::to_string(GetFirstPistolUpgrade())
                                                         : Counter::NumFormatStr(next.price));
        // Steps hold full values, not gains, so the gain is a difference: damage 20 now and 26
        // next shows +6.
        SetText(upgradeRangeDamageStep.get(), "+" + std::to_string(next.damage - now.damage));
        SetText(upgradeRangeClipSize.get(), "+" + std::to_string(next.clipSize - now.clipSize));
        if (isPopupWindow) {
            // At the last step Step(cur + 1) returns the same step again, so the gains are hidden
            // rather than shown as zero.
            if (cur < static_cast<int>(UpgradeSteps.size()) - 1) {
                SetText(upgradeRangeAccurance.get(),
                        "+" + AccuracyPoints(next.accuracy - now.accuracy));
                if (cur == 0)
                    SetText(upgradeRangeClipsCount.get(), "+" + std::to_string(next.defaultClip));
                else
                    Show(upgradeRangeClipsCount.get(), false);
                Show(currentRangeClipsCount.get(), true);
            } else {
                Show(upgradeRangeAccurance.get(), false);
                Show(upgradeRangeClipsCount.get(), false);
            }
        }
    }
    UpdateAmmoPrice();
    Show(indicatorNew.get(), playerItemInfo->isNew);
    // Levels count from 0 and dots from 1, so a weapon at level 0 passes 1.
    SetDots(cur + 1);
}

void ShopItemWeapon::SetTextCurrentParamItem() {
    const int cur = WpCurrentUpgrade();
    const UpgradeStep& step = Step(cur);
    Show(damage_info.get(), true);
    SetText(currentRangeDamage.get(), std::to_string(step.damage));
    Show(clipSize_info.get(), true);
    SetText(currentRangeClipSize.get(), std::to_string(step.clipSize));
    if (!isPopupWindow) return;
    SetText(currentRangeDamageDescription.get(), Translated("_damage"));
    SetText(currentRangeClipSizeDescription.get(), Translated("_clipSize"));
    SetText(currentRangeAccuranceDescription.get(), Translated("_ttlAccuracy"));
    Show(currentRangeAccurance.get(), true);
    // The pistol shows a fixed figure whatever its table says.
    const std::string accuracy = IsPistol() ? "99" : AccuracyPoints(step.accuracy);
    SetText(currentRangeAccurance.get(), accuracy + "%");
    // A negative clip count means unlimited ammunition, so the pistol shows a word here in place
    // of a number and its multiplication mark.
    if (playerItemInfo->clipsCount < 0 && IsPistol()) {
        Show(currentRangeClipsCountX.get(), false);
        SetText(currentRangeClipsCount.get(), Translated("_ttlUnlimit"));
    } else {
        Show(currentRangeClipsCountX.get(), true);
        SetText(currentRangeClipsCount.get(), std::to_string(playerItemInfo->clipsCount));
    }
    SetColorForText(currentRangeClipsCount.get());
    SetText(levelWeaponCountText.get(), LevelText(cur + 1));
}

void ShopItemWeapon::CheckPopup(bool isCommingSoon) {
    if (!isPopupWindow) return;
    if (isCommingSoon) {
        for (engine::GameObject* row :
             {clipCount_info.get(), ammoCountObj.get(), damage_info.get(), accurance_info.get()})
            Show(row, false);
        return;
    }
    Show(clipSize_info.get(), true);
    Show(clipCount_info.get(), Owned());
    Show(ammoCountObj.get(), Owned());
    for (engine::Text* label :
         {currentRangeDamage.get(), currentRangeClipSize.get(), currentRangeClipsCount.get()})
        SetLabelEnabled(label, true);
    Show(damage_info.get(), true);
    // CheckAvalableItem calls this directly only for an owned weapon; for a buyable or locked one,
    // this call fills the popup's upgrade values.
    UpdateVisualParameters();
}

// First undoes what the unlimited case shows and hides, because the same widgets serve every case.
// An owned weapon then falls into one of three: at the clip limit, a counted number of clips, or a
// negative count for unlimited.
void ShopItemWeapon::UpdateAmmoPrice() {
    Show(GoClipsUnlimit.get(), false);
    Show(priceAmmo.get(), true);
    if (!isPopupWindow) Show(ttlUnlimitAmmo.get(), false);
    if (!Owned()) return;
    Show(ammoCount.get(), true);
    if (playerItemInfo->clipsCount >= PlayerProfile::clipCountMaximum) {
        SetText(priceAmmo.get(), "MAX");
        ManagerButtonIconCurrency(buttonAmmo.get(), false);
        return;
    }
    Show(ammoCountObj.get(), true);
    if (playerItemInfo->clipsCount >= 0) {
        Show(buttonAmmo.get(), true);
        SetText(priceAmmo.get(), Counter::NumFormatStr(Step(WpCurrentUpgrade()).clipPrice));
        return;
    }
    Show(GoClipsUnlimit.get(), true);
    Show(ammoCount.get(), false);
    Show(buttonAmmo.get(), true);
    ManagerButtonIconCurrency(buttonAmmo.get(), false);
    if (!isPopupWindow) {
        Show(ttlUnlimitAmmo.get(), true);
        Show(priceAmmo.get(), false);
    }
}

void ShopItemWeapon::SetColorForStyledText(engine::Text* label) {
    if (!label) return;
    const int clips = playerItemInfo->clipsCount;
    label->color = ClipColour(clips > 0 || clips == kNone);
}

// Unlike SetColorForStyledText, this keeps the pistol white at any count, since its label may hold
// the unlimited text while the count is negative.
void ShopItemWeapon::SetColorForText(engine::Text* label) {
    if (!label) return;
    const int clips = playerItemInfo->clipsCount;
    label->color = ClipColour(clips > 0 || clips == kNone || IsPistol());
}

int ShopItemWeapon::GetFirstPistolUpgrade() {
    return WholeHundreds(PlayerProfile::SavedCoins());
}

// Integer division drops the remainder: 1250 coins give 1200. Below 100 the result is 0, so the
// first pistol upgrade then costs nothing.
int ShopItemWeapon::WholeHundreds(int coins) {
    return coins / 100 * 100;
}

// Turns the record into that of a newly owned weapon at level 0 with its starting ammunition: 3
// default clips of 12 give 36 bullets. Needs playerItemInfo to be set.
void ShopItemWeapon::SetItemActive() {
    PlayerWeapon record = *playerItemInfo;
    record.itemId = idItem;
    record.itemUpLevel = 0;
    record.clipsCount = Step(0).defaultClip;
    record.bulletsCount = Step(0).defaultClip * Step(0).clipSize;
    PlayerProfile::InfoItem(idItem, record, typeItem);
}

// The flag only chooses the analytics event; buying and unlocking otherwise run the same flow.
void ShopItemWeapon::CheckMoneyBuyItem(int price, engine::GameObject* go, bool itUnlock) {
    BuyItem(playerItemInfo, price, go,
            itUnlock ? A_C_E::qn10_Weapon3_Unlock : A_C_E::qn10_Weapon1_Buy);
}

void ShopItemWeapon::ButBuyItem() {
    CheckMoneyBuyItem(Step(0).price, ObjectOf(buttonBuy.get()), false);
}

// Pays priceUnlock in place of the first step's price, and the weapon is then owned at once,
// without waiting for its level.
void ShopItemWeapon::ButUnlockItem() {
    if (!itemInfo) return;
    CheckMoneyBuyItem(itemInfo->priceUnlock, ObjectOf(buttonUnlock.get()), true);
}

void ShopItemWeapon::ButEquipItem() {
    if (playerItemInfo) EquipToFreeSlot(*playerItemInfo);
}

void ShopItemWeapon::OnReturnItemFromSlot(int, int idIt, TYPE_ITEM typeIt) {
    // Enabled cards hear about every slot change, so events about other items stop here.
    if (!TakeBackFromSlot(playerItemInfo, idIt, typeIt)) return;
    SetCheckboxEquip(false);
    AnimateIcon();
}

void ShopItemWeapon::BuyAmmo() {
    if (!Owned()) return;
    if (playerItemInfo->clipsCount < 0 && playerItemInfo->bulletsCount != 0) {
        engine::Log::Debug("ShopItemWeapon::BuyAmmo: weapon ", idItem, " has unlimited ammunition");
        return;
    }
    // The clip limit holds also when the button is pressed by other means than a tap.
    if (playerItemInfo->clipsCount >= PlayerProfile::clipCountMaximum) return;
    const UpgradeStep& step = Step(playerItemInfo->itemUpLevel);
    const int price = step.clipPrice;
    // Stands after all the refusals, so no coins are taken for a clip that cannot be added.
    if (!PayForItem(price, ObjectOf(buttonAmmo.get()), *playerItemInfo)) return;
    AnimateIcon();
    AnimateAmmo();
    // Copied only after PayForItem, which marks the record as no longer new; an earlier copy would
    // store the old flag back.
    PlayerWeapon record = *playerItemInfo;
    record.clipsCount += 1;
    // Recounted from whole clips rather than added to: going from 3 clips to 4 of size 12 stores
    // 48 bullets, even if fewer than 36 were left.
    record.bulletsCount = record.clipsCount * step.clipSize;
    PlayerProfile::InfoItem(idItem, record, typeItem);
    SetText(ammoCount.get(), std::to_string(playerItemInfo->clipsCount));
    SetColorForStyledText(ammoCount.get());
    OnItemBuyClip.Raise(playerItemInfo->itemId);
    PlayUpgradeSound();
    SetEventAnalyticsBuy(A_C_E::qn10_Weapon4_BuyAmmo);
    // Runs after the store because the new clip may reach the limit, which turns the price into
    // MAX.
    UpdateAmmoPrice();
}

void ShopItemWeapon::WpCurrentUpgrade(int value) {
    // If either count is kNone the recount is skipped; otherwise -100 clips of 12 would be stored
    // as -1200 bullets.
    if (playerItemInfo->clipsCount != kNone && playerItemInfo->bulletsCount != kNone)
        playerItemInfo->bulletsCount =
            playerItemInfo->clipsCount * Step(playerItemInfo->itemUpLevel).clipSize;
    PlayerProfile::ItemCurrentUpgrade(idItem, value, typeItem);
}

void ShopItemWeapon::ButUpgrade() {
    if (!Owned()) return;
    const int cur = WpCurrentUpgrade();
    const int stepPrice = Step(cur + 1).price;
    // The pistol's first upgrade takes all whole hundreds held, which are always there.
    const int paid = IsFirstPistolUpgrade(cur) ? GetFirstPistolUpgrade() : stepPrice;
    // The two amounts differ for the pistol's first upgrade: the whole hundreds are taken, but the
    // floating text shows the table price. The last level is refused here too, so the repeated
    // last step is never charged.
    if (!PayForUpgrade(paid, stepPrice)) return;
    AnimateIcon();
    WpCurrentUpgrade(cur + 1);
    // Needs the new level already stored, and has to come before the labels are redrawn from
    // isMaxUp.
    UpdateMaxUp();
    UpdateVisualParameters();
    AnimateUpgradeDots();
    SetEventAnalyticsBuy(A_C_E::qn10_Weapon2_Upgrade);
    if (PlayerProfile::LevelPass() != PlayerProfile::levelUpgradePistol) return;
    engine::Log::Debug("ShopItemWeapon::ButUpgrade: tutorial step ",
                       TutorialManager::Instance
                           ? platform::EnumName(TutorialManager::Instance->todo_now)
                           : std::string_view("none"));
    // At this point of the tutorial a paid upgrade does the work of the dialogue's continue
    // button.
    if (DialogueManager::Instance)
        DialogueManager::Instance->ButtonContinue();
    else
        engine::Log::Warning("ShopItemWeapon::ButUpgrade: no dialogue manager to move on");
}

}  // namespace lastwall
