#pragma once

#include <string>

#include "services/ads/rewarded_ads.h"
#include "services/ads/type_reward.h"

namespace engine {
class Text;
}

namespace lastwall {

// Double coins on a result window, with an optional free double button for early levels. The
// base of the bank, energy, continue and skip buttons, which set their own kind and coins.
class RewardedAdsButton : public RewardedAds {
public:
    std::string debugClassName = "RewardedAdsButton";
    engine::Handle<engine::Button> _freeDoubleButton;  // optional
    engine::Text* rewardedTxt = nullptr;               // optional

    void Awake() override;
    void OnEnable() override;

    // Bound to the free button: the level's reward once more, without an advertisement.
    void But_FreeDouble();
    void Set_freeDoubleButton(bool _set);
    // Makes the ad button interactable.
    void CheckEquals();

protected:
    void OnAdLoaded() override;
    // Asks; on the early levels the open tutorial hint then moves on a line.
    void ShowAd() override;
    void OnAdShown() override;
    void OnAdFailedToLoad() override;

    // The grant with its "+coins" text and sound; both buttons then go away.
    void CompleteProceed();
    // Sets the kind of the request and the coins it asks for, then asks.
    void ShowAdOfKind(TYPE_REWARD kind);

private:
    // While at most two levels are passed, the tutorial hint waiting for this press advances.
    static void CheckTutorial();
    // Which of the two buttons shows for the levels passed.
    void ChooseButtonByLevel();
};

}  // namespace lastwall
