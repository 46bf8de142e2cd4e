#pragma once

#include <vector>

#include "battle/state/i_listener.h"
#include "core/tables/level_wave_data.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace lastwall {

// The defence scene's wave manager: it scales the level by the player's difficulty divisor,
// brings each wave's spawn groups in from the pool between the two spawn points, rolls helmets,
// feeds the HUD's wave progress and, once every enemy has been spawned and killed, wins the
// level 4 s later.
class LevelEnemyManager : public engine::Component, public IListener {
public:
    static inline engine::Handle<LevelEnemyManager> Instance;

    engine::Transform* spawnPositionA = nullptr;
    engine::Transform* spawnPositionB = nullptr;
    std::vector<EnemyWave2> EnemyWaves;
    // The scaled enemy count of each wave.
    std::vector<int> EnemyWavesTotalCountEnemy;
    int currentWave = 0;  // kept for the scene's records; not used
    // The kill target so far: the scaled counts of every spawn group started.
    int waitKillThisCountZombieToStartNextWawe = 0;
    float levelCountZombiesCorrect = 1;
    // The level's helmet chance, percent.
    float levelPercebZombiesCorrectHelmet = 0;
    bool isPaused = false;
    std::vector<engine::Handle<engine::GameObject>> listEnemySpawned;
    int currentSpawn = 0;

    int _totalEnemy() const { return totalEnemy; }
    void _totalEnemy(int value);

    void Awake() override;
    void Start() override;

    void IPlay() override;
    void ISuccess() override;
    void IPause() override { isPaused = true; }
    void IUnPause(float /*spendTime*/) override { isPaused = false; }
    // A lost level ends the waves too, so no victory can follow a defeat.
    void IGameOver() override;

    // The debug panel's start of the waves, whatever the manual-spawn flag says.
    void ButIPlayManual();
    // The debug panel's unit: a new copy between the spawn points, neither counted nor set up.
    void ButSpawnUnit(int _idUnit);
    // A roll in steps of 0.1 %.
    bool DetermineProbability(float percentage);
    void GetLevelHelmetCorrectParam(int numLevel);
    // True while the level's kill target is not reached, or is still 0.
    bool isEnemyAlive() const;
    // A spawn group's count divided by the divisor, cut toward zero.
    int ScaledCount(const EnemySpawn& group) const;

private:
    engine::Routine SpawnEnemyCo();
    engine::Routine SpawnWaveCo();
    engine::Routine SpawnWaveEnemy(int i, int j);
    engine::Routine SoundSpawnWaveEnemy(int countSound);
    engine::Routine WhilePaused();
    void ReadDivisor();
    void CleanWaves();
    // A random point of the spawn rectangle moved by offsetX, its x at most maxX.
    engine::Vec3 SpawnPoint(float offsetX, float maxX) const;
    // The largest x at which the copy's collider lies wholly within the hero's shots' reach.
    static float InReachX(const engine::GameObject& copy);
    float Scaled(float seconds) const { return seconds / levelCountZombiesCorrect; }

    int totalEnemy = 0;
};

}  // namespace lastwall
