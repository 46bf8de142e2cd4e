#pragma once

#include <memory>
#include <vector>

#include "battle/enemies/i_can_take_damage.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace lastwall {

class UpgradeWall;

using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

// One upgrade level of the wall: its health before the upgrade's own, and its damage pictures
// from undamaged to most damaged.
struct FortrestLevel {
    float maxHealth = 1000;
    SpriteList stateFortrestSprites;
};

// The fortress wall the hero defends. Hits lower its health, shake its picture and move it along
// the damage sprites; at 0 it calls the defeat and stops taking damage until a continue restores
// it (hits are ignored for 3 s after that).
class TheFortrest : public engine::Component, public ICanTakeDamage {
public:
    UpgradeWall* upgradeWallParameter = nullptr;
    std::vector<FortrestLevel> fortrestLevels;
    float maxHealth = 0;
    SpriteList stateFortrestSprites;
    float currentHealth = 0;
    bool canTakeDamage = true;
    engine::SpriteRenderer* fortrestSprite = nullptr;
    float speed = 30;
    float amount = 0.5f;
    float shakeTime = 0.3f;
    bool shakeX = true;
    bool shakeY = false;
    engine::Vec2 startingPos;  // the rest position of what shakes
    engine::Coroutine ShakeCoDo;

    void Awake() override;
    void Start() override;

    void TakeDamage(float damage, engine::Vec2 force, engine::Vec2 hitPoint,
                    engine::GameObject* instigator, BODYPART bodyPart,
                    const WeaponEffect* weaponEffect, WEAPON_EFFECT forceEffect) override;
    // The continue: health becomes that share of the maximum.
    void AddHealthPercent(int percent);

    // The damage picture for the health left: 0 at full health, one step on for every further
    // 1/n of the maximum lost (n = sprites − 1); a single sprite is always that one.
    static int StateSpriteIndex(float health, float maxHealth, int spriteCount);

private:
    void UpdateHealth();
    void SetIndexStateSprite();
    void SetStateSprite(int index);
    // What a hit shakes: the picture, or the wall itself when it has none. The body stays put, so
    // the enemies striking it never find themselves inside it.
    engine::Transform* Shaken() const;
    engine::Routine ShakeCo(float time);
    engine::Routine EnableDamageAfterDelay(float delay);
};

}  // namespace lastwall
