/*
 * Turns a row of a weapon's upgrade table into the numbers a hero fires with. StepAtLevel picks
 * the row and ReadWeaponStep converts it, while ReadStoredBullets checks a saved count on its own.
 * Out-of-range input is replaced and logged, not refused; only an empty table gives null, which
 * the caller must test before reading a step.
 */
#include "battle/hero/weapon_step.h"

#include <algorithm>

#include "engine/core/log.h"

namespace lastwall {

namespace {
template <class T>
T AtLeast(T value, T least, const char* field, const std::string& who) {
    // Written as a test for good values, so a float that is not a number also fails it and becomes
    // the minimum.
    if (value >= least) return value;
    engine::Log::Warning(who, " weapon step ", field, " ", value, " is below ", least, "; reading ",
                         least);
    return least;
}
}  // namespace

WeaponStepValues ReadWeaponStep(const UpgradeStep& step, const std::string& who) {
    WeaponStepValues v;
    // 75 becomes 0.75, and exactly 1 stays 1, meaning full accuracy. 150 becomes 1.5 and is then
    // held to 1.
    float accuracy = step.accuracy > 1 ? step.accuracy / 100 : step.accuracy;
    if (accuracy < 0 || accuracy > 1) {
        const float held = std::clamp(accuracy, 0.0f, 1.0f);
        engine::Log::Warning(who, " weapon step accuracy ", step.accuracy,
                             " is outside 0 to 1; reading ", held);
        accuracy = held;
    }
    v.accuracy = accuracy;
    // Values copied without AtLeast pass through as stored, negative ones included.
    v.minPercentAffect = step.minPercentAffect;
    v.rechargeTime = AtLeast(step.rechargeTime, 0.0f, "rechargeTime", who);
    v.maxBulletClip = AtLeast(step.clipSize, 1, "clipSize", who);
    v.checkingDistance = step.distanceShot;
    v.shotSetPause = AtLeast(step.shotSetPause, 0.0f, "shotSetPause", who);
    v.maxBulletPerShoot = AtLeast(step.bulletPart, 1, "bulletPart", who);
    v.bulletSet = AtLeast(step.bulletSet, 1, "bulletSet", who);
    v.penetration = step.penetration;
    v.shotPause = AtLeast(step.shotPause, 0.0f, "shotPause", who);
    v.chance = static_cast<float>(step.chance);
    return v;
}

const UpgradeStep* StepAtLevel(const std::vector<UpgradeStep>& steps, int level,
                               const std::string& who) {
    // Has to come before the clamp: with no steps, last would be -1 and the clamp's bounds would
    // be reversed.
    if (steps.empty()) {
        engine::Log::Error(who, " the weapon has no upgrade steps");
        return nullptr;
    }
    const int last = static_cast<int>(steps.size()) - 1;
    if (level < 0 || level > last) {
        const int used = std::clamp(level, 0, last);
        engine::Log::Warning(who, " upgrade level ", level, " is outside the weapon's steps 0 to ",
                             last, "; using step ", used);
        level = used;
    }
    return &steps[static_cast<size_t>(level)];
}

int ReadStoredBullets(int stored, const std::string& who) {
    if (stored >= 0 || stored == -1 || stored == -100) return stored;
    engine::Log::Warning(who, " stored bullet count ", stored, " is negative; reading 0");
    return 0;
}

}  // namespace lastwall
