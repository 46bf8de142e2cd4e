#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "core/profile/plr_prof_data.h"
#include "core/profile/profile_test_support.h"
#include "engine/core/application.h"
#include "platform/json/record.h"

namespace lastwall::testing {

// A returning player's record: `levels` defence levels and `rooms` room levels passed, the
// first start and the lessons over, the application version already seen.
inline PlrProfData ReturningPlayer(int levels, int rooms = 5) {
    PlrProfData record;
    record.LevelReached = levels;
    record.RoomsLevelReached = rooms;
    record.firstStartMode = false;
    record.isNotNewGame = true;
    record.isResetTutorialEnergy = true;
    record.onDeviceVersion = engine::Application::version();
    return record;
}

// The save file of `record` in the data folder, in the game's format.
inline void WriteSavedGame(const std::filesystem::path& folder, const PlrProfData& record) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "gameData.json") << SaveFileText(platform::ToJson(record));
}

}  // namespace lastwall::testing
