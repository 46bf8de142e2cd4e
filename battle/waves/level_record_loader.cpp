/*
 * Asks the level setup to fetch the wave record once at start, ignores the returned waves, and
 * only warns without one.
 */
#include "battle/waves/level_record_loader.h"

#include "battle/waves/game_level_setup.h"
#include "engine/core/log.h"

namespace lastwall {

void LevelRecordLoader::Start() {
    if (GameLevelSetup* setup = GameLevelSetup::Instance.get())
        setup->GetLevelWaveFromFile();
    else
        engine::Log::Warning(
            "LevelRecordLoader:: no level setup; the level's record is not loaded");
}

}  // namespace lastwall
