#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Sprite;
class Text;
class Transform;
struct Template;
}  // namespace engine

namespace lastwall {

class PlayerController;

// The battle HUD: the wall's health bar with its numbers, the level's enemy progress bar with a
// marker at each wave boundary, the clip indicator, clip count, ammunition and coin texts, the
// hints of the first two levels and the debug panels. The battle menu hands it the waves' and
// the wall's calls and its pause flag; it follows the hero's ammunition events itself and reads
// the hero through the battle's player at every use.
class UI_UI : public engine::Component {
public:
    float lerpSpeed = 1;
    engine::Slider* healthSlider = nullptr;
    engine::Text* health = nullptr;
    float healthValue = 0;
    const engine::Template* waveAlertPrefab = nullptr;
    engine::Text* bulletTxt = nullptr;
    bool isPaused = false;
    engine::Text* textClipCount = nullptr;
    engine::GameObject* helperTouch = nullptr;
    engine::GameObject* HelperMove_Aim = nullptr;
    engine::GameObject* joystickObj = nullptr;
    engine::GameObject* helperGetCoin = nullptr;
    engine::GameObject* buttonsSpawnUnits = nullptr;
    engine::GameObject* ButtonsFinishLevel = nullptr;
    const engine::Template* bulleetIndicator = nullptr;
    engine::Transform* clipIndicator = nullptr;
    std::vector<engine::Image*> upgradeBullets;
    std::vector<engine::GameObject*> upgradeBulletsGO;
    std::shared_ptr<engine::Sprite> bulletImageOn, bulletImageOff;
    engine::Slider* enemyWavePercentSlider = nullptr;
    engine::Transform* attentionPanel = nullptr;
    float enemyWaveValue = 0;
    float enemySlider_killBasedProgress = 0;
    float enemySlider_timeBasedProgress = 0;
    float enemySlider_timeKilledProgress = 0;
    float enemySlider_timeSinceWaveStart = 0;
    float enemySlider_waveDuration = 0;
    bool enemySlider_isWaveActive = false;
    int enemySlider_totalLevelEnemyCount = 0;
    int enemySlider_currentWaveEnemyCount = 0;
    engine::Text* coinTxt = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void SpawnObjectsOnProgressBar(const std::vector<int>& _EnemyVavesCount, int totalEnemies);
    void UpdateHealthbar(float currentHealth, float maxHealth);
    void EnemySlider_StartNewWave(float duration, int currentWaveEnemyCount,
                                  int _enemySlider_totalLevelEnemyCount, bool startTimer);
    void EnemySlider_UpdateKillBasedProgress(float currentKills);
    float EnemySlider_UpdateKillBasedProgressByTimer();
    void EndWave() { enemySlider_isWaveActive = false; }
    void UpdateEnemyWavePercent(float currentSpawn, float maxValue);
    void ShowHelperCoin(bool open);

    void UpdateClipIndicator();
    void InitialazeClipBulletsIndicator();
    void SetClipBulletsIndicator();
    void CheckBullets(int number);
    void CheckClipsCount();
    void MinusBulletIndicator();

    void OnSpendBullet(int bulletInClipId);
    void OnReloadComplite();
    void OnEmptyAmmo(int itemId);
    void OnSelectSlot(int itemId, int slotId);

    engine::Routine WaitUpdateClipIndicator();
    engine::Routine WaitUpdateForTimeEnemySlider();

private:
    static PlayerController* Hero();
    // Moves wave marks (their distances from the bar's right end, in order) at least `gap`
    // apart within the bar's `width`, fewer apart only when the bar has no room for them.
    static void SpaceApart(std::vector<float>& fromRight, float gap, float width);
    // The clip indicator after the hero's model has taken up its weapon.
    void RefreshClipIndicatorSoon();
    // The icons shown for a clip: the hero's clip size, held to the icons there are (a larger
    // clip is reported once per size).
    int ShownClip(const PlayerController& hero);
    void SetBulletIcon(int index, bool loaded);

    int reportedClip_ = -1;
};

}  // namespace lastwall
