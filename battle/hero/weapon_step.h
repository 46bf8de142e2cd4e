#pragma once

#include <string>
#include <vector>

#include "core/tables/weapon_data.h"

namespace lastwall {

// The weapon's values as the hero fires with them, read from one upgrade step. Values the hero
// cannot fire with are held to the nearest usable one, each with a warning naming `who`: a clip
// of 0 or less is 1, bullets per shot and shots per pull below 1 are 1, an accuracy outside 0 to
// 1 (after a value above 1 is read as a percentage) is held to it, and negative pauses and reload
// times are 0.
struct WeaponStepValues {
    float accuracy = 1;
    int minPercentAffect = 100;
    float rechargeTime = 0;
    int maxBulletClip = 1;
    float checkingDistance = 0;
    float shotSetPause = 0;
    int maxBulletPerShoot = 1;
    int bulletSet = 1;
    int penetration = 0;
    float shotPause = 0;
    float chance = 0;
};
WeaponStepValues ReadWeaponStep(const UpgradeStep& step, const std::string& who);

// The step of an upgrade level: past the last step the last one, below 0 the first, each with a
// warning; none for a weapon without steps.
const UpgradeStep* StepAtLevel(const std::vector<UpgradeStep>& steps, int level,
                               const std::string& who);

// A stored bullet count as the hero reads it: -1 and -100 (unlimited) and counts of 0 or more
// stand; any other negative count reads 0, with a warning.
int ReadStoredBullets(int stored, const std::string& who);

}  // namespace lastwall
