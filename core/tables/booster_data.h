#pragma once

#include <string>
#include <vector>

#include "core/tables/item_types.h"
#include "platform/json/record.h"

namespace lastwall {

// Declared for boosters and never filled: their levels come from the curve pairs of BoosterData.
struct UpgradeStepBooster {
    int upLevel = 0;
    int price = 0;
    int countMax = 0;
    int damage = 0;
    float rechargeTime = 0;
    int clipSize = 0;
    float damageTime = 0;
    int clipPrice = 0;
    int minPercentAffect = 0;
    float accuracy = 0;
    int chance = 0;
    int bulletSet = 0;
    float shotSetPause = 0;
    float distanceShot = 0;
};
LASTWALL_RECORD(UpgradeStepBooster, upLevel, price, countMax, damage, rechargeTime, clipSize,
                damageTime, clipPrice, minPercentAffect, accuracy, chance, bulletSet, shotSetPause,
                distanceShot)

// One booster of the shop; resource Boosters/booster<idBooster>. Each curve pair (exponent and
// start value) gives a value per upgrade level; the battle and the shop apply them.
struct BoosterData {
    int idBooster = 0;
    std::string nameBooster;  // localisation key
    int countLevelsUpgrade = 0;
    std::string description;  // localisation key
    int radius = 0;
    int coolDown = 0;  // seconds
    int orderShop = 0;
    bool onlyBuy = false;
    bool comSoon = false;
    bool hiddenBooster = false;  // the shop does not show its card
    int defaultAmmo = 0;
    int unlockAtLevel = 0;
    int priceUnlock = 0;
    float countMaxCurveParam = 0;
    int countMaxCurveStartVal = 0;
    float priceUpgradeCurveParam = 0;
    float priceUpgradeStartVal = 0;
    float priceCurveParam = 0;
    float priceCurveStartVal = 0;
    float damageUpParam = 0;  // the damage exponent in use
    float damageCurveParam = 0;
    float damageCurveStartVal = 0;
    float damageRateCurveParam = 0;
    float damageRateCurveStartVal = 0;
    float damagePerTimeCurveParam = 0;
    float damagePerTimeCurveStartVal = 0;
    float durationCurveParam = 0;
    float durationCurveStartVal = 0;
    float speedParam = 0;
    BoosterType _boosterType = BoosterType::Pistol;
    EffectType _effectType = EffectType::EXPLODE;
    std::vector<UpgradeStepBooster> UpgradeSteps;  // empty in stored records
};
LASTWALL_RECORD(BoosterData, idBooster, nameBooster, countLevelsUpgrade, description, radius,
                coolDown, orderShop, onlyBuy, comSoon, hiddenBooster, defaultAmmo, unlockAtLevel,
                priceUnlock, countMaxCurveParam, countMaxCurveStartVal, priceUpgradeCurveParam,
                priceUpgradeStartVal, priceCurveParam, priceCurveStartVal, damageUpParam,
                damageCurveParam, damageCurveStartVal, damageRateCurveParam,
                damageRateCurveStartVal, damagePerTimeCurveParam, damagePerTimeCurveStartVal,
                durationCurveParam, durationCurveStartVal, speedParam, _boosterType, _effectType,
                UpgradeSteps)

}  // namespace lastwall
