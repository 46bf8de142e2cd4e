/*
 * Supplies what the shop cards share: payment, equipping, upgrade dots, the info popup and small
 * helpers that tolerate missing widgets. A card loads in Start and again whenever it is enabled
 * later, and it listens to slot events while enabled. Purchases run through BuyItem, which pays,
 * activates the record, equips the item and redraws the card. Item id and type together identify a
 * card in slot events and in profile calls. The derived cards keep the typed records and pass them
 * in, so the methods here mostly work on a record pointer that may be null.
 */
#include "home/shop/shop_item_generic.h"

#include "core/analytics/analytics_manager.h"
#include "core/audio/sound_manager.h"
#include "core/feedback/counter.h"
#include "core/feedback/floating_text_manager.h"
#include "core/feedback/icons_items_manager.h"
#include "core/locale/localization_manager.h"
#include "core/locale/localized_text.h"
#include "core/profile/player_profile.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/shop/shop_windows.h"
#include "home/shop/slot_shop.h"

namespace lastwall {

namespace {
// Stands for "not bought" in itemId and for "in no slot" in slotId; being negative, it also fails
// the slot tests below.
constexpr int kNone = -100;
const engine::Color kPriceTextColour{1, 0.92156863f, 0.015686275f, 1};

engine::GameObject* OwnerOf(engine::Component* part) {
    return part ? part->gameObject() : nullptr;
}
}  // namespace

// Takes the whole price or nothing. With 320 coins and a price of 500 it opens the window for the
// missing 180 and returns false.
bool ShopItemGeneric::Pay(int price) {
    if (PlayerProfile::SavedCoins() < price) {
        OpenWinNeedCoins(price - PlayerProfile::SavedCoins());
        return false;
    }
    PlayerProfile::SavedCoins(PlayerProfile::SavedCoins() - price);
    return true;
}

// A paid item stops being new, in the record as well as on the card; a refused payment leaves both
// alone.
bool ShopItemGeneric::PayForItem(int price, engine::GameObject* go, PlayerItem& record) {
    if (!Pay(price)) return false;
    ShowIncEffectText(price, go);
    record.isNew = false;
    Show(indicatorNew.get(), false);
    return true;
}

void ShopItemGeneric::BuyItem(PlayerItem* record, int price, engine::GameObject* go, A_C_E event) {
    // Coming soon is tested before PayForItem, so no coins are taken for an item that cannot be
    // had yet.
    if (!record || comingSoon_ || !PayForItem(price, go, *record)) return;
    // Must come before equipping, because FindEmptySlot turns away a record whose itemId still
    // says not bought. The redraw follows both, so it shows the item as owned and in its slot.
    SetItemActive();
    EquipAsNotNew(record);
    CheckAvalableItem();
    PlayUpgradeSound();
    SetEventAnalyticsBuy(event);
}

// Both listeners are registered under this card as owner, which is how StopFollowingItemSlots
// finds them. Each call needs its counterpart, or a second enabling would add the listeners twice.
void ShopItemGeneric::FollowItemSlots(std::function<void(int, int, TYPE_ITEM)> onClearSlot) {
    SlotShopItem::OnClearSlot.Add(std::move(onClearSlot), this);
    SlotShopItem::OnGetItemToSlotShopItem.Add(
        [this](int item, TYPE_ITEM kind) { OnGetItemToSlot(item, kind); }, this);
    // Still false when the card is first enabled, so the first load is left to Start; later
    // enablings reload here. The popup depends on this to change its item.
    if (isLoadGame) LoadItemInfo();
}

void ShopItemGeneric::StopFollowingItemSlots() {
    SlotShopItem::OnClearSlot.RemoveOwner(this);
    SlotShopItem::OnGetItemToSlotShopItem.RemoveOwner(this);
}

// Prepares what the owned state draws from: normal colours, one dot per level and an up-to-date
// isMaxUp.
void ShopItemGeneric::BeginOwned() {
    SetMaterials(false);
    AddDotsSprite();
    UpdateMaxUp();
}

void ShopItemGeneric::ShowOwnedButtons() {
    Show(buttonBuy.get(), false);
    Show(buttonUpgrade.get(), true);
    Show(lockedObj.get(), false);
    Show(dotHoder.get(), true);
}

// Sets up the labels and the new marker; the buttons and the lock overlay are left to
// CloseNotOwned, which the cards call afterwards.
void ShopItemGeneric::ShowBuyable(int price, bool withClipSizeRow) {
    SetMaterials(false);
    Show(indicatorNew.get(), true);
    SetText(priceBuy.get(), Counter::NumFormatStr(price));
    if (withClipSizeRow) Show(clipSize_info.get(), true);
    SetLabelEnabled(currentRangeDamage.get(), true);
    SetLabelEnabled(currentRangeClipSize.get(), true);
}

// With 5 levels, stored level 3 can still rise and 4 is the last. A stored 7 comes back from
// ItmCurrentUpgrade as -1 and counts as full as well.
void ShopItemGeneric::UpdateMaxUp() {
    const int level = ItmCurrentUpgrade();
    // A stored level past the last counts as fully upgraded.
    isMaxUp = level < 0 || level + 1 >= countUpgrade;
}

bool ShopItemGeneric::EquipAsNotNew(PlayerItem* record) {
    // The slot is looked for before the new mark is cleared, so a failed attempt changes nothing.
    if (!record || FindEmptySlot(record->itemId, record->slotId) < 0) return false;
    record->isNew = false;
    Show(indicatorNew.get(), false);
    return EquipToFreeSlot(*record);
}

// Id and type must both match, since ids count from 0 in each catalogue and booster 2 would
// otherwise answer for defender 2. The slot is cleared in the record and in the profile, and the
// card then offers equipping again.
bool ShopItemGeneric::TakeBackFromSlot(PlayerItem* record, int idIt, TYPE_ITEM typeIt) {
    if (idIt != idItem || typeIt != typeItem || !record) return false;
    record->slotId = kNone;
    PlayerProfile::EquipItem(kNone, idItem, typeIt);
    SetEquipIndicator(true);
    return true;
}

// Rejects an item not bought, a negative count and a full load before any coins move. The caller
// adds the charge after a true result.
bool ShopItemGeneric::PayForCharge(PlayerBooster* record, int countMax, int price) {
    if (!record || record->itemId == kNone || record->ammoCount < 0) return false;
    if (record->ammoCount >= countMax) return false;
    return PayForItem(price, ObjectOf(buttonAmmo.get()), *record);
}

// On true the coins are gone, so the caller has to raise the level. price is what is taken,
// shownPrice just what the floating text says.
bool ShopItemGeneric::PayForUpgrade(int price, int shownPrice) {
    if (isMaxUp || !Pay(price)) return false;
    PlayUpgradeSound();
    ShowIncEffectText(shownPrice, ObjectOf(buttonUpgrade.get()));
    return true;
}

engine::GameObject* ShopItemGeneric::ObjectOf(engine::Button* button) {
    return OwnerOf(button);
}

void ShopItemGeneric::Start() {
    LoadItemInfo();
    // Set after the first load; from here on FollowItemSlots reloads the card when it is enabled.
    isLoadGame = true;
    if (iconItem) iconAnim = iconItem->gameObject()->GetComponent<engine::Animator>();
    if (ammoCount) ammoCountAnim = ammoCount->gameObject()->GetComponent<engine::Animator>();
    if (dotHoder) dotHolderAnim = dotHoder->GetComponent<engine::Animator>();
}

// Gives -1 for a level at or beyond countUpgrade, so countUpgrade has to be set before this is
// used.
int ShopItemGeneric::ItmCurrentUpgrade() const {
    const int level = PlayerProfile::ItemCurrentUpgrade(idItem, typeItem);
    return level < countUpgrade ? level : -1;
}

// Stores the value without a range check; the upgrade buttons stay in range because PayForUpgrade
// refuses once isMaxUp is set.
void ShopItemGeneric::ItmCurrentUpgrade(int value) {
    PlayerProfile::ItemCurrentUpgrade(idItem, value, typeItem);
}

void ShopItemGeneric::SetNameItem(const std::string& name) {
    SetKey(nameItem.get(), name);
}

// Unlike Show, a missing object is logged here under the name given in what.
void ShopItemGeneric::SetActiveMy(engine::GameObject* go, bool act, const std::string& what) {
    if (!go) {
        engine::Log::Error("SetActiveMy::ObjectNotFound::", what);
        return;
    }
    go->SetActive(act);
}

void ShopItemGeneric::SetButtonEquip(bool act) {
    if (buttonEquip) buttonEquip->SetEnabled(act);
}

void ShopItemGeneric::SetEquipIndicator(bool act) {
    Show(selectedIndicator.get(), act);
}

void ShopItemGeneric::SetCheckboxEquip(bool act) {
    Show(checkboxEquip.get(), act);
}

void ShopItemGeneric::SetButtonOk22(bool act) {
    Show(buttonOk.get(), act);
}

void ShopItemGeneric::UpdateAmmoPrice(int price) {
    Show(ammoCountObj.get(), true);
    Show(buttonAmmo.get(), true);
    SetText(priceAmmo.get(), Counter::NumFormatStr(price));
}

// Switches the coin, the button's response to taps and the background colour together. The
// children are found by path, so renaming them in the layout would silently drop their part of the
// change.
void ShopItemGeneric::ManagerButtonIconCurrency(engine::Button* button, bool act) {
    if (!button) return;
    if (engine::Transform* coin = button->transform()->Find("VerticalGroup/Panel/iconCurrencyCoin"))
        coin->gameObject()->SetActive(act);
    button->interactable = act;
    if (engine::Transform* bg = button->transform()->Find("ButtonBgGreen"))
        if (auto* image = bg->gameObject()->GetComponent<engine::Image>())
            image->material = act ? nullptr : grayscaleMaterial;
}

// Lights the first n dots: n = 3 of 5 lights indexes 0 to 2, and n = 0 puts them all out.
void ShopItemGeneric::SetDots(int n) {
    for (size_t i = 0; i < upgradeDots.size(); ++i)
        if (upgradeDots[i])
            upgradeDots[i]->sprite = static_cast<int>(i) < n ? dotImageOn : dotImageOff;
}

void ShopItemGeneric::AddDotsSprite() {
    if (!dotHoder || !dot) return;
    engine::Transform* holder = dotHoder->transform();
    // A card reloaded with the same level count keeps its dots.
    if (static_cast<int>(upgradeDots.size()) == countUpgrade &&
        holder->childCount() == countUpgrade)
        return;
    // Child 0 is kept as the template, so dot is expected to be the holder's first child. Going
    // from the end keeps the remaining indexes valid while children are removed.
    for (int i = holder->childCount() - 1; i > 0; --i)
        engine::Destroy(holder->GetChild(i)->gameObject());
    // The list restarts with the template's own image, so 5 levels need 4 copies.
    upgradeDots.assign(1, dot->GetComponent<engine::Image>());
    for (int i = 1; i < countUpgrade; ++i) {
        engine::GameObject* copy =
            engine::Instantiate(dot.get(), {0, 0, 0}, engine::Quat::Identity(), holder);
        // A failed copy is left out, which makes the list shorter than countUpgrade and lets the
        // next call rebuild it.
        if (copy) upgradeDots.emplace_back(copy->GetComponent<engine::Image>());
    }
}

void ShopItemGeneric::AnimateIcon() {
    if (iconAnim) iconAnim->SetTrigger("upgrade");
}

void ShopItemGeneric::AnimateAmmo() {
    if (ammoCountAnim) ammoCountAnim->SetTrigger("upgrade");
}

void ShopItemGeneric::AnimateUpgradeDots() {
    if (dotHolderAnim) dotHolderAnim->SetTrigger("update");
}

// Purely visual: without a text manager or target it logs and returns, and the payment stands.
void ShopItemGeneric::ShowIncEffectText(int price, engine::GameObject* go) {
    if (!FloatingTextManager::Instance || !go) {
        engine::Log::Warning("ShopItem::ShowIncEffectText: no floating texts for -", price);
        return;
    }
    FloatingTextManager::Instance->MenuShowText("-" + std::to_string(price), go->transform(),
                                                {0, 0.5f, 0}, kPriceTextColour, 6);
}

// Reads the level at the time of the call, so an upgrade has to be stored before it is reported.
void ShopItemGeneric::SetEventAnalyticsBuy(A_C_E event) {
    AnalyticsManager::MyCustomEvent(
        event, {{A_C_P::qn_idItem, idItem}, {A_C_P::qn_idCurrentUpgrade, ItmCurrentUpgrade()}},
        {T_A_D::deviceProfile, T_A_D::playerProfile});
}

void ShopItemGeneric::SetEventOnItemBuyAmmo() {
    OnItemBuyAmmo.Raise(typeItem, idItem);
}

void ShopItemGeneric::OpenWinNeedCoins(int needCoins) {
    ShopWindows::OpenNeedCoins(*this, needCoins);
}

void ShopItemGeneric::OpenWinNeedGems(int needGems) {
    ShopWindows::OpenNeedGems(needGems, NEED_GEMS_FOR::buy_item);
}

// A negative result means no slot can be given: the item is not bought, already has a slot, or the
// profile found none free.
int ShopItemGeneric::FindEmptySlot(int itemId, int slotId) const {
    if (itemId == kNone || slotId != kNone) return kNone;
    return PlayerProfile::GetFirstEmptyItemsSlot(typeItem);
}

// The profile is changed before the event is raised, so listeners find the slot already filled.
// The first argument, the item's current slot, is not used.
void ShopItemGeneric::ProceedEquipItem(int, int emptySlot) {
    // The slot's previous item leaves it inside the equip step, whether or not its card listens.
    PlayerProfile::EquipItem(emptySlot, idItem, typeItem);
    SetEquipIndicator(false);
    SetCheckboxEquip(true);
    OnItemSetSlot.Raise(typeItem, emptySlot, idItem);
}

// The record must be this card's own: it supplies the checks, while idItem is what goes into the
// slot.
bool ShopItemGeneric::EquipToFreeSlot(PlayerItem& record) {
    const int emptySlot = FindEmptySlot(record.itemId, record.slotId);
    if (emptySlot < 0) return false;
    ProceedEquipItem(record.slotId, emptySlot);
    return true;
}

// An item in no slot shows the equip indicator; one in a slot shows the OK button and the checkbox
// instead.
void ShopItemGeneric::CheckEquipProceed(int slotId) {
    SetEquipIndicator(slotId == kNone);
    SetButtonOk22(slotId != kNone);
    SetCheckboxEquip(slotId != kNone);
}

void ShopItemGeneric::OnGetItemToSlot(int itemId, TYPE_ITEM type) {
    if (itemId != idItem || type != typeItem) return;
    // The active indicator is the sign that this card is waiting for a slot; a card not offering
    // to be equipped ignores the event.
    if (!selectedIndicator || !selectedIndicator->activeSelf()) return;
    SetEquipIndicator(false);
    SetButtonOk22(true);
    SetCheckboxEquip(true);
}

void ShopItemGeneric::AddButtonsListener(std::string nameKey, std::string descriptionKey) {
    // The keys are stored before the early returns because the listener reads them at tap time, so
    // a reloaded card shows its latest texts through the one listener.
    infoName_ = std::move(nameKey);
    infoDescription_ = std::move(descriptionKey);
    if (!butInfoShow) {
        // A popup window may lack an info button, so just an ordinary card logs this.
        if (!isPopupWindow)
            engine::Log::Error("ShopItem::AddButtonsListener - Нет ссылки на объект");
        return;
    }
    // Attached once: a reloaded card answers a tap with one popup.
    if (infoListenerAttached_) return;
    infoListenerAttached_ = true;
    butInfoShow->onClick.AddListener([this] { ButInfoShow(infoName_, infoDescription_); });
}

void ShopItemGeneric::ButInfoShow(const std::string& nameKey, const std::string& descriptionKey) {
    PlayClickSound();
    switch (typeItem) {
        case TYPE_ITEM::WEAPON:
            shopItemPopup_obj = shopItemPopup_Weapon;
            break;
        case TYPE_ITEM::BOOSTER:
            shopItemPopup_obj = shopItemPopup_Booster;
            break;
        case TYPE_ITEM::DEFENDER:
            shopItemPopup_obj = shopItemPopup_Defender;
            break;
        default:
            // Types without a popup of their own reuse the one set earlier, if there is one, and
            // leave its contents unchanged.
            if (shopItemPopup_obj) shopItemPopup_obj->SetActive(true);
            return;
    }
    if (!shopItemPopup_obj) {
        engine::Log::Warning("ShopItem::ButInfoShow: no popup for ", platform::EnumName(typeItem));
        return;
    }
    if (auto* popup = shopItemPopup_obj->GetComponent<ShopItemGeneric>()) {
        // Id and type have to be in place before the popup is activated below, because that is
        // when it loads its item.
        popup->idItem = idItem;
        popup->typeItem = typeItem;
        SetKey(popup->nameItem.get(), nameKey);
        SetKey(popup->TextInfoItem.get(), descriptionKey);
    }
    // Shown again for another item, the popup reloads.
    if (shopItemPopup_obj->activeSelf()) shopItemPopup_obj->SetActive(false);
    shopItemPopup_obj->SetActive(true);
}

void ShopItemGeneric::ButInfoClose() {
    PlayClickSound();
    gameObject()->SetActive(false);
}

void ShopItemGeneric::SetItemGrayColor(engine::Image* image) {
    if (image) image->material = grayscaleMaterial;
}

void ShopItemGeneric::SetItemNormalColor(engine::Image* image) {
    if (image) image->material = nullptr;
}

// Puts the card into a neutral grey state that the derived cards build on. Coming soon and locked
// cards stay grey; the owned and buyable paths restore the colours through SetMaterials(false).
void ShopItemGeneric::Generic_CheckAvalableItem() {
    SetButtonEquip(false);
    SetEquipIndicator(false);
    SetCheckboxEquip(false);
    Show(indicatorNew.get(), false);
    if (iconItem && IconsItemsManager::Instance) {
        iconItem->sprite = IconsItemsManager::Instance->GetIconItemByType(idItem, typeItem);
        // Resized only when a sprite was found, as there is no picture to take the size from
        // otherwise.
        if (iconItem->sprite) iconItem->SetNativeSize();
    }
    SetMaterials(true);
}

void ShopItemGeneric::SetMaterials(bool grey) {
    // A null material gives the image its normal look back.
    for (engine::Image* image : {iconItem.get(), bgItem.get(), plateItem.get()})
        if (image) image->material = grey ? grayscaleMaterial : nullptr;
}

// Ends in the locked layout with the unlock button and level hidden, so the card offers no way to
// pay.
void ShopItemGeneric::ShowComingSoon() {
    Show(unlockAtLevelTxt.get(), false);
    SetKey(unlockAtLevelTitle.get(), "_ttlComingSoon");
    Show(buttonUnlock.get(), false);
    HideParameterRows();
    CloseNotOwned(false);
}

void ShopItemGeneric::ShowLevelLocked(int level, int unlockPrice) {
    Show(unlockAtLevelTxt.get(), true);
    SetText(unlockAtLevelTxt.get(), std::to_string(level));
    SetKey(unlockAtLevelTitle.get(), "_level_needed");
    // The unlock button sits on the lock overlay and shows with it.
    Show(buttonUnlock.get(), true);
    SetText(priceUnlock.get(), Counter::NumFormatStr(unlockPrice));
    HideParameterRows();
}

void ShopItemGeneric::HideParameterRows() {
    Show(clipSize_info.get(), false);
    Show(damage_info.get(), false);
    SetLabelEnabled(currentRangeDamage.get(), false);
    SetLabelEnabled(currentRangeClipSize.get(), false);
}

// The last step for an item not owned: the buy button and the lock overlay exclude each other, and
// upgrade, charge and dots are hidden in both cases.
void ShopItemGeneric::CloseNotOwned(bool buyable) {
    SetLabelEnabled(upgradeRangeDamageStep.get(), false);
    SetLabelEnabled(upgradeRangeClipSize.get(), false);
    Show(ammoCountObj.get(), false);
    Show(buttonBuy.get(), buyable);
    Show(buttonUpgrade.get(), false);
    Show(buttonAmmo.get(), false);
    Show(lockedObj.get(), !buyable);
    Show(dotHoder.get(), false);
}

void ShopItemGeneric::SetKey(engine::Text* label, const std::string& key) {
    if (!label) return;
    // A label with its own localizer also keeps the key, so it can be translated again later; a
    // plain label gets the finished text once.
    if (auto* localized = label->gameObject()->GetComponent<LocalizedText>()) {
        localized->key = key;
        localized->Localize(key);
    } else {
        label->SetText(LocalizationManager::GetTranslate(key, -1));
    }
}

void ShopItemGeneric::SetText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Switches the text component and leaves its object active, whereas Show turns off the whole
// object with its children.
void ShopItemGeneric::SetLabelEnabled(engine::Text* label, bool enabled) {
    if (label) label->SetEnabled(enabled);
}

// A null part becomes a null object, which the other overload ignores, so cards may leave widgets
// unassigned.
void ShopItemGeneric::Show(engine::Component* part, bool act) {
    Show(OwnerOf(part), act);
}

void ShopItemGeneric::Show(engine::GameObject* go, bool act) {
    if (go) go->SetActive(act);
}

void ShopItemGeneric::PlayUpgradeSound() {
    if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundUpgrade);
}

void ShopItemGeneric::PlayClickSound() {
    SoundManager::Click();
}

}  // namespace lastwall
