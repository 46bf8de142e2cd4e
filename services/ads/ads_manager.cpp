/*
 * Takes a level transition through the pacing rules and either gives the go-ahead inside the call
 * or sets waiting_ and lets two chained routines carry on. The second routine counts the request
 * and gives the go-ahead itself, unless an interstitial is due and the wrapper is there to show
 * it. In that case waiting_ stays set until InterstitialAdSuccess is called.
 */
#include "services/ads/ads_manager.h"

#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/persistent_instance.h"
#include "engine/core/time.h"
#include "services/ads/ad_mediation_manager.h"

namespace lastwall {

// A clock of 0 counts as not yet set. Claimed at second 2, it becomes -28, so a request at that
// moment measures 30 seconds.
void AdsManager::Awake() {
    // The first request of a run finds the interval passed.
    if (PlayerProfile::lastTimeInterstitionalShow == 0)
        PlayerProfile::lastTimeInterstitionalShow = engine::Time::time() - 30;
    engine::ClaimPersistentInstance(Instance, this);
}

void AdsManager::ShowNormalAd(GameState _state) {
    // Stored before the waiting check, so a call that is turned away still updates what the
    // pending go-ahead will carry.
    state = _state;
    if (waiting_) {
        // One go-ahead per transition: the one under way will carry the newer state.
        engine::Log::Debug("AdsManager::ShowNormalAd waiting already, state now ",
                           platform::EnumName(state));
        return;
    }
    const float now = engine::Time::time();
    const int passed = PlayerProfile::LevelPass();
    if (PlayerProfile::RemoveAds()) {
        InterstitialAdSuccess();
    } else if ((passed < PlrRemoteSettings::startShowAds && _state != GameState::GoToGameOverWin) ||
               passed < PlrRemoteSettings::startShowAdsForFirstLevelLoosers) {
        // With startShowAds 5 and startShowAdsForFirstLevelLoosers 2, a player with 3 levels
        // passed goes on to the time rule only for GoToGameOverWin; with 1 passed, no transition
        // does.
        InterstitialAdSuccess();
    } else if (now - PlayerProfile::lastTimeInterstitionalShow >=
                   static_cast<float>(PlrRemoteSettings::timeInterstitionalShowInterval) ||
               PlayerProfile::levelPlaying <=
                   PlrRemoteSettings::BeforeLevelShowAdsForFirstLevelLoosers) {
        // Reached when the interval has passed or, whatever the clock says, while levelPlaying is
        // within the early-level limit.
        waiting_ = true;
        StartCoroutine(ShowDebugInterstitial());
    } else {
        InterstitialAdSuccess();
    }
}

void AdsManager::InterstitialAdSuccess() {
    // Cleared before the event, so a handler that asks for the next transition is not turned away
    // as waiting.
    waiting_ = false;
    engine::Log::Debug("AdsManager::InterstitialAdSuccess state=", platform::EnumName(state));
    OnInterstitialAdSuccess.Raise(state);
}

engine::Routine AdsManager::ShowDebugInterstitial() {
    co_await engine::WaitForSeconds{0};
    StartCoroutine(ShowNormalAdCo(0));
}

engine::Routine AdsManager::ShowNormalAdCo(float delay) {
    co_await engine::WaitForSeconds{delay};
    // With showAdGameOverCounter 3, requests 1 and 2 leave remainders 1 and 2 and go ahead without
    // an interstitial; request 3 leaves 0 and is due one.
    ++counter_gameOver;
    const int every = PlrRemoteSettings::showAdGameOverCounter;
    // 0 shows none; the divisor's sign does not matter (the remainder takes the counter's).
    const int remainder = every == 0 ? counter_gameOver : counter_gameOver % every;
    if (remainder != 0) {
        InterstitialAdSuccess();
    } else if (adGameOverUnit != AD_NETWORK::Mediation) {
        engine::Log::Warning(
            "AdsManager:: no interstitial network other than Mediation; "
            "the transition goes ahead without one");
        InterstitialAdSuccess();
    } else if (!AdMediationManager::Instance) {
        engine::Log::Warning(
            "AdsManager:: no AdMediationManager; "
            "the transition goes ahead without an interstitial");
        InterstitialAdSuccess();
    } else {
        // The newest state: a request that came while this one waited has replaced it.
        StartCoroutine(AdMediationManager::Instance->ShowAd_Interstitial(state));
    }
}

}  // namespace lastwall
