#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace lastwall {

class Enemy;

// Shows the picture of the status effect the enemy carries (fire, ice, sparks) while it lives.
class EnemyEffectLooks : public engine::Component {
public:
    Enemy* enemy = nullptr;
    engine::GameObject* burnLook = nullptr;
    engine::GameObject* freezeLook = nullptr;
    engine::GameObject* shockLook = nullptr;

    void LateUpdate() override;
};

}  // namespace lastwall
