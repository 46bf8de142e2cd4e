#pragma once

#include <memory>
#include <string>

#include "core/profile/profile_enums.h"
#include "engine/core/component.h"
#include "services/dialogue/dialogue_records.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace lastwall {

// The base of the in-level menus of the battle and room scenes: the start banner and level
// title, the pause toggle on the time scale, the sound and music switches, the result panels,
// the scene changes through the interstitial gate and the loading panel with its bar.
class MenuManagerGeneral : public engine::Component {
public:
    engine::GameObject* StartUI = nullptr;
    engine::GameObject* TitleLevelInfo = nullptr;
    engine::GameObject* UI = nullptr;
    engine::GameObject* PauseButtonHolder = nullptr;
    engine::GameObject* CharacterHolder = nullptr;
    engine::GameObject* VictotyUI = nullptr;
    engine::GameObject* FailUI = nullptr;
    engine::GameObject* PauseUI = nullptr;
    engine::GameObject* LoadingUI = nullptr;
    engine::Text* versionText = nullptr;
    engine::GameObject* btnAgain = nullptr;
    engine::Button* btnAgainPause = nullptr;
    engine::Button* btnGiveUpPause = nullptr;
    engine::Button* btnRestarLevel = nullptr;
    engine::Button* btnSound = nullptr;
    engine::Button* btnMusic = nullptr;
    engine::Button* btnPause = nullptr;
    engine::Button* btnPauseClose = nullptr;
    engine::Button* btnPauseClosePlay = nullptr;
    engine::Image* soundImage = nullptr;
    engine::Image* musicImage = nullptr;
    std::shared_ptr<engine::Sprite> soundImageOn, soundImageOff, musicImageOn, musicImageOff;
    float pauseBeforOpen = 1.5f;
    float currentTimeScale = 1;
    engine::Button* buttonPauseTtl = nullptr;
    engine::Button* buttonPauseShadow = nullptr;
    int countClickButtonTtl = 0;
    int countClickButtonShadow = 0;
    engine::Slider* slider = nullptr;
    engine::Text* progressText = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    virtual engine::Routine FirstFrameRoutine();
    virtual void PauseTimeScaleProceed() {}
    virtual void But_LoadHomeMenuSceneGiveUp() {}
    void Pause();
    virtual engine::Routine VictoryCo();
    virtual engine::Routine GameOverCo();
    virtual void ContinuePlayGame();
    virtual void OnStartDialogue(DIALOGUE_SEAKER_TYPE speaker);
    virtual void OnEndDialogue(TODO_AFTER_DIALOGUE) {}
    virtual void RestarLevel();
    virtual void But_LoadHomeMenuScene();
    virtual void LoadNextLevel();
    virtual void LoadNextLevelProceed();

    static void MySetActive(engine::GameObject* object, bool value);
    void ShowUI(const std::string& openAfterWin);
    engine::Routine HideTitleLevelInfo(float timer);
    void SetGameOver();
    void TurnSound();
    void TurnMusic();
    void RestarLevelProceed();
    void LoadHomeMenuSceneProceed();
    engine::Routine LoadAsynchronously(std::string sceneName);

    // The state of the live battle manager, else of the live room manager, else None.
    static GameState GameStateGetSet();
    static void GameStateGetSet(GameState state);

    // One frame of the loading bar: the shown value moves toward the load's progress / 0.9 at
    // 0.5 a second, a second time once that target reaches 0.9.
    static float LoadingBarStep(float shown, float loadProgress, float frameSeconds);
    // Loads the scene in the background, recorded as the current scene, and shows its progress
    // on `bar` and `percent` (each when present) until the load is done.
    static engine::Routine LoadWithProgress(std::string sceneName, engine::Slider* bar,
                                            engine::Text* percent);

protected:
    void UpdateSwitchIcons();
};

}  // namespace lastwall
