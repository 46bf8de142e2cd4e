#pragma once

#include "engine/core/math.h"
#include "platform/json/enum_names.h"

namespace engine {
class GameObject;
}

namespace lastwall {

// The body part a hit reports; HEAD adds the "HEAD SHOT" text.
enum class BODYPART : int {
    NONE = 0,
    HEAD = 1,
    BODY = 2,
    LEG_LEFT = 3,
    LEG_RIGHT = 4,
    KNEE_LEFT = 5,
    KNEE_RIGHT = 6
};
LASTWALL_ENUM_NAMES(BODYPART, NONE, HEAD, BODY, LEG_LEFT, LEG_RIGHT, KNEE_LEFT, KNEE_RIGHT)

// The effect a hit carries.
enum class WEAPON_EFFECT : int {
    NONE = 0,
    POISON = 1,
    FREEZE = 2,
    LIGHTING = 3,
    BURNING = 4,
    SHOKING = 5
};
LASTWALL_ENUM_NAMES(WEAPON_EFFECT, NONE, POISON, FREEZE, LIGHTING, BURNING, SHOKING)

// A weapon's effect record; chances are probabilities in [0, 1], times in seconds.
struct WeaponEffect {
    WEAPON_EFFECT effectType = WEAPON_EFFECT::NONE;
    int normalDamageMin = 30;
    int normalDamageMax = 50;
    float poisonChance = 0.1f;
    float poisonTime = 5;
    float poisonDamagePerSec = 80;
    float burningChance = 0.1f;
    float burningTime = 5;
    float burningDamagePerRate = 5;
    float rate4Damage = 1.5f;
    float freezeChance = 0.1f;
    float freezeTime = 5;
    float shokingChance = 0.1f;
    float shokingTime = 5;
    float shokingDamagePerSec = 6;
};

// Anything a hit can hurt: enemies, the wall, thrown projectiles.
class ICanTakeDamage {
public:
    virtual ~ICanTakeDamage() = default;
    // `forceEffect` NONE takes the effect of `weaponEffect` (which may be none).
    virtual void TakeDamage(float damage, engine::Vec2 force, engine::Vec2 hitPoint,
                            engine::GameObject* instigator, BODYPART bodyPart,
                            const WeaponEffect* weaponEffect, WEAPON_EFFECT forceEffect) = 0;
};

}  // namespace lastwall
