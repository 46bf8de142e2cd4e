#pragma once

#include "services/ads/rewarded_ads_button.h"

namespace lastwall {

// The room mode's skip window: the room level counts as passed and the next one loads as soon as
// the advertisement starts showing. A free button, if the window has one, keeps the free double.
class RewardAdsSkipRoomLevel : public RewardedAdsButton {
public:
    void OnEnable() override;
    void OnDisable() override { RewardedAds::OnDisable(); }

protected:
    void ShowAd() override { ShowAdOfKind(TYPE_REWARD::SKIP_ROOM_LEVEL); }
    void OnAdShowNow() override;
    // Nothing more: the skip was granted when the advertisement started.
    void OnAdShown() override {}
};

}  // namespace lastwall
