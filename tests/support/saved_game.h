#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "core/profile/plr_prof_data.h"
#include "core/profile/profile_test_support.h"
#include "engine/core/application.h"
#include "platform/json/record.h"
#include "tools/save/returning_player.h"

namespace lastwall::testing {

using lastwall::ReturningPlayer;

// The save file of `record` in the data folder, in the game's format.
inline void WriteSavedGame(const std::filesystem::path& folder, const PlrProfData& record) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "gameData.json") << SaveFileText(platform::ToJson(record));
}

}  // namespace lastwall::testing
