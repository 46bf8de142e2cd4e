#pragma once

#include <utility>
#include <vector>

#include "core/tables/item_types.h"
#include "engine/core/game_object.h"

namespace lastwall::content {

// The thrown bomb of an effect type (EXPLODE, FLASH, BURNING, FREEZE): a dynamic body that
// spins off the hero's hand and bursts on the enemies' layer, its parameters those of
// booster `boosterId`.
const engine::Template& BombTemplate(EffectType type);
// The burst of a thrown bomb and of an air strike: a flash and smoke, gone once played.
const engine::Template& BlastTemplate();
// What a thrown bomb leaves on each enemy it hit, for the effect's duration: burning liquid at
// the feet (BURNING), ice round the legs (FREEZE) or stars circling over the head (FLASH).
const engine::Template& HitEffectTemplate(EffectType type);
// The air strike's rocket and bomb: each falls onto its point and hurts every enemy.
const engine::Template& RocketTemplate();
const engine::Template& AirBombTemplate();
// A killed enemy's drop: coins or an item's icon on a touchable circle.
const engine::Template& DropTemplate();

// The bombs, bursts and drops a battle's pool holds, with their copy counts.
std::vector<std::pair<const engine::Template*, int>> BoosterPoolObjects();

}  // namespace lastwall::content
