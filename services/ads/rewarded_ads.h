#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
}

namespace lastwall {

class PopupMessageManager;

// The behaviour behind every button that offers a rewarded advertisement: it asks the wrapper for
// one, follows the wrapper's events to show a waiting state or a message, and grants its reward
// when the reward is earned. Every kind's grant goes through OnAdShowComplete_Proceed.
//
// The wrapper's events are shared by all enabled buttons. The button that asked last owns the
// request: only it takes the waiting state, shows the messages and grants; indicator and
// interactable changes apply to every button.
class RewardedAds : public engine::Component {
public:
    // The player asked while no advertisement was ready and waits for one.
    bool isReadyToWatch = false;
    // The scene's toast, found when the button is created.
    engine::Handle<PopupMessageManager> popup;
    engine::Handle<engine::GameObject> adsLoadingIndicator;  // optional: shown while waiting
    engine::Handle<engine::GameObject> textButton;           // optional: hidden while waiting
    engine::Handle<engine::Button> _showAdButton;            // required
    // Coins were granted.
    static inline engine::Event<int> OnRewardClaimed;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Bound to the ad button: asks for a double-coins advertisement.
    void But_DoubleCoins();

    void Set_showAdButton(bool _set);
    void SetIsReadyToWatch(bool _set) { isReadyToWatch = _set; }
    void SetAdsLoadingIndicator(bool _set);

protected:
    virtual void OnAdLoaded();
    // Asks the wrapper; the kinds set their kind and coins first.
    virtual void ShowAd();
    virtual void OnAdShowNow();
    virtual void OnAdShown();
    virtual void OnAdFailedToLoad();
    void OnAdFailedToShow();
    void OnAdNotReadyToWatch();

    // The common grant: coins of the coin kinds, OnRewardClaimed, the interstitial clock, the
    // counter and report of the kind; then the coins asked for are spent.
    void OnAdShowComplete_Proceed();
    // The button that asked last owns the request.
    bool OwnsRequest() const { return asking_.get() == this; }
    void SetAdButtonInteractable(bool interactable);
    // Shows the text of localisation key `key` on the scene's toast.
    void Toast(const char* key) const;

private:
    engine::Routine ReadyWatch();
    static inline engine::Handle<RewardedAds> asking_;
};

}  // namespace lastwall
