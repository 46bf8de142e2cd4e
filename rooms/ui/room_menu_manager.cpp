#include "rooms/ui/room_menu_manager.h"

#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"

namespace lastwall {

void RoomMenuManager::LoadNextLevelProceed() {
    ++PlayerProfile::levelRoomPlaying;
    engine::Log::Debug("RoomMenuManager::LoadNextLevelProceed levelRoomPlaying=",
                       PlayerProfile::levelRoomPlaying);
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

}  // namespace lastwall
