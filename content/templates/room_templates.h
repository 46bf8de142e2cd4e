#pragma once

#include "engine/core/game_object.h"

// The object templates of the room board: the two rooms, the hero and the objects.
namespace lastwall::content::room_templates {

const engine::Template& Room();
const engine::Template& MiniRoom();
const engine::Template& Hero();
const engine::Template& Enemy();
const engine::Template& Bonus();
const engine::Template& Weapon();
const engine::Template& Trap();
const engine::Template& Chest();
const engine::Template& Key();

}  // namespace lastwall::content::room_templates
