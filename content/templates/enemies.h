#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace lastwall::content {

// The number of enemy kinds of the unit table the battle uses (unit ids 0 to 6).
constexpr int kEnemyKinds = 7;

// The zombie of one unit id: skeleton and zombie view, box collider on the enemy layer, the
// grounded walker with its mover (blocked by ground and wall) and its sensor aimed at the
// wall, its attack (blow, spit or throw), its status-effect looks, the helmet it may wear and
// drop, and its health bar.
const engine::Template& EnemyTemplate(int unitId);
// Every enemy kind, by unit id.
std::vector<const engine::Template*> EnemyTemplates();
// The world-space health bar the enemies take from the pool.
const engine::Template& EnemyHealthBarTemplate();
// A static solid box on a layer, centred at `at`: the ground and the wall the enemies meet.
engine::GameObject* MakeSolidBlock(const char* name, int layer, engine::Vec2 at, engine::Vec2 size);

}  // namespace lastwall::content
