#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/tables/level_wave_data.h"
#include "core/tables/unit_data.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Sprite;
struct Template;
}  // namespace engine

namespace lastwall {

class LevelWave;

// The run-long holder of the battle's level data: the enemy unit records, the enemy templates
// by unit id, the level-to-background table and the access to the level's waves. The first one
// created wins and survives scene loads.
class GameLevelSetup : public engine::Component {
public:
    struct BackgroundInfo {
        std::shared_ptr<engine::Sprite> backgroundSprite;
        int startLevel = 0;
        int endLevel = 0;  // inclusive, in levels passed
        bool randomPosition = false;
        float scaleX = 1.47f;
    };
    struct EnemyListUnit2 {
        std::string nameUnit;
        const engine::Template* gOUnit = nullptr;
    };

    static inline engine::Handle<GameLevelSetup> Instance;
    std::vector<LevelWave*> levelWavesInGame;
    std::vector<BackgroundInfo> backgroundList;
    std::vector<UnitData> unitsInfoList;
    // One enemy template per unit id, in unit id order.
    std::vector<EnemyListUnit2> enemyArray;

    void Awake() override;
    void Start() override;

    // The waves of the level being played, loaded into the first LevelWave holder.
    std::vector<EnemyWave2> GetLevelWaveFromFile();
    std::vector<EnemyWave2> GetLevelWave() const;
    float GetScaleX() const { return 1; }
    int getTotalLevels() const;
    // The level being played is the last one.
    bool isFinalLevel() const;
    // The first entry whose range holds the levels passed, else the last (with an error line);
    // none for an empty table.
    const BackgroundInfo* GetBackground() const;
};

}  // namespace lastwall
