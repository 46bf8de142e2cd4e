#pragma once

#include <string>
#include <vector>

#include "core/tables/item_types.h"
#include "platform/json/record.h"

namespace lastwall {

// One upgrade level of a weapon; its index in WeaponData::UpgradeSteps is the saved upgrade level.
struct UpgradeStep {
    int upLevel = 0;
    int price = 0;  // step 0: the buying price
    int damage = 0;
    float rechargeTime = 0;  // reload seconds
    int clipSize = 0;
    float damageTime = 0;
    int clipPrice = 0;
    int defaultClip = 0;  // clips given with the weapon
    int bulletPart = 0;   // bullets fired per shot
    float radiusDmg = 0;
    int minPercentAffect = 0;  // lowest share of the damage a hit deals, in percent
    float accuracy = 0;        // above 1: a percentage
    int chance = 0;
    int penetration = 0;  // bodies one bullet passes
    int bulletSet = 0;    // shots in one burst
    float shotSetPause = 0;
    float shotPause = 0;
    float distanceShot = 0;
};
LASTWALL_RECORD(UpgradeStep, upLevel, price, damage, rechargeTime, clipSize, damageTime, clipPrice,
                defaultClip, bulletPart, radiusDmg, minPercentAffect, accuracy, chance, penetration,
                bulletSet, shotSetPause, shotPause, distanceShot)

// One weapon of the shop; resource Weapons/weapon<idWeapon>.
struct WeaponData {
    int idWeapon = 0;
    std::string nameWeapon;   // localisation key
    std::string description;  // localisation key
    int unlockAtLevel = 0;
    int priceUnlock = 0;
    GunType gunType = GunType::Pistol;
    std::vector<UpgradeStep> UpgradeSteps;  // 7 per weapon
    int orderShop = 0;
    bool onlyBuy = false;
    bool comSoon = false;
    bool hiddenBooster = false;
};
LASTWALL_RECORD(WeaponData, idWeapon, nameWeapon, description, unlockAtLevel, priceUnlock, gunType,
                UpgradeSteps, orderShop, onlyBuy, comSoon, hiddenBooster)

}  // namespace lastwall
