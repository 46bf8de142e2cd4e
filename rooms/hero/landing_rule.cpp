/*
 * Works out what one landing does to the hero's power, as plain functions without stored state.
 * ResolveLanding picks the move and effect for the object's kind, then runs PowerAfterEffect at
 * once, so the caller knows the final power before the move has played. The arithmetic on the
 * power goes through the saturating helpers, which keep large numbers from wrapping around.
 */
#include "rooms/hero/landing_rule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/text/number_text.h"

namespace lastwall {

namespace {
// The sum, difference or product of two ints fits in 64 bits, so the exact result exists before it
// is cut: 2147483647 + 1 stays 2147483647.
int Clamp(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}
}  // namespace

int SaturatingAdd(int a, int b) {
    return Clamp(int64_t{a} + b);
}
int SaturatingSub(int a, int b) {
    return Clamp(int64_t{a} - b);
}
int SaturatingMul(int a, int b) {
    return Clamp(int64_t{a} * b);
}

// For a number of 100 and 3 bullets, 100 / 2.85 is about 35.09, so each bullet deals 36. Counting
// at least 1 bullet avoids a division by 0.
int ShotDamage(int objectValue, int bulletSet) {
    const double perBullet = objectValue / (std::max(1, bulletSet) * 0.95);
    return platform::SaturatingToInt(std::ceil(perBullet));
}

R_B_T BonusKindOf(C_OBJ_T kind, R_B_T templateKind) {
    switch (kind) {
        case C_OBJ_T::RoomAddHealth:
            return R_B_T::AddHealth;
        case C_OBJ_T::RoomMultiplyHealthParam:
            return R_B_T::MultiplyHealthParam;
        case C_OBJ_T::RoomCoins:
            return R_B_T::Coins;
        case C_OBJ_T::RoomGems:
            return R_B_T::Gems;
        default:
            return templateKind;
    }
}

int PowerAfterEffect(TODO_ROOMS effect, int power, int objectValue, R_B_T bonusType) {
    switch (effect) {
        case TODO_ROOMS::diePlayer:
            return 0;
        case TODO_ROOMS::hitPlayer:
            // Can go below 0 when called directly; ResolveLanding picks this effect only for a
            // trap weaker than the hero.
            return SaturatingSub(power, objectValue);
        case TODO_ROOMS::getBonus:
            if (bonusType == R_B_T::AddHealth) return SaturatingAdd(power, objectValue);
            if (bonusType == R_B_T::MultiplyHealthParam) return SaturatingMul(power, objectValue);
            return power;
        case TODO_ROOMS::getWeapon:
        case TODO_ROOMS::killEnemy:
            return SaturatingAdd(power, objectValue);
        case TODO_ROOMS::getChest:
        case TODO_ROOMS::getKey:
        case TODO_ROOMS::openDoor:
            return power;
    }
    return power;
}

Landing ResolveLanding(C_OBJ_T kind, int objectValue, int power, bool melee, R_B_T bonusType) {
    Landing landing;
    landing.powerNow = power;
    const bool stronger = objectValue >= power;
    switch (kind) {
        case C_OBJ_T::RoomEnemy:
            if (stronger) {
                landing.move = LandingMove::ObjectToHero;
                landing.effect = TODO_ROOMS::diePlayer;
                landing.defeat = true;
            } else if (melee) {
                landing.move = LandingMove::HeroToObject;
                landing.effect = TODO_ROOMS::killEnemy;
            } else {
                // The number is added here without an effect, so it is not added twice below. At
                // power 5 against 4, powerNow is already 9; the melee branch keeps it at 5 until
                // the move ends. Both finish at 9.
                landing.powerNow = SaturatingAdd(power, objectValue);
                landing.takenNow = true;
            }
            break;
        case C_OBJ_T::RoomTrap:
            if (stronger) {
                // A lost trap takes the power at once and sets no move, unlike a lost enemy, whose
                // diePlayer effect waits for its move.
                landing.powerNow = 0;
                landing.defeat = true;
            } else {
                landing.move = LandingMove::ObjectToHero;
                landing.effect = TODO_ROOMS::hitPlayer;
            }
            break;
        case C_OBJ_T::RoomWeapon:
            landing.move = LandingMove::HeroWalk;
            landing.effect = TODO_ROOMS::getWeapon;
            break;
        case C_OBJ_T::RoomChest:
            landing.move = LandingMove::HeroWalk;
            landing.effect = TODO_ROOMS::getChest;
            break;
        case C_OBJ_T::RoomKey:
            landing.move = LandingMove::HeroWalk;
            landing.effect = TODO_ROOMS::getKey;
            break;
        case C_OBJ_T::RoomBonus:
        case C_OBJ_T::RoomAddHealth:
        case C_OBJ_T::RoomMultiplyHealthParam:
        case C_OBJ_T::RoomCoins:
        case C_OBJ_T::RoomGems:
            landing.move = LandingMove::HeroWalk;
            landing.effect = TODO_ROOMS::getBonus;
            break;
        case C_OBJ_T::RoomPlayer:
        case C_OBJ_T::RoomDoor:
            break;
    }
    landing.powerAfterMove = landing.effect
                                 ? PowerAfterEffect(*landing.effect, landing.powerNow, objectValue,
                                                    BonusKindOf(kind, bonusType))
                                 : landing.powerNow;
    // Both tests are needed: a hero losing to an enemy still has powerNow above 0 until the move
    // ends.
    landing.countsDown = landing.powerNow > 0 && !landing.defeat;
    return landing;
}

}  // namespace lastwall
