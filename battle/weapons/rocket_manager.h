#pragma once

#include "core/audio/sound_manager.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/bounds.h"

namespace engine {
struct Template;
}  // namespace engine

namespace lastwall {

// The air strikes: rockets or a bomb dropped at random points of the strike area, the bounds of
// the manager's own box collider. Each one hurts every enemy in the scene when it lands.
class RocketManager : public engine::Component {
public:
    static inline engine::Handle<RocketManager> Instance;

    const engine::Template* rocket = nullptr;
    const engine::Template* bomb = nullptr;
    SoundManager::Clip sound;
    engine::Bounds bounds;

    void Awake() override;

    // One strike of obj, kept coeffTargetX and coeffTargetY inside the area's edges.
    void AirFire(const engine::Template* obj, float coeffTargetX, float coeffTargetY);
    void FireSixRocket();
    void FireBomb();
};

// One rocket or bomb of an air strike: its landing animation calls TriggerFire, which hurts every
// active enemy in the scene and removes the rocket.
class RocketController : public engine::Component {
public:
    SoundManager::Clip soundExplosion;
    const engine::Template* explosionFX = nullptr;
    float damage = 150;

    void TriggerFire();
};

// The landing animation of a strike: the picture child falls from `height` above the target
// onto it in `fallTime` seconds, then the strike fires.
class StrikeFall : public engine::Component {
public:
    engine::Transform* picture = nullptr;
    float height = 6;
    float fallTime = 0.6f;

    void OnEnable() override;
    void Update() override;

private:
    float elapsed_ = 0;
};

}  // namespace lastwall
