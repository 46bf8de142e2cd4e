/*
 * Rolls against a chance and, on success, places one randomly picked pooled item at the spawn
 * point.
 */
#include "battle/enemies/spawn_item_helper.h"

#include "core/shell/spawn_system_helper.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace lastwall {

void SpawnItemHelper::Start() {
    if (!spawnPoint) spawnPoint = transform();
}

void SpawnItemHelper::Spawn() {
    // A roll of 0.3 passes a chance of 0.5 and 0.7 does not.
    if (Items.empty() || !(engine::Random::Value() < chanceSpawn)) return;
    const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Items.size())));
    engine::GameObject* item = SpawnSystemHelper::GetNextObject(Items[pick], true);
    if (!item) return;
    // Falls back to its own transform when Start has not filled spawnPoint.
    item->transform()->SetPosition((spawnPoint ? spawnPoint : transform())->position());
    item->transform()->SetRotation(engine::Quat::Identity());
}

}  // namespace lastwall
