#pragma once

#include <utility>
#include <vector>

#include "engine/core/game_object.h"

namespace lastwall::content {

// The thrower's rock: a dynamic body of mass 1 with a trigger circle that reacts to the wall and
// the ground, breaking into the debris effect.
const engine::Template& ThrownRockTemplate();
// Where a rock breaks: dust and chips, gone once played.
const engine::Template& RockDebrisTemplate();
// The spitter's shot: its flash at the mouth and the streak along the shot.
const engine::Template& SpitMuzzleTemplate();
const engine::Template& SpitTracerTemplate();

// The attack of a unit kind, as its unit row names it (blow, spit or throw), and the pictures of
// the status effects, on an enemy of height factor `scale`.
void AddEnemyAttack(engine::GameObject& go, int unitId, float scale);
void AddEnemyEffectLooks(engine::GameObject& go, float scale);

// The combat objects a battle's pool holds, with their copy counts.
std::vector<std::pair<const engine::Template*, int>> CombatPoolObjects();

}  // namespace lastwall::content
