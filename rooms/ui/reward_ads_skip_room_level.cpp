/*
 * Counts the room level as passed and asks the room menu for the next one when the button's own
 * advertisement starts showing.
 */
#include "rooms/ui/reward_ads_skip_room_level.h"

#include "battle/ui/rewarded_ads_continue_button.h"
#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "rooms/ui/room_menu_manager.h"

namespace lastwall {

void RewardAdsSkipRoomLevel::OnEnable() {
    Set_freeDoubleButton(false);
    RewardedAdsButton::OnEnable();
    CheckAndShowFreeContinue(*this);
}

void RewardAdsSkipRoomLevel::OnAdShowNow() {
    RewardedAds::OnAdShowNow();
    // A request that this button does not own must not raise the level count or change the scene.
    if (!OwnsRequest()) return;
    OnAdShowComplete_Proceed();
    PlayerProfile::RoomsLevelPass(PlayerProfile::RoomsLevelPass() + 1);
    if (RoomMenuManager::Instance)
        RoomMenuManager::Instance->LoadNextLevelProceed();
    else
        engine::Log::Warning("RewardAdsSkipRoomLevel:: no RoomMenuManager to load the next level");
}

}  // namespace lastwall
