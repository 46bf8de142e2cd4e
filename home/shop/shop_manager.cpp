/*
 * Sets up the shop's cards and switches its panels. Start first repairs the saved item and slot
 * lists, then opens the first panel and makes the cards, so the cards are built over lists that
 * have been checked. Later presses enter through SwichPanel, which looks the panel up in
 * shopPanels and uses its position there as the tab index. A second manager flags itself in Awake,
 * and OnEnable and Start then leave the scene alone.
 */
#include "home/shop/shop_manager.h"

#include <string>

#include "core/analytics/analytics_manager.h"
#include "core/audio/sound_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "home/shop/shop_item_booster.h"
#include "home/shop/shop_item_defender.h"
#include "home/shop/shop_item_weapon.h"

namespace lastwall {

namespace {
// Stands for an empty slot, for an item in no slot and, as an itemId, for an item that is not
// owned.
constexpr int kNone = -100;

struct PanelEvent {
    const char* name;
    A_C_E event;
};
// The key is the panel object's name, so a panel renamed in the scene no longer finds its event
// and SwichPanel reports it as unknown.
constexpr PanelEvent kPanelEvents[] = {
    {"_ShopCoins", A_C_E::qn12_openWinShopCoins},
    {"_ShopGuns", A_C_E::qn12_openWinShopGuns},
    {"_ShopBoosters", A_C_E::qn12_openWinShopBoosters},
    {"_ShopDefenders", A_C_E::qn12_openWinShopDefenders},
};

// One kind's item and slot lists made consistent: a slot names an owned item that names it
// back, and no level is negative.
template <class Items, class Slots>
void RepairKind(Items& items, Slots& slots, TYPE_ITEM kind) {
    const std::string name(platform::EnumName(kind));
    // Slots are handled first because the item pass below compares against them. If slot 2 names
    // item 5 and item 5 is not owned, slot 2 becomes -100 here, and an item 5 that still names
    // slot 2 loses that mark in the second pass.
    for (size_t s = 0; s < slots.size(); ++s) {
        const int item = slots[s].itemIdSlot;
        if (item < 0) continue;
        const bool owned = static_cast<size_t>(item) < items.size() &&
                           items[static_cast<size_t>(item)].itemId != kNone;
        if (owned) continue;
        engine::Log::Warning("ShopManager:: ", name, " slot ", s, " named item ", item,
                             ", which is not owned; the slot is emptied");
        slots[s].itemIdSlot = kNone;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        auto& record = items[i];
        if (record.itemUpLevel < 0) {
            engine::Log::Warning("ShopManager:: ", name, " ", i, " had level ", record.itemUpLevel,
                                 "; it reads 0");
            record.itemUpLevel = 0;
        }
        if (record.slotId == kNone) continue;
        // The range is tested before the slot is read: slotId 7 in a list of 4 slots fails here
        // and is cleared without indexing past the end.
        const bool claimed =
            record.slotId >= 0 && static_cast<size_t>(record.slotId) < slots.size() &&
            slots[static_cast<size_t>(record.slotId)].itemIdSlot == static_cast<int>(i);
        if (claimed) continue;
        engine::Log::Warning("ShopManager:: ", name, " ", i, " named slot ", record.slotId,
                             ", which does not hold it; it is in no slot");
        record.slotId = kNone;
    }
}
}  // namespace

void ShopManager::Awake() {
    if (Instance && Instance.get() != this) {
        // OnEnable and Start test this flag, so an extra manager that still gets those calls after
        // Destroy makes no second set of cards.
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void ShopManager::OnDestroy() {
    // Only the registered manager clears Instance; a duplicate going away must leave the first one
    // reachable.
    if (Instance.get() == this) Instance.reset();
}

void ShopManager::OnEnable() {
    if (duplicate_ || !gunPanel) return;
    engine::ScrollRect* scroll = gunPanel->GetComponentInParent<engine::ScrollRect>();
    if (!scroll) return;
    // Weapon 0 is the starting pistol. Its level is read each time the manager is enabled, so this
    // method lets the list scroll from the first enabling after the level rises above 0.
    const bool upgraded = PlayerProfile::ItemCurrentUpgrade(0, TYPE_ITEM::WEAPON) > 0;
    scroll->SetEnabled(upgraded);
    if (!upgraded)
        engine::Log::Debug("ShopManager:: the weapon list stays until the pistol's first upgrade");
}

void ShopManager::Start() {
    if (duplicate_) return;
    RepairSavedRecords();
    // The panels are all hidden before the first is shown, so one left open in the scene does not
    // stay visible beside it.
    DisableObj();
    if (!shopPanels.empty() && shopPanels[0]) shopPanels[0]->SetActive(true);
    SetActiveBut(0);
    MakeCards<ShopItemWeapon>(gunItem, gunPanel.get(), shopItemPopup_Weapon.get(),
                              PlayerProfile::countWeaponsSetup);
    MakeCards<ShopItemBooster>(boosterItem, boosterPanel.get(), shopItemPopup_Booster.get(),
                               PlayerProfile::countBoostersSetup);
    MakeCards<ShopItemDefender>(defenderItem, defenderPanel.get(), shopItemPopup_Defender.get(),
                                PlayerProfile::countDefendersSetup);
}

// Fills a panel with `count` cards of one kind, with ids running from 0 to count - 1. The kind is
// derived from the Card type, and a type that is neither weapon nor booster is labelled DEFENDER,
// so a new card type needs its own case in that chain.
template <class Card>
void ShopManager::MakeCards(const engine::Template* card, engine::GameObject* panel,
                            engine::GameObject* popup, int count) {
    // This comes before the template check, so a popup left open in the scene is closed even when
    // no cards can be made.
    if (popup) popup->SetActive(false);
    if (!card || !panel) {
        engine::Log::Warning("ShopManager:: a card template or its panel is missing");
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy =
            engine::Instantiate(*card, {0, 0, 0}, engine::Quat::Identity(), panel->transform());
        Card* item = copy ? copy->GetComponent<Card>() : nullptr;
        if (!item) continue;
        // Named by kind and id, so scripts find them.
        copy->SetName(card->name + std::to_string(i));
        // These fields are set after Instantiate has returned, so nothing a card does during that
        // call may depend on its id, kind or popups.
        item->shopItemPopup_Weapon = shopItemPopup_Weapon;
        item->shopItemPopup_Booster = shopItemPopup_Booster;
        item->shopItemPopup_Defender = shopItemPopup_Defender;
        item->idItem = i;
        item->typeItem = std::is_same_v<Card, ShopItemWeapon>    ? TYPE_ITEM::WEAPON
                         : std::is_same_v<Card, ShopItemBooster> ? TYPE_ITEM::BOOSTER
                                                                 : TYPE_ITEM::DEFENDER;
    }
}

void ShopManager::RepairSavedRecords() {
    if (!PlayerProfile::gameData) return;
    // A reference, so the repairs change the loaded profile itself and not a copy.
    PlrProfData& data = *PlayerProfile::gameData;
    RepairKind(data.playerWeapons, data.weaponSlots, TYPE_ITEM::WEAPON);
    RepairKind(data.playerBoosters, data.boosterSlots, TYPE_ITEM::BOOSTER);
    RepairKind(data.playerDefenders, data.defenderSlots, TYPE_ITEM::DEFENDER);
}

void ShopManager::DisableObj() {
    for (auto& panel : shopPanels)
        if (panel) panel->SetActive(false);
}

void ShopManager::ActivePanel(engine::GameObject* obj) {
    if (obj) obj->SetActive(true);
}

// Both arrays follow the tab order of shopPanels and must be kept in step with it. An index
// outside 0 to 3 matches no tab and leaves all four in their inactive look.
void ShopManager::SetActiveBut(int i) {
    engine::Image* buttons[] = {upgradeBut.get(), upgradeBoostersBut.get(),
                                upgradeDefendersBtn.get(), buyCoinBut.get()};
    engine::GameObject* lights[] = {upgradeLight.get(), upgradeBoostersLight.get(),
                                    upgradeDefendersLight.get(), buyCoinLight.get()};
    for (int k = 0; k < 4; ++k) {
        if (buttons[k]) buttons[k]->sprite = k == i ? buttonActiveImage : buttonInActiveImage;
        if (lights[k]) lights[k]->SetActive(k == i);
    }
}

void ShopManager::SwichPanel(engine::GameObject* obj) {
    int index = -1;
    for (size_t i = 0; i < shopPanels.size(); ++i)
        if (obj && shopPanels[i].get() == obj) index = static_cast<int>(i);
    // A null panel or one not in shopPanels only clicks: the open panel stays, and nothing is
    // reported.
    if (index < 0) {
        SoundManager::Click();
        return;
    }
    DisableObj();
    obj->SetActive(true);
    SetActiveBut(index);
    const std::string& name = obj->name();
    // Stays none unless the name is in the table; "_ShopGuns", for example, gives
    // qn12_openWinShopGuns.
    A_C_E event = A_C_E::none;
    for (const PanelEvent& entry : kPanelEvents)
        if (name == entry.name) event = entry.event;
    if (event != A_C_E::none) {
        AnalyticsManager::MyCustomEvent(event, {}, {T_A_D::deviceProfile, T_A_D::playerProfile});
    } else {
        engine::Log::Error("SwichPanel::A_C_E.none::No Analytics Id for obj.name=", name);
        // An unknown panel is still reported, under the none event, with its name as a parameter
        // to tell which one it was.
        AnalyticsManager::MyCustomEvent(A_C_E::none, {{A_C_P::qn_mainPanelName, name}});
    }
    SoundManager::Click();
}

}  // namespace lastwall
