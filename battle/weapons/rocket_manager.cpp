/*
 * Runs an air strike from the call to the explosion. RocketManager picks a random point in its
 * area and creates a strike there; StrikeFall lowers the strike's picture to that point and then
 * calls TriggerFire on the RocketController of the same object. That call hurts the enemies, shows
 * the blast and removes the strike.
 */
#include "battle/weapons/rocket_manager.h"

#include <algorithm>

#include "battle/enemies/enemy.h"
#include "engine/anim/flipbook.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"

namespace lastwall {

void RocketManager::Awake() {
    Instance = this;
    if (auto* area = GetComponent<engine::BoxCollider2D>())
        bounds = area->bounds();
    else
        engine::Log::Warning("RocketManager:: no strike area collider; strikes land at ",
                             transform()->position().x, ", ", transform()->position().y);
}

void RocketManager::AirFire(const engine::Template* obj, float coeffTargetX, float coeffTargetY) {
    if (!obj) {
        engine::Log::Warning("RocketManager:: no strike template");
        return;
    }
    if (sound) SoundManager::PlaySfx(sound);
    const engine::Vec3 c = bounds.center, e = bounds.extents;
    // The inset comes off both sides: centre 0, extent 5 and inset 1.5 give -3.5 to 3.5. An inset
    // larger than the extent would swap the two ends.
    const float x = engine::Random::Range(c.x - e.x + coeffTargetX, c.x + e.x - coeffTargetX);
    const float y = engine::Random::Range(c.y - e.y + coeffTargetY, c.y + e.y - coeffTargetY);
    engine::Instantiate(*obj, {x, y, 0}, engine::Quat::Identity());
}

void RocketManager::FireSixRocket() {
    for (int i = 0; i < 6; ++i) AirFire(rocket, 0, 0);
}

void RocketManager::FireBomb() {
    AirFire(bomb, 1.5f, 1);
}

void RocketController::TriggerFire() {
    engine::Log::Debug("RocketController::TriggerFire");
    if (soundExplosion) SoundManager::PlaySfx(soundExplosion);
    if (explosionFX) {
        engine::GameObject* blast =
            engine::Instantiate(*explosionFX, transform()->position(), engine::Quat::Identity());
        // Each strike makes a new copy: it goes once played, or the copies pile up.
        const auto* frames = blast->GetComponent<engine::Flipbook>();
        // The blast lives for one pass of its frames: 12 frames at 24 per second give 0.5 s.
        // Without a usable flipbook it lives 1 s.
        engine::Destroy(blast,
                        frames && frames->framesPerSecond > 0
                            ? static_cast<float>(frames->frames.size()) / frames->framesPerSecond
                            : 1.0f);
    }
    // Where the strike landed does not matter: the enemies found take the full damage at any
    // distance.
    for (Enemy* enemy : engine::FindObjectsOfType<Enemy>())
        enemy->TakeDamage(damage, {0, -1}, {0, 0}, gameObject(), BODYPART::NONE, nullptr,
                          WEAPON_EFFECT::NONE);
    // Removal comes last because the strike passes itself to TakeDamage as the source.
    engine::Destroy(gameObject());
}

void StrikeFall::OnEnable() {
    elapsed_ = 0;
    if (picture) picture->SetLocalPosition({0, height, 0});
}

void StrikeFall::Update() {
    elapsed_ += engine::Time::deltaTime();
    // left runs evenly from 1 to 0: with fallTime 0.6 and height 6, after 0.15 s it is 0.75 and
    // the picture hangs at 4.5. A fallTime of 0 or less lands on the first update.
    const float left = fallTime > 0 ? std::max(0.0f, 1 - elapsed_ / fallTime) : 0;
    if (picture) picture->SetLocalPosition({0, height * left, 0});
    if (left > 0) return;
    // Disabling itself before firing stops further updates from triggering the same strike again.
    SetEnabled(false);
    if (auto* strike = GetComponent<RocketController>()) strike->TriggerFire();
}

}  // namespace lastwall
