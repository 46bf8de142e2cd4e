#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/record.h"

namespace lastwall {

// The defence battle's level and wave records. A level file holds a LevelWaveSerialaiseData;
// the importer's working form LevelWaveFromFile is kept beside it as a plain copy.

// One spawn group of a wave, with the overrides of its enemy row.
struct EnemySpawn {
    float wait = 3;  // seconds before the group starts
    int16_t enemyId = 0;
    std::string enemy;  // name of the enemy's object template; empty in stored records
    int numberEnemy = 5;
    float rate = 1;
    float customHealth = 0;
    float customSpeed = 0;
    bool randomSpeed = true;
    bool isBoss = false;
    float customAttackDmg = 0;
    int addDefenceId = 0;
    float addDefencePercent = 0;
};
LASTWALL_RECORD(EnemySpawn, wait, enemyId, enemy, numberEnemy, rate, customHealth, customSpeed,
                randomSpeed, isBoss, customAttackDmg, addDefenceId, addDefencePercent)

// One wave.
struct EnemyWave2 {
    float wait = 3;  // seconds before the wave
    float lenghtWaveSecond = 20;
    int countEnemyInWave = 0;
    std::vector<EnemySpawn> enemySpawns;
};
LASTWALL_RECORD(EnemyWave2, wait, lenghtWaveSecond, countEnemyInWave, enemySpawns)

// An older wave form that no file and no operation uses.
struct EnemyWave {
    float wait = 3;
    float lenghtWaveSecond = 20;
    std::vector<EnemySpawn> enemySpawns;
};
LASTWALL_RECORD(EnemyWave, wait, lenghtWaveSecond, enemySpawns)

// The content of a level file, resource Levels/level<level>.
struct LevelWaveSerialaiseData {
    int level = 1;
    int win_bonus = 0;       // coins paid for winning
    float lenghtLevel = 60;  // minutes
    int countLevelUnits = 0;
    std::string backgroundSprite;  // name of a sprite; empty in stored records
    std::vector<EnemyWave2> Waves2;
};
LASTWALL_RECORD(LevelWaveSerialaiseData, level, win_bonus, lenghtLevel, countLevelUnits,
                backgroundSprite, Waves2)

// One enemy row of a level.
struct UnitWaveInfo {
    int16_t enemyId = 0;
    int16_t countInLevel = 0;          // enemies of this row in the whole level
    int16_t numberFirstWaveSpawn = 0;  // index of the first wave the row spawns in
    bool isBoss = false;
    float waitInWave = 0;
    float customHealth = 0;
    float customSpeed = 0;
    bool randomSpeed = true;
    float customAttackDmg = 0;
    int addDefenceId = 0;
    float addDefencePercent = 0;
};
LASTWALL_RECORD(UnitWaveInfo, enemyId, countInLevel, numberFirstWaveSpawn, isBoss, waitInWave,
                customHealth, customSpeed, randomSpeed, customAttackDmg, addDefenceId,
                addDefencePercent)

// The level importer's working form of a level, also written as the level configuration copy.
struct LevelWaveFromFile : LevelWaveSerialaiseData {
    std::vector<float> lenghtWavesPercent;  // each wave's share of the level length
    std::vector<float> waveDelayWaitArr;    // each wave's wait before it starts, seconds
    std::vector<float> countUnitsPercent;   // each wave's share of every enemy row's count
    std::vector<UnitWaveInfo> unitsInfo;
    std::vector<int> sumUnitsNow;  // per-row counts handed out so far while splitting the rows
};
LASTWALL_RECORD_DERIVED(LevelWaveFromFile, LevelWaveSerialaiseData, lenghtWavesPercent,
                        waveDelayWaitArr, countUnitsPercent, unitsInfo, sumUnitsNow)

}  // namespace lastwall
