#pragma once

#include <memory>
#include <optional>
#include <string>

#include "battle/hero/character_manager_by_slot.h"
#include "battle/hero/player_controller.h"
#include "core/tables/item_types.h"

namespace engine {
class GameObject;
class Image;
class Material;
class Text;
}  // namespace engine

namespace lastwall {

struct UpgradeStep;

// What the battle slots read of an item: the owned weapon's current upgrade step, whether an id
// names an item of the catalogue, and the count as the slot writes it.

// The step at the owned weapon's upgrade level; none (with an error) for an unknown weapon.
const UpgradeStep* SlotWeaponStep(int itemId, const std::string& who);
// The id names an item of that kind's catalogue and of the saved item list.
bool SlotItemKnown(int itemId, TYPE_ITEM type);
// Clips left that a slot warns about: one or two, and fewer full clips stored than that.
bool LowOnClips(int clips, int bullets, int clipSize);
// The count in white, or red behind "<" when `warn`.
void WriteSlotCount(engine::Text& text, int count, bool warn);
// Draws the icon and the background with `material` (none: their own colours).
void PaintSlot(engine::Image* icon, engine::Image* background,
               const std::shared_ptr<engine::Material>& material);
// Shows or hides a slot part, or logs that the scene left it out.
void ShowSlotPart(engine::GameObject* part, bool show);
// What the selection of `selectedSlot` makes of slot `slotId`: chosen (true), no longer chosen
// (false, only when it was), or nothing.
std::optional<bool> SelectionMark(int selectedSlot, int slotId, bool wasSelected);

// Adds a slot's handlers to the hero's ammunition events and the switch's selection event.
template <class Slot>
void ListenAsSlot(Slot* slot) {
    PlayerController::OnSpendAmmo.Add(
        [slot](int id, TYPE_ITEM type) { slot->OnSpendAmmo(id, type); }, slot);
    PlayerController::OnEmptyAmmo.Add([slot](int id) { slot->OnEmptyAmmo(id); }, slot);
    PlayerController::OnGetAmmo.Add([slot](int id) { slot->OnGetAmmo(id); }, slot);
    PlayerController::OnReloadStart.Add([slot](int id) { slot->OnReloadStart(id); }, slot);
    CharacterManagerBySlot::OnSelectSlotDisable.Add(
        [slot](int selected, TYPE_ITEM type) { slot->OnSelectSlotDisable(selected, type); }, slot);
}
void StopListeningAsSlot(const void* slot);

}  // namespace lastwall
