#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {
struct Template;
class Transform;
}  // namespace engine

namespace lastwall {

// Drops one of its items, by chance, when the enemy is hit or dies. The items come from the
// pool, so none piles up over a level.
class SpawnItemHelper : public engine::Component {
public:
    bool spawnWhenHit = false;
    bool spawnWhenDie = true;
    float chanceSpawn = 0.5f;
    std::vector<const engine::Template*> Items;
    engine::Transform* spawnPoint = nullptr;  // the object's own when unset
    float lastShoot = 0;

    void Start() override;
    void Spawn();
};

}  // namespace lastwall
