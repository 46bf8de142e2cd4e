#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
struct Template;
}  // namespace engine

namespace lastwall {

// A summoner's call: a minion rises from the ground a little ahead of it, every few seconds,
// while fewer than `numberMinionMax` of its minions are about.
class EnemyCallMinion : public engine::Component {
public:
    // Tries at finding ground before a call gives up, 0.1 s apart.
    static constexpr int kGroundTries = 10;

    const engine::Template* minion = nullptr;
    int layerAsGround = 0;
    float delayCallMin = 3;
    float delayCallMax = 6;
    float distanceMin = 1;
    float distanceMax = 3;
    int numberMinionMax = 3;
    float lastShoot = 0;
    bool isSpawning = false;
    float delaySpawn = 0;
    std::vector<engine::Handle<engine::GameObject>> listEnemy;  // the minions called so far

    void Start() override;

    void CallMinion(bool facingRight);
    bool CanCallMinion() const;
    int numberEnemyLive() const;

private:
    void TryCall(bool facingRight, int tries);
};

}  // namespace lastwall
