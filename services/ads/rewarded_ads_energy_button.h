#pragma once

#include "services/ads/rewarded_ads_button.h"

namespace lastwall {

// The buy-energy window's button: one energy point for a rewarded advertisement, shown through
// the reward window.
class RewardedAdsEnergyButton : public RewardedAdsButton {
protected:
    void ShowAd() override { ShowAdOfKind(TYPE_REWARD::ADD_ENERGY_FROM_ADS); }
    void OnAdShown() override;
};

}  // namespace lastwall
