/*
 * Keeps one HUD slot in step with the saved profile. Awake copies the slot record and starts the
 * opening delay, then UpdateSlot turns the record into a state, icon, colour and count. While
 * enabled, the slot listens to shared events: spending ammunition changes the local count, a
 * selection changes the mark, and a bonus pick-up runs UpdateSlot again. The cooldown is separate:
 * a subclass calls CheckCoolDownCounter from its own Update.
 */
#include "battle/ui/slot_battle_generic.h"

#include <algorithm>

#include "battle/hero/character_manager_by_slot.h"
#include "battle/hero/player_controller.h"
#include "battle/ui/slot_counts.h"
#include "battle/weapons/coin_item.h"
#include "core/feedback/icons_items_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/json/enum_names.h"

namespace lastwall {

namespace {
// Serves two purposes below: the item id of an empty slot, and a stored ammunition count that
// UpdateSlot accepts as available although it is negative.
constexpr int kEmpty = -100;
}  // namespace

void SlotBattleGeneric::Awake() {
    if (!imageProgress) imageProgress = GetComponent<engine::Image>();
    allowWork = false;
    allowCounting = true;
    // The opening delay is treated as the first cooldown, so the overlay starts full and empties
    // over delayOnStart. A subclass wanting another length must set coolDown after this call.
    coolDown = coolDownCounter = delayOnStart;
    if (const SlotItemData* record =
            PlayerProfile::gameData ? PlayerProfile::ItemSlot(slotId, typeItem) : nullptr) {
        // This is a copy, so a later change of the item in the saved slot does not reach it.
        // Ammunition is looked up afresh by item id.
        currentSlotInfo = *record;
    } else {
        // A record the saved list lacks is no slot to show: removed like a locked one.
        engine::Log::Error("SlotBattleGeneric:: no saved ", platform::EnumName(typeItem), " slot ",
                           slotId, "; the slot is removed");
        currentSlotInfo = SlotItemData{};
    }
    // Found before UpdateSlot, which switches the button's taps on or off.
    if (itemInSlot) itemInSlotBut = itemInSlot->GetComponent<engine::Button>();
    engine::Log::Debug("SlotBattleGeneric:: slotId=", slotId,
                       " enableSlot=", currentSlotInfo.enableSlot,
                       " itemIdSlot=", currentSlotInfo.itemIdSlot);
    UpdateSlot();
}

void SlotBattleGeneric::OnEnable() {
    engine::Log::Debug("SlotBattleGeneric::OnEnable itemIdSlot=", currentSlotInfo.itemIdSlot,
                       " typeItem=", platform::EnumName(typeItem));
    ListenAsSlot(this);
    CoinItem::OnGetBonusItem.Add([this](int id, TYPE_ITEM type) { OnGetBonusItem(id, type); },
                                 this);
}

void SlotBattleGeneric::OnDisable() {
    engine::Log::Debug("SlotBattleGeneric::OnDisable itemIdSlot=", currentSlotInfo.itemIdSlot,
                       " typeItem=", platform::EnumName(typeItem));
    StopListeningAsSlot(this);
    // The bonus event is not among those StopListeningAsSlot covers, so it is removed here. The
    // handler holds this pointer and must not outlive the listening period.
    CoinItem::OnGetBonusItem.RemoveOwner(this);
}

void SlotBattleGeneric::StateSlot(STATE_SLOT_BW value) {
    engine::Log::Debug("Set stateSlot new = ", platform::EnumName(value),
                       " Old stateSlot = ", platform::EnumName(stateSlot));
    stateSlot = value;
}

// Ammunition is unlimited for weapons alone, marked by a stored count of -100 or -1. A booster
// with a negative count has nothing left.
bool SlotBattleGeneric::Unlimited() const {
    if (typeItem != TYPE_ITEM::WEAPON || !PlayerProfile::gameData) return false;
    const int stored =
        PlayerProfile::GetAmmoOrBulletsCountWeapon(currentSlotInfo.itemIdSlot, typeItem);
    return stored == -100 || stored == -1;
}

// Decides in order: a disabled slot is destroyed, an unknown or negative item shows as empty, and
// the rest is judged by stored ammunition. Can be called repeatedly, as it rebuilds the display
// from the record copy and the saved counts.
void SlotBattleGeneric::UpdateSlot() {
    SetActiveMy(emptyInfo, false);
    if (!currentSlotInfo.enableSlot) {
        engine::Log::Debug("Destroy Slot");
        engine::Destroy(gameObject());
        // Nothing after this may run, since the slot's object has been given up for destruction.
        return;
    }
    int id = currentSlotInfo.itemIdSlot;
    if (id >= 0 && !SlotItemKnown(id, typeItem)) {
        engine::Log::Error("SlotBattleGeneric:: slot ", slotId, " holds ",
                           platform::EnumName(typeItem), " ", id,
                           ", which the catalogue does not have; it shows as empty");
        // The copy is changed as well as the local id, so events and later lookups treat the slot
        // as empty too.
        id = currentSlotInfo.itemIdSlot = kEmpty;
    }
    if (id < 0) {
        SetActiveMy(emptyInfo, true);
        SetActiveMy(itemInSlot, false);
        SetActiveMy(countAmmo, false);
        SetSlotDisable();
        StateSlot(STATE_SLOT_BW::NO_WEAPON);
        SetItemGrayColor(iconItem);
        return;
    }
    const int stored = PlayerProfile::GetAmmoOrBulletsCountWeapon(id, typeItem);
    if (stored > 0 || stored == kEmpty) {
        // A selected slot stays selected on a refresh; otherwise picking up ammunition for the
        // weapon in hand would drop its mark.
        if (stateSlot != STATE_SLOT_BW::SELECTED) StateSlot(STATE_SLOT_BW::AVALABLE_WEAPON);
        SetItemNormalColor(iconItem);
        // Ammunition again (a pick-up): the slot takes taps again.
        if (itemInSlotBut) itemInSlotBut->interactable = true;
    } else {
        StateSlot(STATE_SLOT_BW::NO_AMMO);
        // This draws the previous ammoCountItem, because the new one is read further down. The
        // ShowAmmoCount call after that read puts the right number on screen.
        OnEmptyAmmo(id);
    }
    engine::Log::Debug("!!!!!!!!!!! slotId=", slotId, " itemIdSlot=", id);
    SetActiveMy(itemInSlot, true);
    SetActiveMy(countAmmo, true);
    ammoCountItem = PlayerProfile::GetAmmoCountItem(id, typeItem);
    ShowAmmoCount();
    if (!iconItem) return;
    if (IconsItemsManager* icons = IconsItemsManager::Instance.get())
        iconItem->sprite = icons->GetIconItemByType(id, typeItem);
    else
        engine::Log::Warning("SlotBattleGeneric:: no item icons in the run; slot ", slotId,
                             " keeps its picture");
    // Weapon icons take their sprite's own size, while other kinds keep the size set in the scene.
    if (typeItem == TYPE_ITEM::WEAPON && iconItem->sprite) iconItem->SetNativeSize();
}

void SlotBattleGeneric::ShowAmmoCount() {
    SetActiveMy(GoClipsUnlimit, false);
    if (countAmmoTXT) countAmmoTXT->gameObject()->SetActive(true);
    engine::Log::Debug("itemInfo.clipsCount = ", ammoCountItem);
    // Both tests are needed. A limited weapon at 0 that spends once more reaches -1 and must show
    // 0, while an unlimited one stays negative however often OnSpendAmmo lowers it.
    if (ammoCountItem < 0 && Unlimited()) {
        if (countAmmoTXT) {
            countAmmoTXT->SetText("*");
            countAmmoTXT->gameObject()->SetActive(false);
        }
        SetActiveMy(GoClipsUnlimit, true);
        return;
    }
    // A negative count that is not the unlimited one is nothing left.
    ammoCountItem = std::max(ammoCountItem, 0);
    if (countAmmoTXT) WriteSlotCount(*countAmmoTXT, ammoCountItem, false);
    // Comes after WriteSlotCount, which paints the number white; the other way round, the red zero
    // would be lost.
    if (ammoCountItem == 0) SetSlotDisable();
}

void SlotBattleGeneric::OnReloadStart(int) {}

void SlotBattleGeneric::SetSlotDisable() {
    engine::Log::Debug("ShowAmmoCount::SetSlotDisable");
    if (countAmmoTXT) {
        countAmmoTXT->SetText("0");
        countAmmoTXT->color = {1, 0, 0, 1};
    }
    if (itemInSlotBut) itemInSlotBut->interactable = false;
}

void SlotBattleGeneric::SetItemGrayColor(engine::Image* iconItm) {
    PaintSlot(iconItm, bgSlot, grayscaleMaterial);
}

void SlotBattleGeneric::SetItemNormalColor(engine::Image* iconItm) {
    // A null material takes the grey one off both icon and background.
    PaintSlot(iconItm, bgSlot, nullptr);
}

void SlotBattleGeneric::SetActiveMy(engine::GameObject* _go, bool _set) {
    ShowSlotPart(_go, _set);
}

void SlotBattleGeneric::OnSelectSlotEvent() {
    // The item id goes first and the slot id second. Both are ints, so swapping them would compile
    // unnoticed.
    OnSelectSlot.Raise(currentSlotInfo.itemIdSlot, slotId);
}

void SlotBattleGeneric::CheckCoolDownCounter() {
    coolDownCounter -= engine::Time::deltaTime();
    if (coolDownCounter <= 0) allowWork = true;
    if (!imageProgress) return;
    // The fill is the share of time left: with coolDown 5 and 2 seconds remaining, 1 - 3/5 = 0.4.
    // The clamp holds it at 0 once the counter is negative, and a zero coolDown skips the
    // division.
    imageProgress->fillAmount =
        coolDown > 0 ? 1 - std::clamp((coolDown - coolDownCounter) / coolDown, 0.0f, 1.0f) : 0;
}

void SlotBattleGeneric::StartCountingDown() {
    allowCounting = true;
    coolDownCounter = coolDown;
}

void SlotBattleGeneric::OnSpendAmmo(int itemId, TYPE_ITEM type) {
    // The kind is compared too, because weapon and booster ids index separate lists and the same
    // number can occur in both.
    if (itemId != currentSlotInfo.itemIdSlot || type != typeItem) return;
    // Lowers the displayed count without reading the saved one, which UpdateSlot does on its next
    // run.
    --ammoCountItem;
    ShowAmmoCount();
}

void SlotBattleGeneric::OnEmptyAmmo(int itemId) {
    if (itemId == currentSlotInfo.itemIdSlot) SetItemGrayColor(iconItem);
    ShowAmmoCount();
}

void SlotBattleGeneric::OnGetAmmo(int itemId) {
    // Restores the colour alone. The count and the button's taps are brought back by UpdateSlot.
    if (itemId == currentSlotInfo.itemIdSlot) SetItemNormalColor(iconItem);
}

void SlotBattleGeneric::OnSelectSlotDisable(int selectedSlot, TYPE_ITEM type) {
    engine::Log::Debug("OnSelectSlotDisable:: TYPE_ITEM = ", platform::EnumName(type));
    if (type != typeItem) return;
    const std::optional<bool> chosen =
        SelectionMark(selectedSlot, slotId, stateSlot == STATE_SLOT_BW::SELECTED);
    // A slot that is neither chosen nor losing the choice keeps its state, so NO_AMMO and
    // NO_WEAPON survive a selection elsewhere.
    if (!chosen) return;
    StateSlot(*chosen ? STATE_SLOT_BW::SELECTED : STATE_SLOT_BW::AVALABLE_WEAPON);
    if (bgSlot) bgSlot->sprite = *chosen ? bgSlot_Selected : bgSlot_NotSelected;
}

void SlotBattleGeneric::OnGetBonusItem(int itemId, TYPE_ITEM type) {
    if (itemId == currentSlotInfo.itemIdSlot && type == typeItem) UpdateSlot();
}

}  // namespace lastwall
