/*
 * Looks at its parent late in each frame and switches its own object off once that parent is an
 * enemy in the death state.
 */
#include "battle/weapons/bomb_hit_effect.h"

#include "battle/enemies/enemy.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace lastwall {

void BombHitEffect::LateUpdate() {
    engine::Transform* holder = transform()->parent();
    const Enemy* enemy = holder ? holder->gameObject()->GetComponent<Enemy>() : nullptr;
    if (enemy && enemy->enemyState == ENEMYSTATE::DEATH) gameObject()->SetActive(false);
}

}  // namespace lastwall
