#include "rooms/ui/room_menu_manager.h"

#include "core/profile/player_profile.h"
#include "core/shell/scenes_names.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"

namespace lastwall {

namespace {
constexpr const char* kPrefix = "RoomMenuManager:: ";

void LoadByName(SCENES_NAMES scene) {
    engine::SceneManager::LoadScene(std::string(platform::EnumName(scene)));
}
}  // namespace

void RoomMenuManager::ShowNextTutorial(bool show) {
    engine::Log::Debug(kPrefix, "ShowNextTutorial ", show);
}

void RoomMenuManager::ShowUIAfterStart() {
    engine::Log::Debug(kPrefix, "ShowUIAfterStart");
}

void RoomMenuManager::ShowUI(const std::string& name) {
    engine::Log::Debug(kPrefix, "ShowUI ", name);
}

void RoomMenuManager::LoadNextLevelDefenceProceed() {
    LoadByName(SCENES_NAMES::Playing);
}

void RoomMenuManager::LoadHomeMenuSceneProceed() {
    LoadByName(SCENES_NAMES::Menu);
}

void RoomMenuManager::LoadNextLevelProceed() {
    ++PlayerProfile::levelRoomPlaying;
    engine::Log::Debug(kPrefix,
                       "LoadNextLevelProceed levelRoomPlaying=", PlayerProfile::levelRoomPlaying);
    LoadByName(SCENES_NAMES::RoomGame);
}

void RoomMenuManager::RestarLevelProceed() {
    LoadByName(SCENES_NAMES::RoomGame);
}

}  // namespace lastwall
