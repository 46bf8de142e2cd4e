/*
 * A self-contained weapon slot that shares its drawing and event helpers with the other slots but
 * keeps its own state. Start copies the saved record and draws it, and while enabled the slot
 * follows the shared ammunition and selection events. UpdateSlot sets the state from stored
 * ammunition, and ButSelectSlot reads that state to raise either a selection or a reload. No timer
 * runs here.
 */
#include "battle/ui/slot_battle_weapon.h"

#include <algorithm>

#include "battle/hero/character_manager_by_slot.h"
#include "battle/hero/player_controller.h"
#include "battle/ui/slot_counts.h"
#include "core/feedback/icons_items_manager.h"
#include "core/profile/player_profile.h"
#include "core/tables/weapon_data.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lastwall {

void SlotBattleWeapon::OnEnable() {
    ListenAsSlot(this);
}

void SlotBattleWeapon::OnDisable() {
    // Removes by the same pointer that OnEnable registered; a different one would leave the slot's
    // handlers attached.
    StopListeningAsSlot(this);
}

void SlotBattleWeapon::Start() {
    // Without a profile or a matching record, the slot keeps the values it already has in
    // currentSlotInfo and draws those.
    if (const SlotItemData* record =
            PlayerProfile::gameData ? PlayerProfile::ItemSlot(slotId, typeItem) : nullptr)
        currentSlotInfo = *record;
    // Needed before UpdateSlot, because SetSlotDisable can block taps only through a button
    // already found.
    if (itemInSlot) itemInSlotBut = itemInSlot->GetComponent<engine::Button>();
    UpdateSlot();
}

// The first tap on an available slot selects it and the next one asks for a reload. In the other
// states, such as NO_AMMO, a tap does nothing.
void SlotBattleWeapon::ButSelectSlot() {
    if (stateSlot == STATE_SLOT_BW::SELECTED) {
        OnReloWeap.Raise(currentSlotInfo.itemIdSlot);
    } else if (stateSlot == STATE_SLOT_BW::AVALABLE_WEAPON) {
        // Set before the event is raised, so a listener that looks at this slot already finds it
        // selected.
        stateSlot = STATE_SLOT_BW::SELECTED;
        OnSelectSlot.Raise(currentSlotInfo.itemIdSlot, slotId);
    }
}

void SlotBattleWeapon::UpdateSlot() {
    if (!currentSlotInfo.enableSlot) {
        engine::Log::Debug("Destroy Slot");
        engine::Destroy(gameObject());
        return;
    }
    const int id = currentSlotInfo.itemIdSlot;
    // An item that either the catalogue or the saved list lacks is handled like an empty slot,
    // before its id is used for any lookup. The id itself is left unchanged.
    if (id < 0 || !SlotItemKnown(id, typeItem)) {
        SetActiveMy(itemInSlot, false);
        SetActiveMy(countAmmo, false);
        SetSlotDisable();
        stateSlot = STATE_SLOT_BW::NO_WEAPON;
        return;
    }
    const int stored = PlayerProfile::GetAmmoOrBulletsCountWeapon(id, typeItem);
    if (stored > 0 || stored == -100) {
        // Selection outlasts a refresh, so redrawing the chosen slot does not turn its next tap
        // from a reload into a selection.
        if (stateSlot != STATE_SLOT_BW::SELECTED) stateSlot = STATE_SLOT_BW::AVALABLE_WEAPON;
        SetItemNormalColor(iconItem);
    } else {
        stateSlot = STATE_SLOT_BW::NO_AMMO;
        // Draws with the count from before this refresh; the ShowAmmoCount call below repeats it
        // with the new one.
        OnEmptyAmmo(id);
    }
    SetActiveMy(itemInSlot, true);
    SetActiveMy(countAmmo, true);
    ammoCountItem = PlayerProfile::GetAmmoCountItem(id, typeItem);
    ShowAmmoCount();
    IconsItemsManager* icons = IconsItemsManager::Instance.get();
    // Without an icon manager the slot keeps its present picture, and state and count have already
    // been updated.
    if (!iconItem || !icons) return;
    iconItem->sprite = icons->GetIconItemByType(id, typeItem);
    if (iconItem->sprite) iconItem->SetNativeSize();
}

void SlotBattleWeapon::ShowAmmoCount() {
    SetActiveMy(GoClipsUnlimit, false);
    if (!countAmmoTXT) return;
    countAmmoTXT->gameObject()->SetActive(true);
    const int stored =
        PlayerProfile::GetAmmoOrBulletsCountWeapon(currentSlotInfo.itemIdSlot, typeItem);
    // Unlimited ammunition needs a negative display count and a stored -100 or -1. The text is
    // then hidden and the unlimited sign shown in its place.
    if (ammoCountItem < 0 && (stored == -100 || stored == -1)) {
        countAmmoTXT->SetText("*");
        countAmmoTXT->gameObject()->SetActive(false);
        SetActiveMy(GoClipsUnlimit, true);
        return;
    }
    ammoCountItem = std::max(ammoCountItem, 0);
    const UpgradeStep* step =
        SlotWeaponStep(currentSlotInfo.itemIdSlot, "SlotBattleWeapon::ShowAmmoCount");
    // The warning compares clips with loose bullets: 2 clips shown, 15 bullets and a clip size of
    // 10 give 15 / 10 = 1, below 2, so "<2" appears in red. Without an upgrade step the plain
    // number is written.
    WriteSlotCount(*countAmmoTXT, ammoCountItem,
                   step && LowOnClips(ammoCountItem, stored, step->clipSize));
    // Must follow the write above, which resets the colour to white; this turns the zero red.
    if (ammoCountItem == 0) SetSlotDisable();
}

void SlotBattleWeapon::SetSlotDisable() {
    // Changes the colour but not the text, so an empty slot keeps whatever number was last
    // written.
    if (countAmmoTXT) countAmmoTXT->color = {1, 0, 0, 1};
    if (itemInSlotBut) itemInSlotBut->interactable = false;
}

void SlotBattleWeapon::SetItemGrayColor(engine::Image* iconItm) {
    PaintSlot(iconItm, bgSlot, grayscaleMaterial);
}

void SlotBattleWeapon::SetItemNormalColor(engine::Image* iconItm) {
    PaintSlot(iconItm, bgSlot, nullptr);
}

void SlotBattleWeapon::SetActiveMy(engine::GameObject* _go, bool _set) {
    ShowSlotPart(_go, _set);
}

void SlotBattleWeapon::OnSpendAmmo(int itemId, TYPE_ITEM type) {
    if (itemId != currentSlotInfo.itemIdSlot || type != typeItem) return;
    // Can go to -1 on a limited weapon; ShowAmmoCount brings that back to 0.
    --ammoCountItem;
    ShowAmmoCount();
}

void SlotBattleWeapon::OnEmptyAmmo(int itemId) {
    if (itemId == currentSlotInfo.itemIdSlot) SetItemGrayColor(iconItem);
    ShowAmmoCount();
}

void SlotBattleWeapon::OnGetAmmo(int itemId) {
    if (itemId == currentSlotInfo.itemIdSlot) SetItemNormalColor(iconItem);
}

void SlotBattleWeapon::OnSelectSlotDisable(int selectedSlot, TYPE_ITEM type) {
    if (type != typeItem) return;
    const std::optional<bool> chosen =
        SelectionMark(selectedSlot, slotId, stateSlot == STATE_SLOT_BW::SELECTED);
    // No value means that the selection concerns other slots, and this one's state and background
    // stay as they are.
    if (!chosen) return;
    stateSlot = *chosen ? STATE_SLOT_BW::SELECTED : STATE_SLOT_BW::AVALABLE_WEAPON;
    if (bgSlot) bgSlot->sprite = *chosen ? bgSlot_Selected : bgSlot_NotSelected;
}

}  // namespace lastwall
