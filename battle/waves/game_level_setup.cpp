/*
 * Serves the battle's level data through one shared instance. Start loads the unit records for
 * that instance alone, and the getters look things up by the profile's numbers. Waves and the
 * final-level test go by the level being played, the background by the levels passed.
 */
#include "battle/waves/game_level_setup.h"

#include "battle/waves/level_wave.h"
#include "core/profile/player_profile.h"
#include "core/tables/io_json_stores.h"
#include "engine/core/log.h"
#include "engine/core/persistent_instance.h"

namespace lastwall {

void GameLevelSetup::Awake() {
    engine::ClaimPersistentInstance(Instance, this);
}

void GameLevelSetup::Start() {
    if (Instance.get() != this) return;
    IOJsonUnit* store = IOJsonUnit::Instance.get();
    if (!store) {
        engine::Log::Warning("GameLevelSetup:: no unit store in the scene; no unit records");
        return;
    }
    // An id without a record adds nothing, so a record's place in the list equals its id only
    // while all lower ids have one.
    for (int id = 0; id < PlayerProfile::countZombieSetup; ++id)
        if (auto unit = store->GetDataForNum<UnitData>(id, "")) unitsInfoList.push_back(*unit);
}

std::vector<EnemyWave2> GameLevelSetup::GetLevelWaveFromFile() {
    if (levelWavesInGame.empty() || !levelWavesInGame[0]) {
        engine::Log::Error("GameLevelSetup:: no level wave holder");
        return {};
    }
    return levelWavesInGame[0]->GetLevelWavesForNum(PlayerProfile::levelPlaying)->Waves2;
}

std::vector<EnemyWave2> GameLevelSetup::GetLevelWave() const {
    // Level 1 uses holder 0; an index outside the list or a null holder gives no waves.
    const int index = PlayerProfile::levelPlaying - 1;
    if (index < 0 || index >= static_cast<int>(levelWavesInGame.size()) ||
        !levelWavesInGame[static_cast<size_t>(index)])
        return {};
    return levelWavesInGame[static_cast<size_t>(index)]->Waves2;
}

int GameLevelSetup::getTotalLevels() const {
    return PlrRemoteSettings::countAllLevels;
}

bool GameLevelSetup::isFinalLevel() const {
    return PlayerProfile::levelPlaying == PlrRemoteSettings::countAllLevels;
}

// Ranges include both ends and the first match wins: with 0-4 and 5-9, 5 passed levels pick the
// second, and 12 fall back to the last with an error. The pointer leads into backgroundList, so it
// holds only while that list is unchanged.
const GameLevelSetup::BackgroundInfo* GameLevelSetup::GetBackground() const {
    if (backgroundList.empty()) return nullptr;
    const int passed = PlayerProfile::LevelPass();
    for (size_t i = 0; i < backgroundList.size(); ++i) {
        engine::Log::Debug("UpdateBackground Check = ", i);
        const BackgroundInfo& entry = backgroundList[i];
        if (entry.startLevel <= passed && passed <= entry.endLevel) {
            engine::Log::Debug("UpdateBackground Set BG ", i, " ", entry.startLevel, "-",
                               entry.endLevel);
            return &entry;
        }
    }
    engine::Log::Error("No Background for this level Return last = ", backgroundList.size() - 1);
    return &backgroundList.back();
}

}  // namespace lastwall
