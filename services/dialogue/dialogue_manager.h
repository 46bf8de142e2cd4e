#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "services/dialogue/dialogue_records.h"
#include "services/dialogue/ui_character.h"

namespace engine {
class Animator;
class Button;
class RectTransform;
class Sprite;
}  // namespace engine

namespace lastwall {

// Plays one dialogue record at a time in its scene: story dialogues on the big panel with
// portraits, tutorial hints on the small hint panel. It numbers the level dialogues from the saved
// progress, advances the lines on the continue button or on outside triggers, ends the dialogue
// (after the last line, on skip, or at once when the record is missing), hides the panel and then
// hands the dialogue's follow-up code to every listener of OnEndDialogue.
class DialogueManager : public engine::Component {
public:
    static inline engine::Event<TODO_AFTER_DIALOGUE> OnEndDialogue;
    static inline engine::Event<DIALOGUE_SEAKER_TYPE> OnStartDialogue;
    static inline engine::Handle<DialogueManager> Instance;
    static inline TODO_AFTER_DIALOGUE todo_after = TODO_AFTER_DIALOGUE::None;

    // The record last loaded or probed; none when that found no file.
    std::optional<DialogueMain> dialogueData;
    std::optional<AllDialogueList> allDialogueList_info;
    engine::GameObject* dialoguePanel = nullptr;  // the panel in use: one of the two below
    engine::GameObject* objectDialoguePanel = nullptr;
    engine::GameObject* objectTutorialMiniPanel = nullptr;
    engine::RectTransform* tutorialPopup = nullptr;
    engine::RectTransform* tutorialArrow = nullptr;
    engine::RectTransform* tutorialCursor = nullptr;
    engine::RectTransform* tutorialBlockMask = nullptr;
    engine::Animator* dialogueAnimator = nullptr;  // triggers "showDialogue" and "hideDialogue"
    engine::Text* dialogueText = nullptr;          // the label the typewriter writes into
    engine::Text* objectDialogueText = nullptr;
    std::vector<UiCharacter> charactersUiList;
    int beforeSpeaker = -1, beforeSpeakerTMP = -1;
    std::string beforeSpeakerName, beforeSpeakerNameTMP;
    std::string beforeSpeakerNextEmotion, beforeSpeakerNextEmotionTMP;
    float pauseHideDialogue = 0;
    float scaleDuration = 0.5f;
    std::array<engine::Coroutine, 4> scalingCoroutine{};
    engine::Vec3 originalScale{1, 1, 1};
    engine::Vec3 originalScaleRight{-1, 1, 1};
    int selectedLanguage = 0;
    int _currentLevel = 0;
    int _currentDialogueId_inLevel = -1;
    std::vector<std::string> charactersUIOrderDialogueList;
    bool isStarted = false;
    engine::Button* continueButton = nullptr;
    engine::Button* buttonTestDialogue = nullptr;
    engine::Text* textCurrentDialogue = nullptr;
    engine::Text* textBeforeDialogue = nullptr;
    engine::GameObject* continueIndicator = nullptr;
    engine::Button* skipButton = nullptr;
    std::vector<DialogueLine> dialogueLines;
    // Speaker name -> expression name -> portrait (none when even the stand-in is missing).
    std::map<std::string, std::map<std::string, std::shared_ptr<engine::Sprite>>>
        characterEmotionsSprites;
    int currentLineIndex = -1;
    bool isTypingDialogue = false;
    bool isDialogueFinished = false;
    engine::Coroutine typeDialogueCoroutine;

    // Entry points.
    void StartLevelDialogue(TODO_AFTER_DIALOGUE _todo_after, float _pauseHideDialogue);
    void StartNewDialogue(TODO_AFTER_DIALOGUE _todo_after, float _pauseHideDialogue);
    void StartTutorDialogue(TODO_AFTER_DIALOGUE _todo_after, int _tutorDialogue, bool isNewTutorial,
                            int _DialogueId_inTutorial);
    // Saves the place a tutorial dialogue takes in the profile: a new tutorial at id 0, else the
    // saved tutorial at the given id, or after the saved id when that is -100. A scene without a
    // dialogue player records its lessons' place through this too.
    static void TakeTutorialPlace(int _tutorDialogue, bool isNewTutorial,
                                  int _DialogueId_inTutorial);
    void ButtonContinue();
    static void CheckStartedTutorialAndShowNextTutorial();
    void SetSkipButton(bool _act);
    // Replaces the stored code; the dialogue that ends next (or the closed one, once, on the next
    // outside trigger) hands it on.
    void HideDialogAndWaitAction(TODO_AFTER_DIALOGUE _todo_after);
    void ButtonSkipDialogue();
    void ButtonStartDialogue();
    void StopDialogue();
    void NextDialogForToDo(TODO_AFTER_DIALOGUE _todo_after);
    void EndDialogue0() { isDialogueFinished = true; }
    void StopCourutineFunc(engine::Coroutine routine);

    // The display.
    void SetupDialoguePanel(bool set);
    void SetupOtherPanel(engine::GameObject* go);
    void ResetWindow();
    void SetCharacterSprites();
    virtual void DisplayCurrentLine();
    void DisplayCurrentLineTutorial();
    void SetupTutorialPosition(const TutorPosition& _tPopup, const TutorPosition& _tArrow,
                               const TutorPosition& _tBlockMask, const TutorPosition& _tCursor);
    void SetTutorialObject(const TutorPosition* _tArrow, engine::RectTransform* _go);
    void ShowText();
    engine::Routine TypeDialogue(std::string dialogue);
    void ScaleUp(engine::GameObject* _obj, int numUiSlot);
    void ScaleDown(engine::GameObject* _obj, int numUiSlot);
    engine::Routine ScaleCoroutine(engine::Vec3 targetScale, engine::GameObject* _obj,
                                   int numUiSlot);

    // Typewriter rules: steps of two characters (never half of one); a tick on every
    // `speedDialogueSound`-th step (0 or below: on the first step only).
    static std::vector<std::string> TypingSteps(const std::string& text);
    static bool TicksOnStep(int step, int speedDialogueSound);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void SetupNumberDialogue();
    bool LoadDialogue(int _level, int _id);
    bool CheckDialogueFile(int _level, int _id);
    void StartDialog();
    void ShowDialog();
    engine::Routine ShowDialogCoroutine();
    bool AdvanceLine();
    void EndDialogue();
    void HideDialog();
    engine::Routine HideDialogCoroutine();
    void LoadNextDialogue();
    void OnLanguageChange();
    void DbLog(const std::string& text) const;

    // Takes the panel and the hint children the record's kind uses; an absent one is logged.
    void UsePanelFor(DIALOGUE_SEAKER_TYPE kind);
    // Lays out and shows the record just loaded.
    void ShowLoadedRecord();
    // Starts the slot's scale change to its base scale times `factor`.
    void StartScale(engine::GameObject* _obj, int numUiSlot, float factor, const char* label);
    void PrepareStart(TODO_AFTER_DIALOGUE code);
    void SendStartEvent(int level, int id);
    // Stops every routine of the dialogue shown; routines check the stop number after each wait,
    // so one that was already due this frame ends too.
    void StopAllRoutines();
    bool Stopped(uint64_t stopNumber) const { return stopNumber != stops_; }
    size_t SlotCount() const;
    bool IsTutorial() const;
    void ShowContinue(bool show);
    // Sets trigger + the slot number on the slot portrait's animator.
    void TriggerPortrait(size_t slot, const std::string& trigger);
    std::shared_ptr<engine::Sprite> SpriteOf(const std::string& speaker,
                                             const std::string& expression) const;

    uint64_t stops_ = 0;
    uint64_t typings_ = 0;                // one typewriter at a time
    std::array<uint64_t, 4> scalings_{};  // one scale change per slot at a time
    bool ended_ = false;                  // EndDialogue ran for the dialogue shown
    bool pendingCode_ = false;  // a code stored by HideDialogAndWaitAction not yet handed on
    // Our button listeners; the buttons may go first when the scene unloads.
    std::vector<std::pair<engine::Handle<engine::Button>, uint64_t>> bindings_;
};

}  // namespace lastwall
