#pragma once

#include "core/profile/profile_enums.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "services/ads/type_reward.h"

namespace lastwall {

// The interstitial gate: decides whether a level transition shows an interstitial, under the
// pacing rules and their remote settings, and hands every transition back through
// OnInterstitialAdSuccess, exactly once per request. Also holds the kind and the coins of the
// rewarded advertisement being asked for. Lives for the whole run; the first one created wins.
class AdsManager : public engine::Component {
public:
    // Networks that can show advertisements; only Mediation has an implementation.
    enum class AD_NETWORK : int { Mediation, OtherNetwork };

    static inline engine::Handle<AdsManager> Instance;
    // The transition of the latest request; the go-ahead carries it.
    GameState state = GameState::None;
    // The go-ahead of a transition.
    static inline engine::Event<GameState> OnInterstitialAdSuccess;
    TYPE_REWARD typeReward = TYPE_REWARD::NONE;
    AD_NETWORK rewardedUnit = AD_NETWORK::Mediation;
    // Coins the next common grant pays for the coin kinds; only reported for the others.
    int getRewarded = 5;
    AD_NETWORK adGameOverUnit = AD_NETWORK::Mediation;
    // Requests that passed the rules in this run.
    int counter_gameOver = 0;

    void Awake() override;

    // The gate. The go-ahead comes inside the call when no interstitial is due, else later.
    void ShowNormalAd(GameState _state);
    // Raises OnInterstitialAdSuccess with `state`.
    void InterstitialAdSuccess();

private:
    engine::Routine ShowDebugInterstitial();
    engine::Routine ShowNormalAdCo(float delay);

    // A request waits for its go-ahead from a routine or the wrapper.
    bool waiting_ = false;
};

}  // namespace lastwall
