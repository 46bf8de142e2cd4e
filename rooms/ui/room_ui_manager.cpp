/*
 * Reloads the room scene for a developer after changing the profile numbers that choose the level.
 * levelRoomPlaying counts on by one, while loadNeedlevelRoomPlaying holds a forced level, or -100
 * for none. The handlers write these first and end in Reload, because the numbers are what carries
 * over into the new scene.
 */
#include "rooms/ui/room_ui_manager.h"

#include <charconv>
#include <string>

#include "battle/ui/menu_manager_general.h"
#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/input_field.h"
#include "rooms/board/level_file.h"

namespace lastwall {

namespace {
constexpr const char* kPrefix = "RoomUiManager:: ";

// A negative number is refused before a resource name is made from it; 0 and up need a packaged
// .json file.
bool IsPackagedLevel(int level) {
    return level >= 0 && engine::Resources::Find(LevelResourceName(level), ".json").has_value();
}
}  // namespace

void RoomUiManager::Start() {
    if (InputField) InputField->SetText(std::to_string(PlayerProfile::loadNeedlevelRoomPlaying));
    const bool debug = PlayerProfile::gameData && (PlayerProfile::debugButtonsFinishLevel() ||
                                                   PlayerProfile::debugManualSpawn());
    if (DebugPanel) DebugPanel->SetActive(debug);
}

void RoomUiManager::Reload() {
    StartCoroutine(MenuManagerGeneral::LoadWithProgress(engine::SceneManager::GetActiveScene().name,
                                                        slider, progressText));
}

void RoomUiManager::RestarLevelProceed() {
    Reload();
}

void RoomUiManager::NextLevelProceed() {
    // The forced level is dropped only if the scene sets none and the field reads exactly "-100";
    // otherwise it stays while levelRoomPlaying still goes up.
    if (LoadNeededLevel == kNone && InputField && InputField->text() == "-100")
        PlayerProfile::loadNeedlevelRoomPlaying = kNone;
    ++PlayerProfile::levelRoomPlaying;
    Reload();
}

void RoomUiManager::LoadNeededLevelProceed() {
    // Applied first, so a valid typed level replaces it: with 4 here and 7 typed, 7 stands if
    // packaged, while a rejected text leaves 4.
    if (LoadNeededLevel != kNone) PlayerProfile::loadNeedlevelRoomPlaying = LoadNeededLevel;
    const std::string typed = InputField ? InputField->text() : "-100";
    if (typed != "-100") {
        int level = 0;
        const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), level);
        // Parsing stops at the first character that is no digit without an error, so "12a" yields
        // 12; only the end check rejects it. An empty text fails with an error.
        if (error != std::errc{} || end != typed.data() + typed.size())
            engine::Log::Warning(kPrefix, "\"", typed, "\" is no whole number; the level stays ",
                                 PlayerProfile::loadNeedlevelRoomPlaying);
        else if (!IsPackagedLevel(level))
            engine::Log::Error(kPrefix, "there is no room level ", level, "; the level stays ",
                               PlayerProfile::loadNeedlevelRoomPlaying);
        else
            PlayerProfile::loadNeedlevelRoomPlaying = level;
    }
    Reload();
}

}  // namespace lastwall
