#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/dialogue/dialogue_records.h"
#include "services/tutorial/tutorial_hosts.h"

namespace engine {
class GameObject;
}

namespace lastwall {

// The scripted first-run tutorial and the dispatcher of dialogue follow-up codes: for each code a
// dialogue hands on it runs one step (the next dialogue, the first battle, a battle start, a panel
// switch of the home screen, a tutorial analytics event). It lives for the whole run; the home
// screen and the battle are reached only through what they register with it.
class TutorialManager : public engine::Component {
public:
    static inline engine::Handle<TutorialManager> Instance;
    // The battle manager and the home screen created last; each reads as none once destroyed.
    static inline engine::Handle<TutorialBattle> battle;
    static inline engine::Handle<TutorialHome> home;

    engine::GameObject* TutStep_Old_GO = nullptr;  // the overlay shown last
    engine::GameObject* TutStep1_Story = nullptr;
    engine::GameObject* TutStep2_Crush = nullptr;
    engine::GameObject* TutStep3_LoadLevel = nullptr;
    engine::GameObject* TutStep4_LoadLevel = nullptr;
    // The code of the step now running; it keeps its value across scene loads.
    TODO_AFTER_DIALOGUE todo_now = TODO_AFTER_DIALOGUE::None;
    TODO_AFTER_DIALOGUE tmpInstruction = TODO_AFTER_DIALOGUE::None;

    void OnEndDialogue(TODO_AFTER_DIALOGUE _todo_after);
    // Runs the step of the code at once, without a dialogue.
    void SkipDialogAndGoToAfter(TODO_AFTER_DIALOGUE _todo_after);
    void StartNewDialogue(TODO_AFTER_DIALOGUE _todo_after, float _pauseHideDialogue);
    // Presets the level dialogue numbering for the first-run codes; the dialogue player calls it
    // before numbering, with or without the script in the run.
    static void CheckCrushDialogue(TODO_AFTER_DIALOGUE _todo_after);
    void ResetDialogue();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine OnEndDialogueMethod(TODO_AFTER_DIALOGUE _todo_after);
    void ShowOverlay(engine::GameObject* overlay);
    void StartBattleNow();
    void LeaveLessonThroughPlayRoad();
    void SetHomeMenu(bool act);
    void ShowEnergyLesson();
    void Log(const std::string& text) const;
};

}  // namespace lastwall
