#pragma once

#include <vector>

#include "battle/state/i_listener.h"
#include "battle/ui/menu_manager_general.h"
#include "engine/core/handle.h"

namespace lastwall {

class UI_UI;
class WindowContinue;

// The battle scene's in-level menu: it starts the level, opens the continue window, shows the
// result panels, refunds or charges the stored energy, carries out restart, next level (with the
// room detour) and give-up through the interstitial gate, and holds the debug tap lock. Pooled
// floating texts are placed under it.
class MenuManager : public MenuManagerGeneral, public IListener {
public:
    // Taps on the pause panel's title, then its shadow, that toggle the debug finish buttons:
    // the shadow tap after kDebugShadowTaps shadow taps counts.
    static constexpr int kDebugTitleTaps = 3;
    static constexpr int kDebugShadowTaps = 2;

    static inline engine::Handle<MenuManager> Instance;
    engine::GameObject* WindowContinueGO = nullptr;
    WindowContinue* windowContinue = nullptr;
    engine::GameObject* ButtonsFinishLevel = nullptr;
    engine::GameObject* UI_ConfirmGiveUpWindow = nullptr;
    engine::GameObject* TestOption = nullptr;
    engine::GameObject* MovingPlayerBtnUI = nullptr;
    // The HUD: the scene sets it; the menu hands it the waves' and the wall's progress.
    engine::Handle<UI_UI> uiControl;

    void Awake() override;
    engine::Routine FirstFrameRoutine() override;
    void PauseTimeScaleProceed() override;
    void But_LoadHomeMenuSceneGiveUp() override;
    engine::Routine VictoryCo() override;
    engine::Routine GameOverCo() override;
    void ContinuePlayGame() override;
    void OnStartDialogue(DIALOGUE_SEAKER_TYPE speaker) override;
    void OnEndDialogue(TODO_AFTER_DIALOGUE followUp) override;
    void RestarLevel() override;
    void But_LoadHomeMenuScene() override;
    void LoadNextLevel() override;
    void LoadNextLevelProceed() override;

    void IPlay() override {}
    void ISuccess() override;
    void IPause() override;
    void IUnPause(float) override;
    void IGameOver() override { SetGameOver(); }

    engine::Routine PreGameOverCo();
    void ShowPreGameOver();
    void PauseCountdownPreGameOver();
    void ClosePreGameOver();
    void LoadNextRoomLevelProceed();
    void SpawnObjectsOnProgressBar(const std::vector<int>& enemiesPerWave, int totalEnemies);
    void EnemySlider_StartNewWave(float duration, int currentWaveEnemyCount, int totalLevelEnemy,
                                  bool startTimer);
    void EnemySlider_UpdateKillBasedProgress(int currentKill);
    void UpdateHealthbar(float currentHealth, float maxHealth);
    int GetEnergy() const;
    void SetEnergy(int value);
    bool CheckAndSpendEnergy();
    // The restart is allowed (levels cost nothing yet, or the stored energy pays one); charges
    // nothing.
    static bool CanRestartForEnergy();
    void But_OpenConfirmWindow();
    void But_CloseConfirmWindow();
    void ButtonPauseTtlOnclick();
    void ButtonPauseShadowOnclick();
    void ShowSpendEnergyDialog() {}
    void ShowEnergyDialog() {}

    // Kills over the level's total, held to 0..1; 0 for a total of 0.
    static float KillProgress(int currentKill, int totalLevelEnemy);

private:
    // A scene change is already on its way: further scene-change presses are ignored.
    bool TransitionPending() const;
    // The HUD, or none with a warning.
    UI_UI* Hud() const;
};

}  // namespace lastwall
