#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/analytics/event_names.h"
#include "core/profile/player_profile.h"
#include "core/tables/item_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "home/shop/shop_texts.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace lastwall {

struct PlayerBooster;
struct PlayerItem;

// One shop card (or the info popup of its kind): what every kind shares. The widgets are set
// by the scene; a missing one is skipped. The card reads and changes the player's saved records
// in place.
class ShopItemGeneric : public engine::Component {
public:
    // After a booster charge or a defender hire: (kind, item).
    static inline engine::Event<TYPE_ITEM, int> OnItemBuyAmmo;
    // A card put its item into a slot: (kind, slot, item).
    static inline engine::Event<TYPE_ITEM, int, int> OnItemSetSlot;
    // Declared for the inventory kind; never raised.
    static inline engine::Event<int, TYPE_ITEM> OnChangeWeaponInSlot;

    bool isInfoItemPopup = false;
    int idItem = 0;
    TYPE_ITEM typeItem = TYPE_ITEM::NONE;
    engine::Handle<engine::GameObject> shopItemPopup_obj;
    engine::Handle<engine::GameObject> shopItemPopup_Weapon;
    engine::Handle<engine::GameObject> shopItemPopup_Booster;
    engine::Handle<engine::GameObject> shopItemPopup_Defender;
    engine::Handle<engine::Text> TextInfoItem;
    int countUpgrade = 0;
    std::vector<engine::Handle<engine::Image>> upgradeDots;
    bool isMaxUp = false;
    engine::Handle<engine::Button> butInfoShow, buttonBuy, buttonUnlock, buttonUpgrade, buttonAmmo,
        buttonEquip, buttonOk;
    engine::Handle<engine::Text> priceUp, priceAmmo, priceBuy, priceUnlock;
    engine::Handle<engine::Text> nameItem;
    engine::Handle<engine::Text> ammoCount;
    engine::Handle<engine::Image> iconItem, bgItem, plateItem;
    engine::Handle<engine::GameObject> lockedObj, ammoCountObj;
    engine::Handle<engine::Text> unlockAtLevelTxt, unlockAtLevelTitle;
    engine::Handle<engine::GameObject> dot, dotHoder, selectedIndicator, checkboxEquip,
        indicatorNew;
    std::shared_ptr<engine::Sprite> dotImageOn, dotImageOff;
    bool isLoadGame = false;
    std::shared_ptr<engine::Material> grayscaleMaterial;
    engine::Handle<engine::Animator> iconAnim, ammoCountAnim, dotHolderAnim;
    engine::Handle<engine::Text> levelWeaponCountText;
    engine::Handle<engine::Text> currentRangeAccuranceDescription, currentRangeAccurance,
        upgradeRangeAccurance;
    engine::Handle<engine::Text> currentRangeClipSizeDescription, currentRangeClipSize,
        upgradeRangeClipSize;
    engine::Handle<engine::Text> currentRangeDamageDescription, currentRangeDamage,
        upgradeRangeDamageStep;
    engine::Handle<engine::GameObject> clipCount_info, damage_info, clipSize_info, accurance_info;
    bool isPopupWindow = false;

    void Start() override;

    virtual void LoadItemInfo() {}
    virtual void SetItemActive() {}
    virtual void CheckAvalableItem() {}

    // The stored level, or -1 once it is not below countUpgrade. Writing raises it by one.
    int ItmCurrentUpgrade() const;
    void ItmCurrentUpgrade(int value);

    void SetNameItem(const std::string& name);
    void SetActiveMy(engine::GameObject* go, bool act, const std::string& what);
    void SetButtonEquip(bool act);
    void SetEquipIndicator(bool act);
    void SetCheckboxEquip(bool act);
    void SetButtonOk22(bool act);
    void UpdateAmmoPrice(int price);
    void ManagerButtonIconCurrency(engine::Button* button, bool act);
    void SetDots(int n);
    void AddDotsSprite();
    void AnimateIcon();
    void AnimateAmmo();
    void AnimateUpgradeDots();
    void ShowIncEffectText(int price, engine::GameObject* go);
    void SetEventAnalyticsBuy(A_C_E event);
    void SetEventOnItemBuyAmmo();
    void OpenWinNeedCoins(int needCoins);
    void OpenWinNeedGems(int needGems);
    int FindEmptySlot(int itemId, int slotId) const;
    void ProceedEquipItem(int slotIdTmp, int emptySlot);
    void CheckEquipProceed(int slotId);
    void OnGetItemToSlot(int itemId, TYPE_ITEM type);
    // The info popup of this card's kind, showing this item.
    void ButInfoShow(const std::string& nameKey, const std::string& descriptionKey);
    void ButInfoClose();
    void SetItemGrayColor(engine::Image* image);
    void SetItemNormalColor(engine::Image* image);

protected:
    // The common start of every state check.
    void Generic_CheckAvalableItem();
    // The info button opens the popup for this card's item (attached once).
    void AddButtonsListener(std::string nameKey, std::string descriptionKey);
    // The coming-soon state: its title, no unlock button, no parameter rows, not owned.
    void ShowComingSoon();
    // The level-locked state: the level needed, its title and the unlock price.
    void ShowLevelLocked(int level, int unlockPrice);
    void HideParameterRows();
    // Shows the lock overlay, buy button and hidden owned parts of a card that is not owned.
    void CloseNotOwned(bool buyable);
    // A label's text as a localisation key: its localising component translates it.
    static void SetKey(engine::Text* label, const std::string& key);
    static void SetText(engine::Text* label, const std::string& text);
    static void SetLabelEnabled(engine::Text* label, bool enabled);
    static void Show(engine::Component* part, bool act);
    static void Show(engine::GameObject* go, bool act);
    void SetMaterials(bool grey);
    // Takes `price` coins; short of them, opens the need-coins window with the missing amount
    // and changes nothing.
    bool Pay(int price);
    // The common part of a purchase: the price paid with its floating text at `go`, and the
    // item no longer new. False when the player was short.
    bool PayForItem(int price, engine::GameObject* go, PlayerItem& record);
    static engine::GameObject* ObjectOf(engine::Button* button);
    // The equip step shared by the kinds: true when the item went into a slot.
    bool EquipToFreeSlot(PlayerItem& record);
    // Plays one of the sound manager's clips, when there is one.
    static void PlayUpgradeSound();
    static void PlayClickSound();

    // The buy and unlock flow of every kind: the price paid (short of coins, nothing else), the
    // owned record made, the item equipped, the card state recomputed, the upgrade sound and
    // `event`.
    void BuyItem(PlayerItem* record, int price, engine::GameObject* go, A_C_E event);
    // Booster and defender cards follow the booster and defender slots while enabled, and
    // reload when shown again.
    void FollowItemSlots(std::function<void(int, int, TYPE_ITEM)> onClearSlot);
    void StopFollowingItemSlots();
    // The owned state's common start: full colours, one dot a level, isMaxUp from the level.
    void BeginOwned();
    // The owned state's buttons: upgrade in place of buy, no lock, the dots shown.
    void ShowOwnedButtons();
    // The buyable state's common part, after the kind's current values (which show the damage
    // row when there is a damage to show): colours, the new badge, the buy price and the other
    // parameter rows.
    void ShowBuyable(int price, bool withClipSizeRow);
    // isMaxUp from the stored level: at the last level, or past it.
    void UpdateMaxUp();
    // An owned item in no slot goes into one and is no longer new: true when it went.
    bool EquipAsNotNew(PlayerItem* record);
    // The item of this card left its slot (cleared or replaced): it can be equipped again.
    // False when the event is about another item.
    bool TakeBackFromSlot(PlayerItem* record, int idIt, TYPE_ITEM typeIt);
    // The start of a booster charge or a defender hire: nothing without charges to buy, at the
    // limit (before any talk of coins) or short of coins.
    bool PayForCharge(PlayerBooster* record, int countMax, int price);
    // One more charge or hire bought: both counts raised and stored, the counter shown.
    template <class Record>
    void StoreOneMoreCharge(Record* record);
    // The start of an upgrade: nothing at the last level or short of `price`; else `price`
    // paid, the upgrade sound and the floating `shownPrice`.
    bool PayForUpgrade(int price, int shownPrice);

    // Set by the kinds' loads: the item cannot be sold and shows as coming soon.
    bool comingSoon_ = false;

private:
    std::string infoName_, infoDescription_;
    bool infoListenerAttached_ = false;
};

template <class Record>
void ShopItemGeneric::StoreOneMoreCharge(Record* record) {
    Record bought = *record;
    bought.countBuyed += 1;
    bought.ammoCount += 1;
    PlayerProfile::InfoItem(idItem, bought, typeItem);
    ShowCount(ammoCount.get(), record->ammoCount);
}

}  // namespace lastwall
