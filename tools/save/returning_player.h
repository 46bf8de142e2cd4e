#pragma once

#include "core/profile/plr_prof_data.h"
#include "engine/core/application.h"

namespace lastwall {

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

}  // namespace lastwall
