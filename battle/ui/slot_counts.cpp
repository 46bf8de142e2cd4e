/*
 * Holds the rules the slot classes share, so that they agree on which items exist, when clips are
 * low and how a slot is painted. The functions keep no state of their own: they read the profile
 * or act on the parts handed to them, and tolerate missing images and objects.
 */
#include "battle/ui/slot_counts.h"

#include "battle/hero/weapon_step.h"
#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lastwall {

namespace {
template <class List>
bool Holds(const List& list, int id) {
    // The sign is tested before the cast, which would turn a negative id into a huge index.
    return id >= 0 && static_cast<size_t>(id) < list.size();
}
}  // namespace

const UpgradeStep* SlotWeaponStep(int itemId, const std::string& who) {
    // The same id indexes the catalogue for the steps and the saved list for the level, so both
    // must hold it. Callers have to handle the null result.
    if (!PlayerProfile::gameData || !Holds(PlayerProfile::weaponsList, itemId) ||
        !Holds(PlayerProfile::gameData->playerWeapons, itemId)) {
        engine::Log::Error(who, " weapon ", itemId, " is not in the weapon catalogue");
        return nullptr;
    }
    const auto id = static_cast<size_t>(itemId);
    return StepAtLevel(PlayerProfile::weaponsList[id].UpgradeSteps,
                       PlayerProfile::gameData->playerWeapons[id].itemUpLevel, who);
}

// Requires the item in both lists, since slots later read its saved count and its catalogue data
// by one id. Kinds other than weapon and booster are unknown here and show as empty.
bool SlotItemKnown(int itemId, TYPE_ITEM type) {
    if (!PlayerProfile::gameData) return false;
    switch (type) {
        case TYPE_ITEM::WEAPON:
            return Holds(PlayerProfile::weaponsList, itemId) &&
                   Holds(PlayerProfile::gameData->playerWeapons, itemId);
        case TYPE_ITEM::BOOSTER:
            return Holds(PlayerProfile::boostersList, itemId) &&
                   Holds(PlayerProfile::gameData->playerBoosters, itemId);
        default:
            return false;
    }
}

bool LowOnClips(int clips, int bullets, int clipSize) {
    if (clips != 1 && clips != 2) return false;
    // Low means fewer full clips than the number shown. With a clip size of 10, 1 clip and 7
    // bullets is low, while 1 clip and 10 bullets is not. The size test prevents a division by
    // zero.
    return bullets < clipSize || (clipSize > 0 && bullets / clipSize < clips);
}

void WriteSlotCount(engine::Text& text, int count, bool warn) {
    text.SetText(warn ? "<" + std::to_string(count) : std::to_string(count));
    // The colour is set on each write, so a red left by an earlier warning or empty slot is
    // cleared.
    text.color = warn ? engine::Color{1, 0, 0, 1} : engine::Color::White();
}

void PaintSlot(engine::Image* icon, engine::Image* background,
               const std::shared_ptr<engine::Material>& material) {
    if (icon) icon->material = material;
    if (background) background->material = material;
}

void ShowSlotPart(engine::GameObject* part, bool show) {
    // A slot may lack some parts in its scene; that is logged and the rest of the update goes on.
    if (part)
        part->SetActive(show);
    else
        engine::Log::Debug("SetActiveMy::ObjectNotFound");
}

// Clears the slot from all five shared events by its address, whichever class it is. An event
// newly listened to by slots needs its removal added here.
void StopListeningAsSlot(const void* slot) {
    PlayerController::OnSpendAmmo.RemoveOwner(slot);
    PlayerController::OnEmptyAmmo.RemoveOwner(slot);
    PlayerController::OnGetAmmo.RemoveOwner(slot);
    PlayerController::OnReloadStart.RemoveOwner(slot);
    CharacterManagerBySlot::OnSelectSlotDisable.RemoveOwner(slot);
}

// Three answers: with slot 2 chosen, slot 2 gets true, the slot selected before gets false, and
// the others get no value and stay unchanged. Choosing the selected slot again gives true.
std::optional<bool> SelectionMark(int selectedSlot, int slotId, bool wasSelected) {
    if (selectedSlot == slotId) return true;
    if (wasSelected) return false;
    return std::nullopt;
}

}  // namespace lastwall
