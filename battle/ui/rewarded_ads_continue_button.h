#pragma once

#include "services/ads/rewarded_ads_button.h"

namespace lastwall {

// The continue window's button: continue a lost battle for an advertisement or, on early levels,
// for free.
class RewardedAdsContinueButton : public RewardedAdsButton {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { RewardedAds::OnDisable(); }

    // Bound to the free button instead of the free double.
    void But_FreeContinue();

protected:
    void ShowAd() override;
    void OnAdShown() override;
};

// Which of the two buttons of the continue and skip windows shows: the advertisement once the
// next level is above levelShowFreeContinue, the free button before.
void CheckAndShowFreeContinue(RewardedAdsButton& button);

}  // namespace lastwall
