#pragma once

#include <functional>
#include <set>
#include <vector>

#include "battle/enemies/smart_enemy_grounded.h"
#include "battle/waves/game_level_setup.h"
#include "battle/waves/level_enemy_manager.h"
#include "content/templates/enemies.h"
#include "support/battle_scene.h"

namespace lastwall::testing {

inline EnemySpawn Group(int unitId, int count, float wait = 0) {
    EnemySpawn group;
    group.enemyId = static_cast<int16_t>(unitId);
    group.numberEnemy = count;
    group.wait = wait;
    group.randomSpeed = false;
    return group;
}

inline EnemyWave2 Wave(std::vector<EnemySpawn> groups, float wait = 2, float length = 4) {
    EnemyWave2 wave;
    wave.wait = wait;
    wave.lenghtWaveSecond = length;
    wave.enemySpawns = std::move(groups);
    return wave;
}

// The defence scene of `level` with the run's level setup (every enemy kind and the unit rows of
// the shipped table) and the given waves in place of the level's; `prepare` sets the profile's
// difficulty lists before the scene starts. The waves begin 3 s after the level starts.
struct WaveScene {
    explicit WaveScene(
        std::vector<EnemyWave2> waves, int level = 3, const std::function<void()>& prepare = [] {})
        : battle(
              [&] {
                  PlayerProfile::levelsCorrectParams.clear();
                  PlayerProfile::levelsHelmetCorrectParams.clear();
                  prepare();
              },
              level) {
        setup = engine::CreateObject("GameLevelSetup")->AddComponent<GameLevelSetup>();
        for (const engine::Template* unit : content::EnemyTemplates())
            setup->enemyArray.push_back({unit->name, unit});
        battle.runtime().Step();  // the unit rows
        waves_ = LevelEnemyManager::Instance.get();
        waves_->EnemyWaves = std::move(waves);
    }
    ~WaveScene() {
        PlayerProfile::levelsCorrectParams.clear();
        PlayerProfile::levelsHelmetCorrectParams.clear();
    }

    LevelEnemyManager& waves() { return *waves_; }
    void RunSeconds(float seconds) { battle.RunSeconds(seconds); }

    // The living enemies the waves have brought onto the field, or every living enemy.
    static std::vector<SmartEnemyGrounded*> Alive(bool fromWaves = true) {
        std::vector<SmartEnemyGrounded*> alive;
        std::set<engine::GameObject*> spawned;
        for (const auto& copy : LevelEnemyManager::Instance->listEnemySpawned)
            spawned.insert(copy.get());
        for (auto* enemy : engine::FindObjectsOfType<SmartEnemyGrounded>())
            if (enemy->enemyState != ENEMYSTATE::DEATH && enemy->isPlaying &&
                (!fromWaves || spawned.contains(enemy->gameObject())))
                alive.push_back(enemy);
        return alive;
    }
    // Shoots every living enemy dead; returns how many fell.
    static int KillAll(bool fromWaves = true) {
        int killed = 0;
        for (auto* enemy : Alive(fromWaves)) {
            enemy->TakeDamage(1e6f, {0, 0}, enemy->transform()->position().xy(), nullptr,
                              BODYPART::BODY, nullptr, WEAPON_EFFECT::NONE);
            ++killed;
        }
        return killed;
    }
    // Kills each enemy as it appears for `seconds`; returns the kills.
    int KillAsTheyCome(float seconds) {
        int killed = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            battle.runtime().Step();
            killed += KillAll();
        }
        return killed;
    }

    BattleScene battle;
    GameLevelSetup* setup = nullptr;

private:
    LevelEnemyManager* waves_ = nullptr;
};

}  // namespace lastwall::testing
