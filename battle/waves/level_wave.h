#pragma once

#include <memory>
#include <vector>

#include "core/tables/level_wave_data.h"
#include "engine/core/component.h"

namespace engine {
class Sprite;
}

namespace lastwall {

// The holder of one level's waves, loaded from the level store.
class LevelWave : public engine::Component {
public:
    int level = 1;
    float lenghtLevel = 0;
    int countLevelUnits = 0;
    int win_bonus = 0;
    std::shared_ptr<engine::Sprite> backgroundSprite;
    std::vector<EnemyWave2> Waves2;

    // Loads level `levelNum`'s record and writes its win bonus into the profile. A level the
    // store does not ship logs the loader's error and plays the highest shipped record below it.
    LevelWave* GetLevelWavesForNum(int levelNum);
    // Builds the waves from the level's configuration copy.
    LevelWave* GetLevelSetupForNum(int levelNum);
    void GetWavesFromData(const LevelWaveFromFile& loadedLevel);
    void StartFromEditorData() {}
};

}  // namespace lastwall
