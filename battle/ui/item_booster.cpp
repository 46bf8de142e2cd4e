/*
 * Works out a booster's prices, damage, charge limit and duration from power curves. Start copies
 * the catalogue row and the player's record into the component, then UpdateCurrParam evaluates the
 * curves at the player's level and the one after it. Curves does the arithmetic for one row and
 * bounds each result before it reaches an int or a stored float. UpdateCurrParam is static and
 * touches no component state, so it can run on a row and a record without a booster in the scene.
 */
#include "battle/ui/item_booster.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "platform/text/number_text.h"

namespace lastwall {

namespace {
using platform::SaturatingToInt;

// Evaluates one booster row's curves. A value that is not finite (an overflow, 0 to a negative
// power, a negative level to a fractional power) is bad input: it saturates, with a warning
// naming the field; a NaN has no side to saturate to and reads 0.
class Curves {
public:
    explicit Curves(const BoosterData& info) : info_(info) {}

    int Whole(const char* field, float value) const {
        return SaturatingToInt(Finite(field, value));
    }
    float Real(const char* field, float value) const {
        const float finite = Finite(field, value);
        // An infinity becomes the largest float of its sign. NaN has to be gone by now, because
        // clamp would hand it back unchanged.
        return std::clamp(finite, -FLT_MAX, FLT_MAX);
    }
    // Cuts the power to a whole number before the caller scales it, so 3 to the power 1.5 (about
    // 5.196) counts as 5.
    int IntPow(const char* field, int param, float pow) const {
        return Whole(field, ItemBooster::GetFloatPowParam(param, pow));
    }
    float FloatPow(const char* field, int param, float pow) const {
        return Real(field, ItemBooster::GetFloatPowParam(param, pow));
    }

    int PriceUpgradeAt(const char* field, int level) const {
        // The halving is integer division and the price comes out in steps of 100. With a start
        // value of 100, level 3 and exponent 2, the power is 9, q is 4, the product is 32 and the
        // price is 3200.
        const int q = IntPow(field, level, info_.priceUpgradeCurveParam) / 2;
        const float hundredths =
            Real(field, info_.priceUpgradeStartVal * static_cast<float>(q) * 8.0f / 100.0f);
        return SaturatingToInt(100.0 * platform::RoundHalfEven(hundredths));
    }

private:
    float Finite(const char* field, float value) const {
        if (std::isfinite(value)) return value;
        if (std::isnan(value)) {
            engine::Log::Warning("ItemBooster:: booster ", info_.idBooster, " ", field,
                                 " curve gives no number; it reads 0");
            return 0;
        }
        engine::Log::Warning("ItemBooster:: booster ", info_.idBooster, " ", field, " curve gives ",
                             value, "; it saturates");
        // An infinity passes through as it is; Whole and Real each bound it to their own type's
        // range.
        return value;
    }

    const BoosterData& info_;
};
}  // namespace

void ItemBooster::Start() {
    engine::Log::Debug("ItemBooster:: ", gameObject()->name(), " idItem=", idItem);
    // idItem is used directly as an index, so it is range-checked first. Outside the list itemInfo
    // keeps its defaults, and the parameters are still worked out from them.
    if (idItem >= 0 && idItem < static_cast<int>(PlayerProfile::boostersList.size()))
        itemInfo = PlayerProfile::boostersList[static_cast<size_t>(idItem)];
    else
        engine::Log::Warning("ItemBooster:: ", gameObject()->name(), " booster ", idItem,
                             " is not in the catalogue; it keeps empty values");
    // The record is looked up only once game data exists, and it is copied. Later changes to the
    // profile do not reach this booster's parameters unless they are worked out again.
    if (const PlayerBooster* record =
            PlayerProfile::gameData
                ? PlayerProfile::InfoItem<PlayerBooster>(idItem, TYPE_ITEM::BOOSTER)
                : nullptr)
        playerItemInfo = *record;
    CurrParamItem = UpdateCurrParam(itemInfo, playerItemInfo);
}

int ItemBooster::GetIntPowParam(int param, float pow) {
    // An exponent of 0 gives 0 here, not the usual 1, so an added curve falls back to its start
    // value alone.
    if (pow == 0) return 0;
    return SaturatingToInt(std::pow(static_cast<float>(param), pow));
}

float ItemBooster::GetFloatPowParam(int param, float pow) {
    if (pow == 0) return 0;
    return std::pow(static_cast<float>(param), pow);
}

CurrParamItemBooster ItemBooster::UpdateCurrParam(const BoosterData& itemInfo,
                                                  const PlayerBooster& playerItemInfo) {
    const Curves curves(itemInfo);
    CurrParamItemBooster p;
    // Curves are evaluated from 1: an itemUpLevel of 0 reads the current values at level 1 and the
    // next ones at level 2.
    const int level = playerItemInfo.itemUpLevel + 1;
    // The charge price grows with the number bought, not with the level: start 50, 2 bought and
    // exponent 2 give 50 + 9 = 59.
    p.priceAmmo = curves.Whole(
        "priceAmmo", itemInfo.priceCurveStartVal + static_cast<float>(curves.IntPow(
                                                       "priceAmmo", playerItemInfo.countBuyed + 1,
                                                       itemInfo.priceCurveParam)));
    p.countLevelsUpgrade = itemInfo.countLevelsUpgrade;
    p.defaultAmmo = itemInfo.defaultAmmo;
    // Damage multiplies the start value by the already truncated power: start 10, level 3 and
    // exponent 1.5 give 10 * 5 = 50, not 51.
    const auto damageAt = [&](const char* field, int at) {
        return curves.Whole(
            field, itemInfo.damageCurveStartVal *
                       static_cast<float>(curves.IntPow(field, at, itemInfo.damageUpParam)));
    };
    p.damage = damageAt("damage", level);
    p.damageNext = damageAt("damageNext", level + 1);
    p.priceUpgrade = curves.PriceUpgradeAt("priceUpgrade", level);
    p.priceUpgradeNext = curves.PriceUpgradeAt("priceUpgradeNext", level + 1);
    const auto countMaxAt = [&](const char* field, int at) {
        // Added in double, so a power already saturated at the int limit cannot overflow before
        // the sum itself is saturated.
        return SaturatingToInt(static_cast<double>(itemInfo.countMaxCurveStartVal) +
                               curves.IntPow(field, at, itemInfo.countMaxCurveParam));
    };
    p.countMax = countMaxAt("countMax", level);
    p.countMaxNext = countMaxAt("countMaxNext", level + 1);
    p.damageRate = curves.Real("damageRate",
                               curves.FloatPow("damageRate", level, itemInfo.damageRateCurveParam) +
                                   itemInfo.damageRateCurveStartVal);
    // The sum is cut to a whole number even though the field is a float.
    const auto perTimeAt = [&](const char* field, int at) {
        return static_cast<float>(curves.Whole(
            field, static_cast<float>(curves.IntPow(field, at, itemInfo.damagePerTimeCurveParam)) +
                       itemInfo.damagePerTimeCurveStartVal));
    };
    p.damagePerTime = perTimeAt("damagePerTime", level);
    p.damagePerTimeNext = perTimeAt("damagePerTimeNext", level + 1);
    p.duration =
        curves.Real("duration", curves.FloatPow("duration", level, itemInfo.durationCurveParam) +
                                    itemInfo.durationCurveStartVal);
    p.durationNext = curves.Real(
        "durationNext",
        static_cast<float>(curves.IntPow("durationNext", level + 1, itemInfo.durationCurveParam)) +
            itemInfo.durationCurveStartVal);
    engine::Log::Debug("CurrParamItem priceUpgrade=", p.priceUpgrade, " level=", level,
                       " priceUpgradeCurveParam=", itemInfo.priceUpgradeCurveParam);
    engine::Log::Debug("CurrParamItem priceUpgradeNext=", p.priceUpgradeNext,
                       " priceUpgradeStartVal=", itemInfo.priceUpgradeStartVal);
    engine::Log::Debug("UpdateCurrParam:: duration =", p.duration,
                       " durationCurveParam=", itemInfo.durationCurveParam,
                       " durationCurveStartVal=", itemInfo.durationCurveStartVal);
    return p;
}

}  // namespace lastwall
