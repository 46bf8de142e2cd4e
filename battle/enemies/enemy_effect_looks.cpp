/*
 * Switches each look on or off to match the effect carried, touching it only when its state
 * differs; death hides all three, and poison has no look among them.
 */
#include "battle/enemies/enemy_effect_looks.h"

#include "battle/enemies/enemy.h"
#include "engine/core/game_object.h"

namespace lastwall {

void EnemyEffectLooks::LateUpdate() {
    if (!enemy) return;
    const bool alive = enemy->enemyState != ENEMYSTATE::DEATH;
    const auto show = [&](engine::GameObject* look, ENEMYEFFECT effect) {
        if (!look) return;
        const bool on = alive && enemy->enemyEffect == effect;
        if (look->activeSelf() != on) look->SetActive(on);
    };
    show(burnLook, ENEMYEFFECT::BURNING);
    show(freezeLook, ENEMYEFFECT::FREEZE);
    show(shockLook, ENEMYEFFECT::SHOKING);
}

}  // namespace lastwall
