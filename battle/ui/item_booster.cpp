#include "battle/ui/item_booster.h"

#include <cmath>

#include "engine/core/log.h"
#include "platform/text/number_text.h"

namespace lastwall {

namespace {
using platform::SaturatingToInt;

int PriceUpgradeAt(const BoosterData& info, int level) {
    const int q = ItemBooster::GetIntPowParam(level, info.priceUpgradeCurveParam) / 2;
    const float hundredths = info.priceUpgradeStartVal * static_cast<float>(q) * 8.0f / 100.0f;
    return SaturatingToInt(100.0 * platform::RoundHalfEven(hundredths));
}
}  // namespace

int ItemBooster::GetIntPowParam(int param, float pow) {
    if (pow == 0) return 0;
    return SaturatingToInt(std::pow(static_cast<float>(param), pow));
}

float ItemBooster::GetFloatPowParam(int param, float pow) {
    if (pow == 0) return 0;
    return std::pow(static_cast<float>(param), pow);
}

CurrParamItemBooster ItemBooster::UpdateCurrParam(const BoosterData& itemInfo,
                                                  const PlayerBooster& playerItemInfo) {
    CurrParamItemBooster p;
    const int level = playerItemInfo.itemUpLevel + 1;
    p.priceAmmo = SaturatingToInt(itemInfo.priceCurveStartVal +
                                  static_cast<float>(GetIntPowParam(playerItemInfo.countBuyed + 1,
                                                                    itemInfo.priceCurveParam)));
    p.countLevelsUpgrade = itemInfo.countLevelsUpgrade;
    p.defaultAmmo = itemInfo.defaultAmmo;
    p.damage = SaturatingToInt(itemInfo.damageCurveStartVal *
                               static_cast<float>(GetIntPowParam(level, itemInfo.damageUpParam)));
    p.damageNext =
        SaturatingToInt(itemInfo.damageCurveStartVal *
                        static_cast<float>(GetIntPowParam(level + 1, itemInfo.damageUpParam)));
    p.priceUpgrade = PriceUpgradeAt(itemInfo, level);
    p.priceUpgradeNext = PriceUpgradeAt(itemInfo, level + 1);
    p.countMax =
        itemInfo.countMaxCurveStartVal + GetIntPowParam(level, itemInfo.countMaxCurveParam);
    p.countMaxNext =
        itemInfo.countMaxCurveStartVal + GetIntPowParam(level + 1, itemInfo.countMaxCurveParam);
    p.damageRate =
        GetFloatPowParam(level, itemInfo.damageRateCurveParam) + itemInfo.damageRateCurveStartVal;
    p.damagePerTime = static_cast<float>(SaturatingToInt(
        static_cast<float>(GetIntPowParam(level, itemInfo.damagePerTimeCurveParam)) +
        itemInfo.damagePerTimeCurveStartVal));
    p.damagePerTimeNext = static_cast<float>(SaturatingToInt(
        static_cast<float>(GetIntPowParam(level + 1, itemInfo.damagePerTimeCurveParam)) +
        itemInfo.damagePerTimeCurveStartVal));
    p.duration =
        GetFloatPowParam(level, itemInfo.durationCurveParam) + itemInfo.durationCurveStartVal;
    p.durationNext = static_cast<float>(GetIntPowParam(level + 1, itemInfo.durationCurveParam)) +
                     itemInfo.durationCurveStartVal;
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
