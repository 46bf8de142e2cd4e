/*
 * Runs the shop's slots: SlotShop for weapons, SlotShopItem for boosters and defenders. From Start
 * on, a slot keeps a pointer to its profile record, and UpdateSlot redraws it from that record as
 * locked, empty or filled. The clear and buy buttons therefore change the record first and redraw
 * afterwards. Cards reach the slots through static events, heard between OnEnable and OnDisable,
 * and the slots raise events of their own when an item arrives or leaves.
 */
#include "home/shop/slot_shop.h"

#include <functional>

#include "core/analytics/analytics_manager.h"
#include "core/audio/sound_manager.h"
#include "core/feedback/icons_items_manager.h"
#include "core/profile/player_profile.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/shop/shop_item_generic.h"
#include "home/shop/shop_item_weapon.h"
#include "home/shop/shop_windows.h"

namespace lastwall {

namespace {
constexpr int kNone = -100;
// Filled slots hold ids from 0 up, so this value matches none of them and the redraw plays no
// highlight.
constexpr int kHighlightNothing = -200;

void Show(engine::GameObject* go, bool act) {
    if (go) go->SetActive(act);
}

void Show(engine::Component* part, bool act) {
    if (part) part->gameObject()->SetActive(act);
}

// Takes a pointer to member so that the clip is read only after the sound manager is known to
// exist.
void PlayClip(SoundManager::Clip SoundManager::*clip) {
    if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance.get()->*clip);
}

// The icon at its native size; restarted (switched off and on) when it is the one highlighted.
void ShowIcon(engine::Image* icon, std::shared_ptr<engine::Sprite> sprite, bool restart) {
    if (!icon) return;
    // A null sprite is assigned as well, so the icon of the previous item does not linger; only
    // the resizing is skipped.
    icon->sprite = std::move(sprite);
    if (icon->sprite) icon->SetNativeSize();
    if (restart) {
        icon->gameObject()->SetActive(false);
        icon->gameObject()->SetActive(true);
    }
}

void Highlight(engine::Animator* animator) {
    if (animator) animator->SetTrigger("Highlighted");
}

A_C_E SlotBoughtEvent(TYPE_ITEM kind) {
    switch (kind) {
        case TYPE_ITEM::WEAPON:
            return A_C_E::qn10_Weapon5_BuySlot;
        case TYPE_ITEM::BOOSTER:
            return A_C_E::qn8_Booster5_BuySlot;
        case TYPE_ITEM::DEFENDER:
            return A_C_E::qn9_Defender5_BuySlot;
        default:
            return A_C_E::none;
    }
}

// A kind without a slot event maps to none and sends nothing.
void SendSlotBought(TYPE_ITEM kind) {
    const A_C_E event = SlotBoughtEvent(kind);
    if (event != A_C_E::none)
        AnalyticsManager::MyCustomEvent(event, {}, {T_A_D::deviceProfile, T_A_D::playerProfile});
}

// Clears a slot record: unlocked, empty, price 0; its item's slot mark goes.
void ResetSlotRecord(int slotId, TYPE_ITEM kind, SlotItemData* record) {
    if (!record) return;
    SlotItemData cleared = *record;
    // Read before the id is overwritten, because ItemSlot is given the leaving item beside the
    // cleared record. The callers redraw from currentSlotInfo straight afterwards and so count on
    // that call updating the record it points to.
    const int old = cleared.itemIdSlot;
    cleared.priceSlotOnlook = 0;
    cleared.enableSlot = true;
    cleared.itemIdSlot = kNone;
    PlayerProfile::ItemSlot(slotId, cleared, old, kind);
}

// Pays a locked slot's unlock price in coins or gems; short of them, `onShort` gets the missing
// amount and nothing changes.
bool PaySlot(const SlotItemData* record, bool gems, const std::function<void(int)>& onShort) {
    // A slot that is already unlocked is refused, so it cannot be paid for twice. Success only
    // takes the money; the caller must still reset the record to unlock the slot.
    if (!record || record->enableSlot) return false;
    const int price = record->priceSlotOnlook;
    const int balance = gems ? PlayerProfile::SavedGems() : PlayerProfile::SavedCoins();
    // With a price of 500 and 300 held, onShort gets 200. Holding exactly 500 pays and leaves 0.
    if (balance < price) {
        onShort(price - balance);
        return false;
    }
    if (gems)
        PlayerProfile::SavedGems(balance - price);
    else
        PlayerProfile::SavedCoins(balance - price);
    return true;
}
}  // namespace

// ---- Weapon slot -----------------------------------------------------------------------------

void SlotShop::OnEnable() {
    // The lambdas capture this, so they are registered with this slot as owner and OnDisable
    // removes them by that owner.
    ShopItemWeapon::OnItemBuyClip.Add([this](int item) { OnItemBuyClip(item); }, this);
    ShopItemGeneric::OnItemSetSlot.Add(
        [this](TYPE_ITEM kind, int slot, int item) { OnItemSetSlot(kind, slot, item); }, this);
    // The event is static and shared, so a weapon slot also hears when another one is cleared.
    OnClearSlot.Add([this](int slot, int item, TYPE_ITEM kind) { OnClearSlotDo(slot, item, kind); },
                    this);
}

void SlotShop::OnDisable() {
    ShopItemWeapon::OnItemBuyClip.RemoveOwner(this);
    ShopItemGeneric::OnItemSetSlot.RemoveOwner(this);
    OnClearSlot.RemoveOwner(this);
}

void SlotShop::Start() {
    // Null until this runs. UpdateSlot and the handlers check for that, since an event can come in
    // after OnEnable but before Start.
    currentSlotInfo = PlayerProfile::ItemSlot(slotId, typeItem);
    UpdateSlot(kHighlightNothing);
}

// Hides the parts that depend on the slot's state, then switches on those the current state needs.
// itemId names the weapon to animate, and a slot holding another weapon redraws without the
// highlight.
void SlotShop::UpdateSlot(int itemId) {
    if (activeSlotButton) activeSlotButton->interactable = false;
    for (engine::GameObject* part :
         {buyButton.get(), countClips.get(), emptyText.get(), bgSlot.get(), GoClipsUnlimit.get()})
        Show(part, false);
    // The unlimited branch hides this label, so it has to come back here before a weapon with
    // counted clips is drawn.
    Show(weaponClips.get(), true);
    // Cleared so that an empty slot, or a weapon without a record, does not keep the previous
    // weapon's clips.
    weaponInfo = PlayerWeapon{};
    if (!currentSlotInfo) return;
    if (!currentSlotInfo->enableSlot) {
        Show(buyButton.get(), true);
        Show(weaponInSlot.get(), false);
        if (priceBuy) priceBuy->SetText(std::to_string(currentSlotInfo->priceSlotOnlook));
        return;
    }
    if (activeSlotButton) activeSlotButton->interactable = true;
    Show(bgSlot.get(), true);
    const int weapon = currentSlotInfo->itemIdSlot;
    if (weapon < 0) {
        Show(emptyText.get(), true);
        Show(weaponInSlot.get(), false);
        return;
    }
    Show(weaponInSlot.get(), true);
    if (weapon == itemId) Highlight(slotAnim.get());
    CheckCleanButton();
    if (PlayerWeapon* record = PlayerProfile::InfoItem<PlayerWeapon>(weapon, typeItem))
        weaponInfo = *record;
    // Either mark is enough: a clipsCount of -100 or less, or an ammunition count of exactly -100.
    // A clipsCount from -99 to -1 without the second mark shows no counter at all.
    const bool unlimited = weaponInfo.clipsCount <= kNone ||
                           PlayerProfile::GetAmmoOrBulletsCountWeapon(weapon, typeItem) == kNone;
    if (unlimited) {
        Show(countClips.get(), true);
        if (weaponClips) weaponClips->color = engine::Color::White();
        Show(weaponClips.get(), false);
        Show(GoClipsUnlimit.get(), true);
    } else if (weaponInfo.clipsCount >= 0) {
        Show(countClips.get(), true);
        if (weaponClips) {
            weaponClips->SetText(std::to_string(weaponInfo.clipsCount));
            const float x = weaponInfo.clipsCount > 0 ? 1.0f : 0.0f;
            weaponClips->color = {1, x, x, 1};
        }
    }
    const IconsItemsManager* icons = IconsItemsManager::Instance.get();
    std::shared_ptr<engine::Sprite> sprite;
    // The id is known to be 0 or more here, so the cast is sound. An id past the list leaves the
    // sprite null and the slot without a picture.
    if (icons && static_cast<size_t>(weapon) < icons->iconsWeaponList.size())
        sprite = icons->iconsWeaponList[static_cast<size_t>(weapon)];
    ShowIcon(iconWeapon.get(), sprite, itemId == weapon);
}

void SlotShop::OnItemBuyClip(int itemId) {
    // Runs in each enabled weapon slot, whichever weapon got the clip; UpdateSlot's comparison
    // picks the one to animate.
    UpdateSlot(itemId);
}

void SlotShop::OnClearSlotDo(int, int, TYPE_ITEM) {
    // Clearing another slot may leave this one with the last weapon, so its button is checked
    // again.
    CheckCleanButton();
}

void SlotShop::CheckCleanButton() {
    // A locked slot has nothing to clear, and the last weapon stays.
    const bool unlocked = currentSlotInfo && currentSlotInfo->enableSlot;
    Show(iconCleanButton.get(), unlocked && PlayerProfile::CheckMinNotEmptyWeaponSlot());
}

void SlotShop::OnItemSetSlot(TYPE_ITEM typeIt, int slot, int itemID) {
    // Done before the slot is compared, because a change in another slot can decide whether this
    // one may be cleared.
    CheckCleanButton();
    if (slot != slotId || typeIt != typeItem || !currentSlotInfo) return;
    OnGetItemToSlot.Raise(itemID, typeIt);
    // The arrival is announced before the departure. An old id of -100 means the slot was empty,
    // so no weapon goes back.
    if (currentSlotInfo->itemIdSlot_OLD != kNone)
        OnReturnItemFromSlot.Raise(slotId, currentSlotInfo->itemIdSlot_OLD, typeIt);
    UpdateSlot(kHighlightNothing);
}

// Serves clearing and buying alike, as both end with an unlocked, empty slot. On a locked slot it
// must follow a successful payment.
void SlotShop::ResetSlot() {
    ResetSlotRecord(slotId, typeItem, currentSlotInfo);
}

void SlotShop::SetActiveMy(engine::GameObject* go, bool act) {
    if (!go) {
        engine::Log::Debug("SetActiveMy::ObjectNotFound");
        return;
    }
    go->SetActive(act);
}

void SlotShop::OpenWinNeedCoins(int needCoins) {
    ShopWindows::OpenNeedCoins(*this, needCoins);
}

void SlotShop::ButClearSlot() {
    if (!currentSlotInfo || !currentSlotInfo->enableSlot) return;
    // The same test that hides the clear button, repeated so that a press cannot remove the last
    // weapon.
    if (!PlayerProfile::CheckMinNotEmptyWeaponSlot()) return;
    // ResetSlot overwrites the id, and the event below still needs it.
    const int old = currentSlotInfo->itemIdSlot;
    ResetSlot();
    UpdateSlot(kHighlightNothing);
    OnClearSlot.Raise(slotId, old, typeItem);
    SoundManager::Click();
}

void SlotShop::ButExpandSlot() {
    if (!PaySlot(currentSlotInfo, false, [this](int missing) { OpenWinNeedCoins(missing); }))
        return;
    // Reached only once the price is paid; the reset is what unlocks the slot.
    ResetSlot();
    UpdateSlot(kHighlightNothing);
    PlayClip(&SoundManager::soundUpgrade);
    SendSlotBought(TYPE_ITEM::WEAPON);
}

// ---- Booster or defender slot ----------------------------------------------------------------

void SlotShopItem::OnEnable() {
    ShopItemGeneric::OnItemBuyAmmo.Add(
        [this](TYPE_ITEM kind, int item) { OnItemBuyAmmo(kind, item); }, this);
    ShopItemGeneric::OnItemSetSlot.Add(
        [this](TYPE_ITEM kind, int slot, int item) { OnItemSetSlot(kind, slot, item); }, this);
}

void SlotShopItem::OnDisable() {
    ShopItemGeneric::OnItemBuyAmmo.RemoveOwner(this);
    ShopItemGeneric::OnItemSetSlot.RemoveOwner(this);
}

void SlotShopItem::Start() {
    currentSlotInfo = PlayerProfile::ItemSlot(slotId, typeItem);
    UpdateSlot(kHighlightNothing);
}

void SlotShopItem::UpdateSlot(int idItem) {
    for (engine::GameObject* part : {buyButton.get(), countAmmo.get(), emptyInfo.get()})
        Show(part, false);
    if (!currentSlotInfo) return;
    // The button also shows on an empty unlocked slot. Unlike weapon slots, these have no minimum
    // that must stay filled.
    Show(clearButton.get(), currentSlotInfo->enableSlot);
    if (!currentSlotInfo->enableSlot) {
        Show(buyButton.get(), true);
        Show(itemInSlot.get(), false);
        if (priceBuy) priceBuy->SetText(std::to_string(currentSlotInfo->priceSlotOnlook));
        return;
    }
    const int item = currentSlotInfo->itemIdSlot;
    if (item < 0) {
        Show(emptyInfo.get(), true);
        Show(itemInSlot.get(), false);
        return;
    }
    Show(itemInSlot.get(), true);
    if (item == idItem) Highlight(slotAnim.get());
    const int count = PlayerProfile::GetAmmoCountItem(item, typeItem);
    // A negative count leaves the counter hidden, while 0 is shown in red.
    if (count >= 0) {
        Show(countAmmo.get(), true);
        if (itemAmmo) {
            itemAmmo->SetText(std::to_string(count));
            itemAmmo->color = count == 0 ? engine::Color{1, 0, 0, 1} : engine::Color::White();
        }
    }
    ShowIcon(iconItem.get(),
             IconsItemsManager::Instance
                 ? IconsItemsManager::Instance->GetIconItemByType(item, typeItem)
                 : nullptr,
             item == idItem);
}

void SlotShopItem::OnItemBuyAmmo(TYPE_ITEM typeIt, int idItem) {
    // Booster and defender ids both start at 0, so the id alone could match an item of the other
    // kind.
    if (typeIt == typeItem) UpdateSlot(idItem);
}

void SlotShopItem::OnItemSetSlot(TYPE_ITEM typeIt, int slot, int itemID) {
    if (slot != slotId || typeIt != typeItem || !currentSlotInfo) return;
    PlayClip(&SoundManager::swapGun);
    OnGetItemToSlotShopItem.Raise(itemID, typeIt);
    // A replaced item is announced through the same event as a cleared one; -100 means nothing was
    // there before.
    if (currentSlotInfo->itemIdSlot_OLD != kNone)
        OnClearSlot.Raise(slotId, currentSlotInfo->itemIdSlot_OLD, typeItem);
    UpdateSlot(kHighlightNothing);
}

void SlotShopItem::ResetSlot() {
    ResetSlotRecord(slotId, typeItem, currentSlotInfo);
}

void SlotShopItem::OpenWinNeedCoins(int needCoins) {
    ShopWindows::OpenNeedCoins(*this, needCoins);
}

void SlotShopItem::OpenWinNeedGems(int needGems) {
    ShopWindows::OpenNeedGems(needGems, NEED_GEMS_FOR::weapon_slot);
}

void SlotShopItem::ButClearSlot() {
    // Only an unlocked slot can be cleared; clearing a locked one would unlock it for free.
    if (!currentSlotInfo || !currentSlotInfo->enableSlot) return;
    const int old = currentSlotInfo->itemIdSlot;
    ResetSlot();
    UpdateSlot(kHighlightNothing);
    // An empty slot can be cleared too, and the event then carries its negative id, so listeners
    // must not take the item for a valid index.
    OnClearSlot.Raise(slotId, old, typeItem);
    PlayClip(&SoundManager::swapGun);
}

void SlotShopItem::ButExpandSlot() {
    Expand(false);
}

void SlotShopItem::ButExpandSlotGems() {
    Expand(true);
}

// The flag picks both the balance that pays and the window that opens when it falls short.
void SlotShopItem::Expand(bool gems) {
    const auto onShort = [this, gems](int missing) {
        if (gems)
            OpenWinNeedGems(missing);
        else
            OpenWinNeedCoins(missing);
    };
    // False covers a missing record, an unlocked slot and too little money; only the last opens a
    // window, from inside PaySlot.
    if (!PaySlot(currentSlotInfo, gems, onShort)) return;
    ResetSlot();
    UpdateSlot(kHighlightNothing);
    PlayClip(&SoundManager::soundUpgrade);
    SendSlotBought(typeItem);
}

}  // namespace lastwall
