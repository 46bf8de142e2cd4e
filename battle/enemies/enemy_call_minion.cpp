/*
 * Picks a random spot ahead of the summoner, casts a ray down to find ground there and spawns a
 * minion just above the hit, trying again a tenth of a second later when the ray misses.
 * CanCallMinion holds the limits on count and time, and CallMinion does not consult it, so a
 * caller has to ask first. isSpawning stays set through the retries, which keeps a second call
 * from passing that test meanwhile.
 */
#include "battle/enemies/enemy_call_minion.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics2d.h"

namespace lastwall {

void EnemyCallMinion::Start() {
    delaySpawn = engine::Random::Range(delayCallMin, delayCallMax);
    listEnemy.clear();
}

int EnemyCallMinion::numberEnemyLive() const {
    int live = 0;
    // Entries stay listed after their minion goes inactive, so each is asked; the list's size
    // would overcount.
    for (const auto& called : listEnemy) live += called && called->activeInHierarchy();
    return live;
}

bool EnemyCallMinion::CanCallMinion() const {
    if (isSpawning || numberEnemyLive() >= numberMinionMax) return false;
    return engine::Time::time() >= lastShoot + delaySpawn;
}

void EnemyCallMinion::CallMinion(bool facingRight) {
    TryCall(facingRight, 1);
}

void EnemyCallMinion::TryCall(bool facingRight, int tries) {
    isSpawning = true;
    const engine::Vec3 at = transform()->position();
    const float side = facingRight ? 1.0f : -1.0f;
    const float x = engine::Random::Range(at.x + side * distanceMin, at.x + side * distanceMax);
    const engine::RaycastHit2D ground =
        engine::Physics2D::Raycast({x, at.y + 1}, {0, -1}, 10, layerAsGround);
    if (!ground) {
        if (tries >= kGroundTries) {
            engine::Log::Warning(name(), " EnemyCallMinion:: no ground after ", tries,
                                 " tries: the call is given up");
            // lastShoot is left as it was, so a call given up costs no new delay.
            isSpawning = false;
            return;
        }
        Invoke("CallMinion", 0.1f, [this, facingRight, tries] { TryCall(facingRight, tries + 1); });
        return;
    }
    if (minion)
        listEnemy.emplace_back(engine::Instantiate(
            *minion, {ground.point.x, ground.point.y + 0.1f, 0}, engine::Quat::Identity()));
    isSpawning = false;
    lastShoot = engine::Time::time();
    delaySpawn = engine::Random::Range(delayCallMin, delayCallMax);
}

}  // namespace lastwall
