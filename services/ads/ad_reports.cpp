/*
 * Builds the analytics data of the rewarded advertisements from the counters in PlayerProfile, and
 * turns the player's age into the child-directed value. CountRewardFailure raises a counter first
 * and then takes a snapshot through RewardCounters, so its caller sends figures that already
 * include the failure. SendConnectionError sends a snapshot without changing a counter.
 */
#include "services/ads/ad_reports.h"

#include "core/profile/player_profile.h"
#include "engine/core/log.h"

namespace lastwall {

AnalyticsParams RewardCounters(bool withSkipRoomLevel) {
    AnalyticsParams params{
        {A_C_P::qn_CountRewardAd_Double, PlayerProfile::CountRewardAd_Double()},
        {A_C_P::qn_CountRewardAd_AddCoins, PlayerProfile::CountRewardAd_AddCoins()},
        {A_C_P::qn_CountRewardAd_AddEnergy, PlayerProfile::CountRewardAd_AddEnergy()},
        {A_C_P::qn_CountRewardAd_Continue, PlayerProfile::CountRewardAd_Continue()}};
    // Connection errors leave this counter out; the failure and grant reports include it.
    if (withSkipRoomLevel)
        params.AddIfAbsent(A_C_P::qn_CountRewardAd_SkipRoomLevel,
                           PlayerProfile::CountRewardAd_SkipRoomLevel());
    return params;
}

void SendConnectionError(A_C_E event) {
    AnalyticsManager::MyCustomEvent(event, RewardCounters(false),
                                    {T_A_D::deviceProfile, T_A_D::playerProfile, T_A_D::levelInfo});
}

RewardFailure CountRewardFailure(TYPE_REWARD kind) {
    // The starting value serves the default case, which sets no event of its own.
    // FREE_DOUBLE_COINS ends up there too, as it has no case here.
    A_C_E event = A_C_E::qn7_ShowRewardedAd_ContinueError;
    switch (kind) {
        case TYPE_REWARD::ADD_COINS_FROM_ADS:
            PlayerProfile::CountRewardAd_AddCoins(PlayerProfile::CountRewardAd_AddCoins() + 1);
            event = A_C_E::qn7_ShowRewardedAd_AddCoinsError;
            break;
        case TYPE_REWARD::DOUBLE_COINS:
            PlayerProfile::CountRewardAd_Double(PlayerProfile::CountRewardAd_Double() + 1);
            event = A_C_E::qn6_ShowRewardedAd_DoubleError;
            break;
        case TYPE_REWARD::ADD_ENERGY_FROM_ADS:
            PlayerProfile::CountRewardAd_AddEnergy(PlayerProfile::CountRewardAd_AddEnergy() + 1);
            event = A_C_E::qn7_ShowRewardedAd_AddEnergyError;
            break;
        case TYPE_REWARD::SKIP_ROOM_LEVEL:
            PlayerProfile::CountRewardAd_SkipRoomLevel(
                PlayerProfile::CountRewardAd_SkipRoomLevel() + 1);
            event = A_C_E::qn7_ShowRewardedAd_SkipRoomLevelError;
            break;
        default:
            PlayerProfile::CountRewardAd_Continue(PlayerProfile::CountRewardAd_Continue() + 1);
            break;
    }
    // With CountRewardAd_AddCoins at 4, a coin failure stores 5 and reports 5. Grants raise the
    // same counters, so a figure covers both outcomes.
    return {event, RewardCounters(true)};
}

std::string ChildDirectedFlag() {
    if (!PlayerProfile::gameData) {
        // Without a loaded record the age is unknown: treat the player as a child.
        engine::Log::Warning("AdMediationManager:: no save record loaded; child-directed flags on");
        return "true";
    }
    // The limit is inclusive: 13 gives "true", 14 gives "false".
    return PlayerProfile::UserAge() <= 13 ? "true" : "false";
}

}  // namespace lastwall
