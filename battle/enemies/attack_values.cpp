/*
 * Turns raw attack numbers into usable damage and percentages, replacing or clamping bad unit row
 * values with a logged warning.
 */
#include "battle/enemies/attack_values.h"

#include <algorithm>

#include "engine/core/log.h"
#include "platform/text/number_text.h"

namespace lastwall {

int WholeDamage(float value) {
    return platform::SaturatingToInt(value);
}

float CheckedRowDamage(int dealDamage, int unitId, float fallback) {
    if (dealDamage > 0) return static_cast<float>(dealDamage);
    engine::Log::Warning("Enemy:: unit ", unitId, " dealDamage ", dealDamage,
                         " is not above 0: ", fallback, " is used");
    return fallback;
}

int CheckedPercent(int percent, int unitId, const char* field) {
    // 130 is held at 100 and -5 at 0; only a changed value is logged.
    const int held = std::clamp(percent, 0, 100);
    if (held != percent)
        engine::Log::Warning("Enemy:: unit ", unitId, " ", field, " ", percent,
                             " is outside 0 to 100: ", held);
    return held;
}

// 20 damage with a bonus of 0.5 gives 30; a zero or negative bonus leaves it at 20.
float GrownDamage(float damage, float bonus) {
    return bonus > 0 ? damage + damage * bonus : damage;
}

}  // namespace lastwall
