/*
 * Holds the stored settings of a single defender as a plain struct without methods, followed by
 * the field list that ties it to the JSON record code.
 */
#pragma once

#include <string>

#include "core/tables/item_types.h"
#include "platform/json/record.h"

namespace lastwall {

// One defender or barricade of the shop; resource Defenders/defender<idDefender>. The shop
// fields come first, unlike BoosterData, and the stored JSON keeps this order.
struct DefenderData {
    int idDefender = 0;
    int orderShop = 0;
    bool onlyBuy = false;
    bool comSoon = false;
    bool hiddenBooster = false;
    std::string nameDefender;  // localisation key
    std::string description;   // localisation key
    int countLevelsUpgrade = 0;
    int unlockAtLevel = 0;  // -100: only to be had through the unlock price
    int priceUnlock = 0;
    // The curve fields pair up as in BoosterData, an exponent and a start value; damageUpParam has
    // no start value of its own.
    float countMaxCurveParam = 0;
    int countMaxCurveStartVal = 0;
    float priceUpgradeCurveParam = 0;
    float priceUpgradeStartVal = 0;
    float priceCurveParam = 0;
    float priceCurveStartVal = 0;
    float damageUpParam = 0;
    float damageCurveParam = 0;
    float damageCurveStartVal = 0;
    float damageRateCurveParam = 0;
    float damageRateCurveStartVal = 0;
    float damagePerTimeCurveParam = 0;
    float damagePerTimeCurveStartVal = 0;
    float durationCurveParam = 0;
    float durationCurveStartVal = 0;
    float HpCurveParam = 0;
    // A whole number, like the start values of countMax and Def, while the other start values are
    // float.
    int HpCurveStartVal = 0;
    float DefCurveParam = 0;
    int DefCurveStartParam = 0;
    // The default is a real kind, since 0 is BARRIKADE and NONE is 2; typeBuy likewise starts as
    // ONE_BUY, not NONE.
    DEFENDERTYPE typeDefender = DEFENDERTYPE::BARRIKADE;
    TYPEBUY typeBuy = TYPEBUY::ONE_BUY;
};
// A new field goes into both the struct and this list, at the same position, so that the two
// orders stay equal.
LASTWALL_RECORD(DefenderData, idDefender, orderShop, onlyBuy, comSoon, hiddenBooster, nameDefender,
                description, countLevelsUpgrade, unlockAtLevel, priceUnlock, countMaxCurveParam,
                countMaxCurveStartVal, priceUpgradeCurveParam, priceUpgradeStartVal,
                priceCurveParam, priceCurveStartVal, damageUpParam, damageCurveParam,
                damageCurveStartVal, damageRateCurveParam, damageRateCurveStartVal,
                damagePerTimeCurveParam, damagePerTimeCurveStartVal, durationCurveParam,
                durationCurveStartVal, HpCurveParam, HpCurveStartVal, DefCurveParam,
                DefCurveStartParam, typeDefender, typeBuy)

}  // namespace lastwall
