// The edges of the booster parameter rules: halves rounding to even in the upgrade price, the
// current duration from the untruncated power and the next one from the truncated power, and no
// damage without a damage curve.
#include <gtest/gtest.h>

#include "battle/ui/item_booster.h"

namespace lastwall {
namespace {

TEST(BoosterParams, EdgesOfTheCurves) {
    struct Case {
        const char* what;
        float priceStart, priceCurve;
        float durationCurve, durationStart;
        float damageUp, damageStart;
        int level;  // the saved upgrade level; the curves take it + 1
        int priceUpgrade;
        float duration, durationNext;
        int damage;
    } cases[] = {
        // 3^2 = 9, 9 / 2 = 4; 100 x 4 x 8 / 100 = 32 -> 3200.
        {"price 3200", 100, 2, 0, 0, 1, 10, 2, 3200, 0, 0, 30},
        // 3 / 2 = 1; 6.25 x 1 x 8 / 100 = 0.5 rounds to 0.
        {"half to even down", 6.25f, 1, 0, 0, 1, 10, 2, 0, 0, 0, 30},
        // 6 / 2 = 3; 6.25 x 3 x 8 / 100 = 1.5 rounds to 2.
        {"half to even up", 6.25f, 1, 0, 0, 1, 10, 5, 200, 0, 0, 60},
        // 2^0.5 + 3 against trunc(3^0.5) + 3.
        {"next duration below", 0, 0, 0.5f, 3, 1, 10, 1, 0, 4.4142137f, 4, 20},
        {"no damage curve", 0, 0, 0, 0, 0, 500, 4, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoosterData info;
        info.priceUpgradeStartVal = c.priceStart;
        info.priceUpgradeCurveParam = c.priceCurve;
        info.durationCurveParam = c.durationCurve;
        info.durationCurveStartVal = c.durationStart;
        info.damageUpParam = c.damageUp;
        info.damageCurveStartVal = c.damageStart;
        PlayerBooster record;
        record.itemUpLevel = c.level;
        const CurrParamItemBooster p = ItemBooster::UpdateCurrParam(info, record);
        EXPECT_EQ(p.priceUpgrade, c.priceUpgrade);
        EXPECT_FLOAT_EQ(p.duration, c.duration);
        EXPECT_FLOAT_EQ(p.durationNext, c.durationNext);
        EXPECT_EQ(p.damage, c.damage);
    }
}

}  // namespace
}  // namespace lastwall
