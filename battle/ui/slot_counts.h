#pragma once

#include <string>

#include "core/tables/item_types.h"

namespace engine {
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

}  // namespace lastwall
