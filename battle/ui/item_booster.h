#pragma once

#include "core/profile/player_items.h"
#include "core/tables/booster_data.h"

namespace lastwall {

// A booster's current and next-level parameters, worked out from its catalogue curves and the
// player's record; the battle's bombs and the shop's booster card read them.
struct CurrParamItemBooster {
    int priceAmmo = 0;  // one charge
    int damage = 0;
    int damageNext = 0;
    int priceUpgrade = 0;
    int priceUpgradeNext = 0;
    int countLevelsUpgrade = 0;
    int countMax = 0;  // charge limit
    int countMaxNext = 0;
    float damageRate = 0;
    float damagePerTime = 0;
    float damagePerTimeNext = 0;
    float duration = 0;
    float durationNext = 0;
    int defaultAmmo = 0;
};

// The booster parameter rules. Powers are taken in single precision and converted with the
// saturating conversion, so a curve that runs to infinity (0 to a negative power) stays an int.
class ItemBooster {
public:
    static CurrParamItemBooster UpdateCurrParam(const BoosterData& itemInfo,
                                                const PlayerBooster& playerItemInfo);
    // 0 when pow is 0, else param to the power pow, truncated toward zero.
    static int GetIntPowParam(int param, float pow);
    // 0 when pow is 0, else param to the power pow.
    static float GetFloatPowParam(int param, float pow);
};

}  // namespace lastwall
