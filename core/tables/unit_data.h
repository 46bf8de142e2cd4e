#pragma once

#include <string>

#include "core/tables/item_types.h"
#include "platform/json/record.h"

namespace lastwall {

// One enemy kind; resource Units/unit<idUnit>, ids 0 to 6.
struct UnitData {
    int idUnit = 0;
    std::string nameLoc;  // localisation key
    std::string descLoc;  // localisation key
    float walkSpeed = 0;
    int unlockAtLevel = 0;
    bool iSshield = false;
    int shieldHp = 0;
    ATTACKTYPE attackType = ATTACKTYPE::RANGE;
    int health = 0;
    int dealDamage = 0;
    int criticalPercent = 0;  // melee critical-hit chance
    int hitChance = 0;        // melee hit chance
    float radiusCheck = 0;    // radius in which the target is detected
    float radiusDamage = 0;
    float longDamageTime = 0;
    int longDamageDmg = 0;
    int longDamageExplore = 0;
    float longDamageRate = 0;
    float attackRate = 0;  // pause between attacks
    float attackRunSpeed = 0;
    float attackDistance = 0;
    float spawnDistance = 0;
    int unitClass = 0;
    int coinGiveMin = 0;
    int coinGiveMax = 0;
    float chanceSpawnBonus = 0;
    float chanceSpawnMoney = 0;
};
LASTWALL_RECORD(UnitData, idUnit, nameLoc, descLoc, walkSpeed, unlockAtLevel, iSshield, shieldHp,
                attackType, health, dealDamage, criticalPercent, hitChance, radiusCheck,
                radiusDamage, longDamageTime, longDamageDmg, longDamageExplore, longDamageRate,
                attackRate, attackRunSpeed, attackDistance, spawnDistance, unitClass, coinGiveMin,
                coinGiveMax, chanceSpawnBonus, chanceSpawnMoney)

}  // namespace lastwall
