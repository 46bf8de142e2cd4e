// A booster's parameters from its catalogue curves and the player's record.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

#include "battle/ui/item_booster.h"
#include "engine/core/log.h"

namespace lastwall {
namespace {

// The packaged grenade's curves.
BoosterData Grenade() {
    // Curves not set here, such as duration and damage rate, keep the defaults of BoosterData.
    // Each call returns a fresh copy, so a test can bend one curve without touching the others.
    BoosterData b;
    b.countLevelsUpgrade = 5;
    b.defaultAmmo = 3;
    b.countMaxCurveParam = 1;
    b.countMaxCurveStartVal = 2;
    b.priceUpgradeCurveParam = 2;
    b.priceUpgradeStartVal = 12.5f;
    b.priceCurveParam = 1.2f;
    b.priceCurveStartVal = 40;
    b.damageUpParam = 1;
    b.damageCurveStartVal = 120;
    return b;
}

// The curves take the level + 1 as their base, so a level of -1 gives base 0 and -2 gives base -1.
// The tests below use this to reach the edges of the powers.
PlayerBooster Record(int level, int bought) {
    PlayerBooster p;
    p.itemUpLevel = level;
    p.countBuyed = bought;
    return p;
}

// Each "next" value is the current value one level higher: level 0 expects a next upgrade price of
// 200, which is the current price at level 1. The ammo price follows the purchases alone, so level
// 3 with none bought costs 41 again, like level 0. The maximum count is 2 + (level + 1), which
// gives 3, 4 and 6.
TEST(ItemBoosterParams, FollowTheCurvesPerLevelAndPurchase) {
    struct Case {
        int level, bought;
        int priceAmmo, damage, damageNext, priceUpgrade, priceUpgradeNext, countMax;
    } cases[] = {
        // 40 + trunc(1^1.2); 120 x 1; 100 x round(12.5 x (1^2 / 2 = 0) x 0.08) ...
        {0, 0, 41, 120, 240, 0, 200, 3},
        // 40 + trunc(3^1.2 = 3.74); (2^2 / 2 = 2) x 1 = 2 -> 200; (9 / 2 = 4) x 1 = 4 -> 400
        {1, 2, 43, 240, 360, 200, 400, 4},
        // (16 / 2 = 8) x 1 = 8 -> 800; (25 / 2 = 12) x 1 = 12 -> 1200
        {3, 0, 41, 480, 600, 800, 1200, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " bought " + std::to_string(c.bought));
        const CurrParamItemBooster p =
            ItemBooster::UpdateCurrParam(Grenade(), Record(c.level, c.bought));
        EXPECT_EQ(p.priceAmmo, c.priceAmmo);
        EXPECT_EQ(p.damage, c.damage);
        EXPECT_EQ(p.damageNext, c.damageNext);
        EXPECT_EQ(p.priceUpgrade, c.priceUpgrade);
        EXPECT_EQ(p.priceUpgradeNext, c.priceUpgradeNext);
        EXPECT_EQ(p.countMax, c.countMax);
        // These two come straight from the catalogue entry, whatever the level or the purchases.
        EXPECT_EQ(p.defaultAmmo, 3);
        EXPECT_EQ(p.countLevelsUpgrade, 5);
    }
}

// Plain arithmetic would make 5^0 equal 1. Reading it as 0 lets a zero parameter switch a curve
// off, so the damage below is 120 x 0 = 0 and not a flat 120.
TEST(ItemBoosterParams, PowersOfZeroExponentAndInfiniteCurvesStayInRange) {
    EXPECT_EQ(ItemBooster::GetIntPowParam(5, 0), 0) << "an exponent of 0 means no curve";
    EXPECT_FLOAT_EQ(ItemBooster::GetFloatPowParam(5, 0), 0);
    EXPECT_EQ(ItemBooster::GetIntPowParam(0, -1), INT_MAX) << "0 to a negative power saturates";
    BoosterData b = Grenade();
    b.damageUpParam = 0;
    b.priceCurveParam = 40;  // 2^40 is past the int range but finite: no warning
    // The capture starts after the direct calls above, so it holds just what UpdateCurrParam logs.
    // A finite value cut to the int range must stay silent; the warning is kept for curves that
    // are not finite.
    engine::LogCapture log;
    const CurrParamItemBooster p = ItemBooster::UpdateCurrParam(b, Record(0, 1));
    EXPECT_EQ(p.damage, 0);
    EXPECT_EQ(p.priceAmmo, INT_MAX);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "ItemBooster::"));
}

// One capture covers all three calls, so the expected texts name the curve they belong to. Each
// level is picked so that its base breaks one curve: 0 for the duration, -1 for the damage rate,
// and 2 for the next damage.
TEST(ItemBoosterParams, ACurveThatIsNotFiniteSaturatesWithAWarning) {
    BoosterData b = Grenade();
    b.idBooster = 7;
    b.damageCurveStartVal = 3e38f;  // 3e38 x 2 overflows the next level's damage
    b.durationCurveParam = -1;      // level 0: 0 to the power -1
    b.durationCurveStartVal = 2;
    b.damageRateCurveParam = 0.5f;  // level -1 to a fractional power: no number at all
    engine::LogCapture log;
    // The base is 0 here and 1 for the next level: 0^-1 is infinite and saturates, while 1^-1 + 2
    // = 3 is an ordinary value.
    const CurrParamItemBooster atZero = ItemBooster::UpdateCurrParam(b, Record(-1, 0));
    EXPECT_EQ(atZero.duration, FLT_MAX);
    EXPECT_EQ(atZero.durationNext, 3) << "1 to the power -1 is finite";
    EXPECT_EQ(atZero.damage, 0) << "0^1 = 0";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "booster 7 duration curve gives inf"));
    // The base is now -1, and its square root is not a number. The call above could not cause
    // this, as 0 and 1 both have roots.
    const CurrParamItemBooster below = ItemBooster::UpdateCurrParam(b, Record(-2, 0));
    EXPECT_EQ(below.damageRate, 0) << "a NaN reads 0";
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "damageRate curve gives no number; it reads 0"));
    // The next base is 2, and 3e38 x 2 = 6e38 exceeds the float maximum of about 3.4e38. The
    // product becomes infinite before it is turned into an int, hence the warning as well as
    // INT_MAX.
    const CurrParamItemBooster high = ItemBooster::UpdateCurrParam(b, Record(0, 0));
    EXPECT_EQ(high.damageNext, INT_MAX);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "damageNext curve gives inf; it saturates"));
}

}  // namespace
}  // namespace lastwall
