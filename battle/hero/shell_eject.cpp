/*
 * Relaunches a pooled shell on every enable, varying x by up to 0.4 so that shells scatter.
 */
#include "battle/hero/shell_eject.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody2d.h"

namespace lastwall {

void ShellEject::OnEnable() {
    if (auto* body = GetComponent<engine::Rigidbody2D>())
        body->SetVelocity(throwVelocity + engine::Vec2{engine::Random::Range(-0.4f, 0.4f), 0});
}

}  // namespace lastwall
