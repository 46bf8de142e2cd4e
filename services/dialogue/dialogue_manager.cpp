/*
 * Drives a dialogue from the choice of its record to the hand-over of its follow-up code. A start
 * call stops the old routines, settles level and id, loads the record, picks a panel for it and
 * steps through a copy of its lines. Running out of lines, skipping, stopping and a missing record
 * in LoadDialogue all meet in EndDialogue, whose hide routine raises OnEndDialogue as its last
 * step. The saved place lives in PlayerProfile, while the stop counter and the two end flags tell
 * late routines and button presses what still counts. Start has to load the index first, since
 * level numbering takes its dialogue counts from there.
 */
#include "services/dialogue/dialogue_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/audio/sound_manager.h"
#include "core/locale/localization_manager.h"
#include "core/profile/player_profile.h"
#include "core/tables/io_json_stores.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/tutorial/tutorial_manager.h"

namespace lastwall {
namespace {

// The length of the panels' animator's current state; 0 without an animator.
float StateLength(const engine::Animator* animator) {
    return animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
}

// Labels are optional scene parts: a null one is skipped here, so callers pass theirs without
// checking.
void SetLabel(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void DialogueManager::Awake() {
    Instance = this;
    SetupDialoguePanel(false);
    if (skipButton) skipButton->gameObject()->SetActive(false);
}

void DialogueManager::OnEnable() {
    // The second argument names this object as the owner, which is what lets OnDisable drop the
    // handler with RemoveOwner.
    LocalizationManager::OnLanguageChange.Add([this] { OnLanguageChange(); }, this);
    // Keeps each listener's id next to a handle of its button, because OnDisable needs both to
    // take the listener off again. A button the scene lacks is skipped and leaves no entry.
    auto bind = [this](engine::Button* button, void (DialogueManager::*handler)()) {
        if (button)
            bindings_.emplace_back(
                engine::Handle<engine::Button>(button),
                button->onClick.AddListener([this, handler] { (this->*handler)(); }));
    };
    bind(buttonTestDialogue, &DialogueManager::ButtonStartDialogue);
    bind(continueButton, &DialogueManager::ButtonContinue);
    bind(skipButton, &DialogueManager::ButtonSkipDialogue);
}

void DialogueManager::OnDisable() {
    LocalizationManager::OnLanguageChange.RemoveOwner(this);
    for (auto& [button, id] : bindings_)
        if (button) button->onClick.RemoveListener(id);
    // Emptied so that the next OnEnable starts a fresh list and the following OnDisable does not
    // remove old ids again.
    bindings_.clear();
}

// Takes the starting place either from fixed values, on a first start, or from the saved progress,
// then loads the index that holds the number of dialogues per level.
void DialogueManager::Start() {
    ShowContinue(false);
    isStarted = true;
    if (PlayerProfile::isFirstStartMode()) {
        // Written before the two assignments below, so the label shows the place as it was before
        // the reset.
        SetLabel(textBeforeDialogue,
                 engine::Concat("Bef ", _currentLevel, "_", _currentDialogueId_inLevel));
        _currentLevel = 0;
        // One before the first id: the numbering adds 1 before it loads, so -1 leads to dialogue
        // 0.
        _currentDialogueId_inLevel = -1;
    } else {
        _currentLevel = PlayerProfile::LevelPass();
        _currentDialogueId_inLevel = PlayerProfile::CurrentDialogueId_inLevel();
    }
    // The index is stored under number 0 with its own suffix. Without a store or an index,
    // SetupNumberDialogue counts zero dialogues for each level and never raises the id.
    allDialogueList_info = IOJsonDialogue::Instance
                               ? IOJsonDialogue::Instance->GetDataForNum<AllDialogueList>(
                                     0, dialogue_names::kIndexSuffix)
                               : std::nullopt;
    if (!IOJsonDialogue::Instance)
        engine::Log::Warning("DialogueManager: the scene holds no dialogue store");
    DbLog(engine::Concat(
        "Count levels whith dialogues=",
        allDialogueList_info ? allDialogueList_info->allDialogueList_dic.size() : 0));
}

void DialogueManager::OnLanguageChange() {
    // Only the stored language changes here; AdvanceLine reads it again before it shows each line.
    selectedLanguage = PlayerProfile::setLocale();
}

void DialogueManager::DbLog(const std::string& text) const {
    engine::Log::Debug(name(), ":::", text);
}

void DialogueManager::StopAllRoutines() {
    StopAllCoroutines();
    // Each routine copies this number before its first wait. One that copied 4 finds 5 after a
    // stop and returns without touching the next dialogue.
    ++stops_;
    scalingCoroutine.fill({});
    typeDialogueCoroutine = {};
}

// Common first step of the three coded starts. It must run before the record is loaded: a missing
// record ends the dialogue at once, and that end has to find the new code in place and set ended_
// after it was cleared here.
void DialogueManager::PrepareStart(TODO_AFTER_DIALOGUE code) {
    // The previous dialogue's routines go first, so its hide routine cannot hand the new code on.
    StopAllRoutines();
    todo_after = code;
    ended_ = false;
    pendingCode_ = false;
    ResetWindow();
}

void DialogueManager::SendStartEvent(int level, int id) {
    AnalyticsManager::MyCustomEvent(A_C_E::qn3_StartDialogue,
                                    {{A_C_P::qn_tutLevel, level}, {A_C_P::qn_tutDialogueID, id}});
}

// Moves the saved id on to the level's next dialogue and saves it. With 3 dialogues in the level,
// a saved id of 0 becomes 1, while 2 stays 2 because it is not below 3 - 1. A level with a count
// of 0 keeps -1.
void DialogueManager::SetupNumberDialogue() {
    _currentLevel = PlayerProfile::LevelPass();
    _currentDialogueId_inLevel = PlayerProfile::CurrentDialogueId_inLevel();
    // The player has passed a level since the last numbering, so the ids begin anew. Storing the
    // level passed makes this reset happen once per level, not at each dialogue.
    if (PlayerProfile::LevelBeforeDialog() < PlayerProfile::LevelPass()) {
        DbLog("SetupNumberDialogue Reset currentDialogueId to -1");
        _currentDialogueId_inLevel = -1;
        PlayerProfile::LevelBeforeDialog(PlayerProfile::LevelPass());
    }
    SetLabel(textBeforeDialogue,
             engine::Concat("Bef ", _currentLevel, "_", _currentDialogueId_inLevel));
    // A level outside the index counts as a level without dialogues.
    int count = 0;
    // The test for a negative level comes before the cast, which would turn -1 into a huge index.
    if (allDialogueList_info && _currentLevel >= 0 &&
        static_cast<size_t>(_currentLevel) < allDialogueList_info->allDialogueList_dic.size())
        count = allDialogueList_info->allDialogueList_dic[static_cast<size_t>(_currentLevel)];
    if (allDialogueList_info && !allDialogueList_info->allDialogueList_dic.empty() &&
        _currentDialogueId_inLevel < count - 1)
        ++_currentDialogueId_inLevel;
    PlayerProfile::CurrentDialogueId_inLevel(_currentDialogueId_inLevel);
}

// Uses the saved numbering for the early levels and a fixed id for a level start beyond them. When
// neither test holds, level and id stay as they are and that same record is loaded.
void DialogueManager::StartLevelDialogue(TODO_AFTER_DIALOGUE _todo_after,
                                         float _pauseHideDialogue) {
    pauseHideDialogue = _pauseHideDialogue;
    PrepareStart(_todo_after);
    if (_currentLevel >= 1 && _currentLevel <= 3 && PlayerProfile::levelPlaying <= 3) {
        SetupNumberDialogue();
    } else if (_todo_after == TODO_AFTER_DIALOGUE::StartLevel) {
        // The level is one below levelPlaying: 5 there loads record 4 with id 66. The id is saved
        // too, so the profile agrees with what is shown.
        _currentLevel = PlayerProfile::levelPlaying - 1;
        _currentDialogueId_inLevel = 66;
        PlayerProfile::CurrentDialogueId_inLevel(66);
    }
    LoadDialogue(_currentLevel, _currentDialogueId_inLevel);
    SendStartEvent(_currentLevel, _currentDialogueId_inLevel);
}

void DialogueManager::StartNewDialogue(TODO_AFTER_DIALOGUE _todo_after, float _pauseHideDialogue) {
    pauseHideDialogue = _pauseHideDialogue;
    PrepareStart(_todo_after);
    TutorialManager::CheckCrushDialogue(_todo_after);
    SetupNumberDialogue();
    LoadDialogue(_currentLevel, _currentDialogueId_inLevel);
    SendStartEvent(_currentLevel, _currentDialogueId_inLevel);
}

// Unlike the level starts, this one takes its numbers from the tutorial place in the profile and
// leaves _currentLevel and _currentDialogueId_inLevel alone.
void DialogueManager::StartTutorDialogue(TODO_AFTER_DIALOGUE _todo_after, int _tutorDialogue,
                                         bool isNewTutorial, int _DialogueId_inTutorial) {
    // Reads the profile each time it is called, so the two log lines show the tutorial place
    // before and after TakeTutorialPlace changes it.
    auto describe = [&](const char* step) {
        return engine::Concat(
            step, " _todo_after=", platform::EnumName(_todo_after),
            " CurrentTutorial=", PlayerProfile::CurrentTutorial(),
            " CurrentDialogueId_inTutorial=", PlayerProfile::CurrentDialogueId_inTutorial(),
            " isNewTutorial=", isNewTutorial);
    };
    DbLog(describe("StartTutorDialogue1"));
    PrepareStart(_todo_after);
    // Must come before the load, which reads the tutorial and id back from the profile.
    TakeTutorialPlace(_tutorDialogue, isNewTutorial, _DialogueId_inTutorial);
    DbLog(describe("StartTutorDialogue2"));
    LoadDialogue(PlayerProfile::CurrentTutorial(), PlayerProfile::CurrentDialogueId_inTutorial());
    SendStartEvent(PlayerProfile::CurrentTutorial(), PlayerProfile::CurrentDialogueId_inTutorial());
}

void DialogueManager::TakeTutorialPlace(int _tutorDialogue, bool isNewTutorial,
                                        int _DialogueId_inTutorial) {
    // The three cases, with a saved id of 2: a new tutorial gives 0 whatever id was passed, -100
    // gives 3, and a passed 5 gives 5.
    int id = _DialogueId_inTutorial;
    if (isNewTutorial) {
        PlayerProfile::CurrentTutorial(_tutorDialogue);
        id = 0;
    } else if (_DialogueId_inTutorial == -100) {
        id = PlayerProfile::CurrentDialogueId_inTutorial() + 1;
    }
    PlayerProfile::CurrentDialogueId_inTutorial(id);
}

// Overwrites dialogueData even when the caller only wants to know whether a record exists. After
// EndDialogue has probed for a next record, dialogueData, and IsTutorial with it, no longer
// describes the dialogue on screen.
bool DialogueManager::CheckDialogueFile(int _level, int _id) {
    // Most levels and results have no dialogue of their own: asking is the way to find out.
    dialogueData = IOJsonDialogue::Instance
                       ? IOJsonDialogue::Instance->FindDataForNum<DialogueMain>(
                             _level, dialogue_names::DialogueSuffix(_id))
                       : std::nullopt;
    if (dialogueData) return true;
    engine::Log::Debug("Dialogue  NOT STARTED: ", _level, ", id ", _id);
    engine::Log::Debug("Dialogue IS PASSED!!!");
    return false;
}

// Returns false when there is no record, but still ends the dialogue, so whoever waits for the
// follow-up code gets it after the usual hide steps.
bool DialogueManager::LoadDialogue(int _level, int _id) {
    DbLog(engine::Concat("LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLOAD Dialogue level_id=", _level, "_",
                         _id));
    if (!CheckDialogueFile(_level, _id)) {
        // Stopping has to come first: EndDialogue starts the hide routine, and a stop after it
        // would kill that routine before it hands on the code.
        StopAllRoutines();
        EndDialogue();
        return false;
    }
    // Listeners are told before a panel is chosen or filled, so they run while the dialogue is not
    // yet laid out.
    OnStartDialogue.Raise(dialogueData->speakerType);
    DbLog(engine::Concat("TypeDialogue = ", platform::EnumName(dialogueData->speakerType)));
    ShowLoadedRecord();
    return true;
}

// Needs a loaded record in dialogueData. The panel is chosen before the hint is positioned,
// because UsePanelFor finds the popup, arrow, mask and cursor that the positioning moves.
void DialogueManager::ShowLoadedRecord() {
    CleanLayouts(*dialogueData);
    UsePanelFor(dialogueData->speakerType);
    if (IsTutorial() && (dialogueData->tutorialPopup.active || dialogueData->tutorialArrow.active))
        SetupTutorialPosition(dialogueData->tutorialPopup, dialogueData->tutorialArrow,
                              dialogueData->tutorialBlockMask, dialogueData->tutorialCursor);
    SetupDialoguePanel(true);
    StartDialog();
}

// Points dialoguePanel and dialogueText at the parts this kind writes to; every kind but _Tutorial
// shares the big panel. Missing parts are logged and left null, and the dialogue goes on without
// them.
void DialogueManager::UsePanelFor(DIALOGUE_SEAKER_TYPE kind) {
    if (kind != DIALOGUE_SEAKER_TYPE::_Tutorial) {
        dialogueText = objectDialogueText;
        dialoguePanel = objectDialoguePanel;
        if (!dialoguePanel) engine::Log::Error("DialogueManager: the scene has no dialogue panel");
        return;
    }
    dialoguePanel = objectTutorialMiniPanel;
    if (!dialoguePanel) {
        engine::Log::Error("DialogueManager: the scene has no tutorial hint panel");
        dialogueText = nullptr;
        return;
    }
    // Gives null both for a missing child and for one without a RectTransform, so a pointer found
    // for an earlier hint is replaced and not kept.
    auto child = [this](const char* childName) -> engine::RectTransform* {
        engine::Transform* found = dialoguePanel->transform()->Find(childName);
        engine::RectTransform* rect =
            found ? found->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect)
            engine::Log::Error("DialogueManager: the hint panel has no child \"", childName,
                               "\"; it is left out");
        return rect;
    };
    tutorialPopup = child("TutorialPanel");
    tutorialArrow = child("TutorialArrow");
    tutorialBlockMask = child("BlackMaskMain");
    tutorialCursor = child("TutorialCursor");
    dialogueText = dialoguePanel->GetComponentInChildren<engine::Text>(true);
    if (!dialogueText) engine::Log::Error("DialogueManager: the hint panel has no text label");
}

bool DialogueManager::IsTutorial() const {
    return dialogueData && dialogueData->speakerType == DIALOGUE_SEAKER_TYPE::_Tutorial;
}

// Number of portrait slots that may be indexed in all three containers. The routine array holds 4,
// so 5 speakers with 6 portraits still give 4.
size_t DialogueManager::SlotCount() const {
    return std::min(
        {charactersUIOrderDialogueList.size(), charactersUiList.size(), scalingCoroutine.size()});
}

void DialogueManager::ShowContinue(bool show) {
    if (continueButton) continueButton->gameObject()->SetActive(show);
    if (continueIndicator) continueIndicator->SetActive(show);
}

// Resets what the last dialogue left behind, copies the record's speakers and lines and opens the
// panel. Requires dialogueData to hold a record.
void DialogueManager::StartDialog() {
    beforeSpeakerName.clear();
    beforeSpeaker = -1;
    SetLabel(dialogueText, "");
    ShowContinue(false);
    if (skipButton) skipButton->gameObject()->SetActive(true);
    // Stays empty for a tutorial hint, which makes SlotCount 0, so HideDialog triggers no
    // portraits for it.
    charactersUIOrderDialogueList.clear();
    if (!IsTutorial()) {
        charactersUIOrderDialogueList = dialogueData->charactersUIOrderDialogueList;
        if (SlotCount() < charactersUIOrderDialogueList.size())
            engine::Log::Error("DialogueManager: the dialogue has ",
                               charactersUIOrderDialogueList.size(), " speakers, the panel ",
                               SlotCount(), " portrait slots; the others are not drawn");
        SetCharacterSprites();
    }
    // A copy, because the probe in EndDialogue replaces dialogueData while this dialogue is still
    // closing.
    dialogueLines = dialogueData->dialogueLines;
    currentLineIndex = -1;
    ShowDialog();
}

void DialogueManager::ShowDialog() {
    if (dialogueAnimator) dialogueAnimator->SetTrigger("showDialogue");
    StartCoroutine(ShowDialogCoroutine());
}

// Sets up the first line at once but types its text only after half the animator state's length: a
// state of 1 second gives a wait of 0.5. Without an animator the wait is 0.
engine::Routine DialogueManager::ShowDialogCoroutine() {
    const uint64_t stopNumber = stops_;
    // False for a record without lines: AdvanceLine has then ended the dialogue already, and there
    // is no text to type.
    const bool shown = AdvanceLine();
    co_await engine::WaitForSeconds{StateLength(dialogueAnimator) / 2};
    if (Stopped(stopNumber)) co_return;
    if (shown) ShowText();
}

// Moves to the next line and sets up its display, leaving the text to the caller, who calls
// ShowText on true. With 3 lines, indexes 0 to 2 return true; index 3 ends the dialogue and
// returns false.
bool DialogueManager::AdvanceLine() {
    selectedLanguage = PlayerProfile::setLocale();
    ++currentLineIndex;
    SetLabel(textCurrentDialogue,
             engine::Concat("Cur ", _currentLevel, "_", _currentDialogueId_inLevel, " (",
                            currentLineIndex + 1, "/", dialogueLines.size(), ")"));
    if (currentLineIndex < static_cast<int>(dialogueLines.size())) {
        if (IsTutorial())
            DisplayCurrentLineTutorial();
        else
            DisplayCurrentLine();
        return true;
    }
    DbLog("End of dialogue");
    EndDialogue();
    return false;
}

// Also reached from outside through CheckStartedTutorialAndShowNextTutorial, so it has to cope
// with a closed dialogue and with one that never began.
void DialogueManager::ButtonContinue() {
    SoundManager::Click();
    if (ended_) {
        // A closed dialogue ends once more only to hand on a code stored since it ended.
        if (!pendingCode_) return;
        pendingCode_ = false;
        EndDialogue();
        return;
    }
    if (currentLineIndex < 0) return;  // no dialogue was shown yet: nothing to move on
    if (AdvanceLine()) ShowText();
}

void DialogueManager::CheckStartedTutorialAndShowNextTutorial() {
    engine::Log::Debug(" PlayerProfile.CurrentTutorial ", PlayerProfile::CurrentTutorial());
    // A negative tutorial number means none is running; EndDialogue stores -100 after the last
    // hint.
    if (PlayerProfile::CurrentTutorial() < 0 || !Instance) return;
    engine::Log::Debug(" ContinueDialog ", platform::EnumName(todo_after));
    Instance->ButtonContinue();
}

void DialogueManager::SetSkipButton(bool _act) {
    DbLog(engine::Concat(" SetSkipButton act=", _act));
    if (skipButton) skipButton->gameObject()->SetActive(_act);
}

// Neither hides nor ends anything by itself. It swaps the code and marks it as pending, which lets
// ButtonContinue end a closed dialogue one more time.
void DialogueManager::HideDialogAndWaitAction(TODO_AFTER_DIALOGUE _todo_after) {
    todo_after = _todo_after;
    pendingCode_ = true;
    // The player is free until the awaited action: what they earn or buy meanwhile is saved.
    PlayerProfile::IsDelayedSaving(false);
}

// Reports the end, updates the tutorial place and starts hiding. The follow-up code goes out
// later, from the hide routine. Callers that may have routines running stop them before this call,
// not after it.
void DialogueManager::EndDialogue() {
    // This end hands on whatever code is stored now.
    ended_ = true;
    pendingCode_ = false;
    if (PlayerProfile::CurrentTutorial() < 0) {
        DbLog(engine::Concat("EndDialogue::_currentLevel=", _currentLevel,
                             " _currentDialogueId_inLevel=", _currentDialogueId_inLevel));
        AnalyticsManager::MyCustomEvent(A_C_E::qn3_EndDialogue,
                                        {{A_C_P::qn_tutLevel, _currentLevel},
                                         {A_C_P::qn_tutDialogueID, _currentDialogueId_inLevel}});
        // A lesson started without a saved tutorial number ends here: its saving hold ends too,
        // or no progress would be saved for the rest of the run.
        PlayerProfile::IsDelayedSaving(false);
    } else {
        // Looks for a further hint in the same tutorial. With ids 0 to 2, ending id 1 finds 2 and
        // keeps the tutorial and its saving hold; ending id 2 finds nothing and closes the
        // tutorial. A hint that is found is not started here.
        const bool next = CheckDialogueFile(PlayerProfile::CurrentTutorial(),
                                            PlayerProfile::CurrentDialogueId_inTutorial() + 1);
        if (!next) {
            DbLog(engine::Concat(
                "EndDialogue::Tutorial::_currentLevel=", PlayerProfile::CurrentTutorial(),
                " _currentDialogueId_inLevel=", PlayerProfile::CurrentDialogueId_inTutorial()));
            AnalyticsManager::MyCustomEvent(A_C_E::qn3_EndDialogue,
                                            {{A_C_P::qn_tutDialogueLine, currentLineIndex}},
                                            {T_A_D::tutorial_info});
            // The log above reads these two values, so they are cleared only after it. Being
            // negative, -100 makes later checks see no running tutorial.
            PlayerProfile::CurrentTutorial(-100);
            PlayerProfile::CurrentDialogueId_inTutorial(-100);
            PlayerProfile::IsDelayedSaving(false);
        }
    }
    SetLabel(textCurrentDialogue,
             engine::Concat("!Ended ", _currentLevel, "_", _currentDialogueId_inLevel));
    HideDialog();
}

void DialogueManager::HideDialog() {
    ShowContinue(false);
    if (skipButton) skipButton->gameObject()->SetActive(false);
    DbLog(engine::Concat("HideDialog charactersUIOrderDialogueList.Count=",
                         charactersUIOrderDialogueList.size()));
    for (size_t i = 0; i < SlotCount(); ++i) TriggerPortrait(i, "hideUiCharacter");
    StartCoroutine(HideDialogCoroutine());
}

// Waits the requested pause, plays the closing animation, switches the panel off and then raises
// OnEndDialogue. A stop during either wait ends it before the code is handed on.
engine::Routine DialogueManager::HideDialogCoroutine() {
    const uint64_t stopNumber = stops_;
    DbLog(engine::Concat(" pauseHideDialogue pauseHideDialogue=", pauseHideDialogue));
    co_await engine::WaitForSeconds{pauseHideDialogue};
    if (Stopped(stopNumber)) co_return;
    // The pause serves one dialogue. StartTutorDialogue sets none of its own, so a hint that
    // follows starts to hide without delay.
    pauseHideDialogue = 0;
    if (dialogueAnimator) dialogueAnimator->SetTrigger("hideDialogue");
    co_await engine::WaitForSeconds{StateLength(dialogueAnimator)};
    if (Stopped(stopNumber)) co_return;
    isDialogueFinished = true;
    SetupDialoguePanel(false);
    DbLog(engine::Concat(" EndDialogue todo_after=", platform::EnumName(todo_after)));
    DbLog(engine::Concat("OnEndDialogue.GetInvocationList().Length = ",
                         OnEndDialogue.HandlerCount()));
    // The code raised below is the one stored by now, even if it was swapped during the waits, so
    // it no longer counts as pending. Clearing after the event would wipe the mark of a code that
    // a handler stores.
    pendingCode_ = false;
    // A handler may start the next dialogue, which stops this routine: nothing runs after it.
    OnEndDialogue.Raise(todo_after);
}

void DialogueManager::ButtonSkipDialogue() {
    // Sent before the dialogue is ended, with the index of the line the player skipped at.
    AnalyticsManager::MyCustomEvent(A_C_E::qn3_SkipDialogue,
                                    {{A_C_P::qn_tutDialogueLine, currentLineIndex}},
                                    {T_A_D::tutorial_info});
    SoundManager::Click();
    StopAllRoutines();
    EndDialogue();
}

// Ends the dialogue like a skip, but without the click sound and the skip event; the follow-up
// code is still handed on after hiding.
void DialogueManager::StopDialogue() {
    StopAllRoutines();
    EndDialogue();
}

void DialogueManager::NextDialogForToDo(TODO_AFTER_DIALOGUE _todo_after) {
    // Only the code now stored may be triggered. A caller waiting on another code changes nothing.
    if (_todo_after != todo_after) return;
    DbLog(engine::Concat("ContinueDialog ", platform::EnumName(_todo_after), " ",
                         platform::EnumName(todo_after)));
    OnEndDialogue.Raise(todo_after);
    todo_after = TODO_AFTER_DIALOGUE::None;
}

void DialogueManager::StopCourutineFunc(engine::Coroutine routine) {
    if (routine) StopCoroutine(routine);
}

void DialogueManager::ButtonStartDialogue() {
    StopAllRoutines();
    ended_ = false;
    pendingCode_ = false;
    ResetWindow();
    LoadNextDialogue();
}

// Walks through the index in order and starts over after the last level. With counts 2, 0, 1 the
// place goes from 0_1 to 1_0, then 2_0, then 0_0. The place is kept in the fields only and not
// saved to the profile.
void DialogueManager::LoadNextDialogue() {
    SetLabel(textBeforeDialogue,
             engine::Concat("Bef ", _currentLevel, "_", _currentDialogueId_inLevel));
    const std::vector<int32_t> counts =
        allDialogueList_info ? allDialogueList_info->allDialogueList_dic : std::vector<int32_t>{};
    // A level outside the index counts as 0 dialogues, so the step below moves on to another
    // level.
    auto countOf = [&](int level) {
        return level >= 0 && static_cast<size_t>(level) < counts.size()
                   ? counts[static_cast<size_t>(level)]
                   : 0;
    };
    if (_currentDialogueId_inLevel + 1 < countOf(_currentLevel)) {
        ++_currentDialogueId_inLevel;
    } else {
        _currentLevel = _currentLevel + 1 < static_cast<int>(counts.size()) ? _currentLevel + 1 : 0;
        _currentDialogueId_inLevel = 0;
    }
    DbLog(engine::Concat("LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLOAD  Dialogue level_id=",
                         _currentLevel, "_", _currentDialogueId_inLevel));
    // Unlike LoadDialogue, a missing record does not end the dialogue here, so no code goes out.
    // In the example above 1_0 may have no record; the next press then goes on to 2_0.
    if (!CheckDialogueFile(_currentLevel, _currentDialogueId_inLevel)) return;
    SetLabel(textCurrentDialogue,
             engine::Concat("Cur ", _currentLevel, "_", _currentDialogueId_inLevel));
    ShowLoadedRecord();
}

}  // namespace lastwall
