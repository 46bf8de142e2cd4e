/*
 * Fills the wave holder by one of two routes. GetLevelWavesForNum copies a finished record from
 * the store, falling back to a lower level if needed, and passes the win bonus to the profile.
 * GetLevelSetupForNum instead computes the waves from per-level unit totals and per-wave shares
 * through GetWavesFromData. Both return the holder itself even when nothing was loaded, so a
 * caller has to look at Waves2 to tell.
 */
#include "battle/waves/level_wave.h"

#include <cmath>

#include "core/profile/player_profile.h"
#include "core/tables/save_level_2_cvs.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "platform/text/number_text.h"

namespace lastwall {

namespace {
// The highest level below `level` whose record the store ships, or 0.
int HighestShippedBelow(const SaveLevel2CVS& store, int level) {
    // Counts down so that the first hit is the highest one; for level 1 or lower the loop does not
    // run.
    for (int n = level - 1; n >= 1; --n)
        if (engine::Resources::LoadText(store.ResourceName(n, ""))) return n;
    return 0;
}
}  // namespace

LevelWave* LevelWave::GetLevelWavesForNum(int levelNum) {
    level = levelNum;
    SaveLevel2CVS* store = SaveLevel2CVS::Instance.get();
    if (!store) {
        engine::Log::Error("LevelWave:: no level store in the scene");
        return this;
    }
    auto record = store->GetDataForNum<LevelWaveSerialaiseData>(level, "");
    if (!record) {
        if (const int shipped = HighestShippedBelow(*store, level)) {
            engine::Log::Error("LevelWave:: level ", level, " is not shipped; playing level ",
                               shipped);
            record = store->GetDataForNum<LevelWaveSerialaiseData>(shipped, "");
        }
    }
    // Without a record the waves and bonus keep their earlier values, although level already holds
    // the requested number.
    if (!record) return this;
    // After a fallback this may differ from levelNum, as it comes from the record itself.
    level = record->level;
    win_bonus = record->win_bonus;
    lenghtLevel = record->lenghtLevel;
    countLevelUnits = record->countLevelUnits;
    Waves2 = record->Waves2;
    PlayerProfile::levelPlayingBonus = win_bonus;
    return this;
}

LevelWave* LevelWave::GetLevelSetupForNum(int levelNum) {
    level = levelNum;
    if (SaveLevel2CVS* store = SaveLevel2CVS::Instance.get())
        GetWavesFromData(store->LoadDataFromLevelConfigJSON(level));
    return this;
}

void LevelWave::GetWavesFromData(const LevelWaveFromFile& loadedLevel) {
    const auto& shares = loadedLevel.lenghtWavesPercent;
    if (shares.empty()) return;
    Waves2.clear();
    std::vector<int> handedOut(loadedLevel.unitsInfo.size(), 0);
    for (size_t w = 0; w < shares.size(); ++w) {
        EnemyWave2 wave;
        wave.wait = w < loadedLevel.waveDelayWaitArr.size() ? loadedLevel.waveDelayWaitArr[w] : 0;
        // The level's length is in minutes: 2 minutes with a share of 0.25 make a wave of 30
        // seconds.
        wave.lenghtWaveSecond = loadedLevel.lenghtLevel * 60 * shares[w];
        const bool lastWave = w + 1 == shares.size();
        const float countShare =
            w < loadedLevel.countUnitsPercent.size() ? loadedLevel.countUnitsPercent[w] : 0;
        for (size_t u = 0; u < loadedLevel.unitsInfo.size(); ++u) {
            const UnitWaveInfo& row = loadedLevel.unitsInfo[u];
            // Added in the first wave only, and before the skip below, so each row counts once
            // even if its unit joins later.
            if (w == 0) countLevelUnits += row.countInLevel;
            // Wave numbers start at 0 here: a value of 2 keeps the unit out of the first two
            // waves.
            if (static_cast<int>(w) < row.numberFirstWaveSpawn) continue;
            EnemySpawn spawn;
            spawn.wait = row.waitInWave;
            spawn.enemyId = row.enemyId;
            if (lastWave) {
                // The last wave takes what rounding left over: 10 units with shares of 0.33 and
                // 0.33 give 3 and 3, then 4, so the total is kept.
                spawn.numberEnemy = row.countInLevel - handedOut[u];
            } else {
                spawn.numberEnemy =
                    platform::SaturatingToInt(std::floor(countShare * row.countInLevel));
                handedOut[u] += spawn.numberEnemy;
            }
            spawn.customHealth = row.customHealth;
            spawn.customSpeed = row.customSpeed;
            spawn.randomSpeed = row.randomSpeed;
            spawn.isBoss = row.isBoss;
            spawn.customAttackDmg = row.customAttackDmg;
            spawn.addDefenceId = row.addDefenceId;
            spawn.addDefencePercent = row.addDefencePercent;
            wave.enemySpawns.push_back(spawn);
        }
        Waves2.push_back(std::move(wave));
    }
}

}  // namespace lastwall
