#pragma once

#include "services/ads/rewarded_ads_button.h"

namespace lastwall {

// Coins from the coin bank for a rewarded advertisement.
class RewardedAdsBankButton : public RewardedAdsButton {
public:
    // The bank always offers its advertisement, whatever the level rule chose.
    void Start() override { Set_showAdButton(true); }

protected:
    void ShowAd() override { ShowAdOfKind(TYPE_REWARD::ADD_COINS_FROM_ADS); }
    // The common grant, which also shows the coin text and re-enables the button.
    void OnAdShown() override { RewardedAds::OnAdShown(); }
};

}  // namespace lastwall
