/*
 * Raises the negative chances and times of an effect record to 0, warning about each; the caller's
 * record stays unchanged because it is passed by value.
 */
#include "battle/enemies/weapon_effect_check.h"

#include "engine/core/log.h"

namespace lastwall {

WeaponEffect CheckedWeaponEffect(WeaponEffect effect, const std::string& owner) {
    // The warning comes before the assignment, so it shows the rejected value.
    const auto check = [&owner](float& value, const char* field) {
        if (value >= 0) return;
        engine::Log::Warning(owner, " WeaponEffect:: ", field, " ", value, " is below 0: 0");
        value = 0;
    };
    check(effect.poisonChance, "poisonChance");
    check(effect.poisonTime, "poisonTime");
    check(effect.burningChance, "burningChance");
    check(effect.burningTime, "burningTime");
    check(effect.rate4Damage, "rate4Damage");
    check(effect.freezeChance, "freezeChance");
    check(effect.freezeTime, "freezeTime");
    check(effect.shokingChance, "shokingChance");
    check(effect.shokingTime, "shokingTime");
    return effect;
}

}  // namespace lastwall
