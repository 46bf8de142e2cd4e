#include "services/tutorial/tutorial_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/persistent_instance.h"
#include "engine/core/text.h"
#include "services/dialogue/dialogue_manager.h"

namespace lastwall {
namespace {

using Code = TODO_AFTER_DIALOGUE;

// The controller a step needs, or none with a warning: the home screen and the battle each exist
// only in their own scene.
template <class T>
T* Controller(const engine::Handle<T>& instance, const char* what, Code code) {
    if (!instance)
        engine::Log::Warning("TutorialManager: no ", what, " in this scene; the step ",
                             platform::EnumName(code), " leaves it out");
    return instance.get();
}

DialogueManager* Player(Code code) {
    return Controller(DialogueManager::Instance, "dialogue player", code);
}

std::string Progress() {
    return engine::Concat(
        " CurrentTutorial=", PlayerProfile::CurrentTutorial(),
        " CurrentDialogueId_inTutorial=", PlayerProfile::CurrentDialogueId_inTutorial());
}

bool IsKnownCode(Code code) {
    // The codes must run from 0 without gaps for this to hold: with a count of 5, the values 0 to
    // 4 are known. The test for a negative value comes first, since the cast to size_t would make
    // it huge.
    const auto value = static_cast<long long>(code);
    return value >= 0 && static_cast<size_t>(value) < platform::EnumCount<Code>();
}

}  // namespace

void TutorialManager::Awake() {
    // A manager that fails to claim the instance stops here and leaves its overlays as they are.
    if (!engine::ClaimPersistentInstance(Instance, this)) return;
    for (engine::GameObject* overlay :
         {TutStep1_Story, TutStep2_Crush, TutStep3_LoadLevel, TutStep4_LoadLevel})
        if (overlay) overlay->SetActive(false);
}

void TutorialManager::OnEnable() {
    // The manager is passed as the owner because OnDisable has no other hold on the lambda; left
    // subscribed, it would still be called with a disabled or destroyed manager.
    DialogueManager::OnEndDialogue.Add([this](Code code) { OnEndDialogue(code); }, this);
}

void TutorialManager::OnDisable() {
    DialogueManager::OnEndDialogue.RemoveOwner(this);
}

void TutorialManager::Log(const std::string& text) const {
    engine::Log::Debug(name(), text);
}

void TutorialManager::OnEndDialogue(Code _todo_after) {
    engine::Log::Debug("!!!!!OnEndDialogue _todo_after=", platform::EnumName(_todo_after),
                       Progress());
    StartCoroutine(OnEndDialogueMethod(_todo_after));
}

void TutorialManager::SkipDialogAndGoToAfter(Code _todo_after) {
    StartCoroutine(OnEndDialogueMethod(_todo_after));
}

void TutorialManager::StartNewDialogue(Code _todo_after, float _pauseHideDialogue) {
    const bool crush = _todo_after == Code::TutStep2_Crush;
    Log(engine::Concat(" StartNewDialogue _todo_after=", platform::EnumName(_todo_after),
                       " TODO_AFTER_DIALOGUE.TutStep2_Crush=TutStep2_Crush ", crush));
    // The code names what follows the dialogue, not the dialogue itself. TutStep2_Crush therefore
    // means that the story is about to play, so its overlay is shown and the tutorial's progress
    // starts afresh.
    if (crush) {
        ShowOverlay(TutStep1_Story);
        Log(" StartNewDialogue00");
        PlayerProfile::ResetStartTutorial();
    } else {
        CheckCrushDialogue(_todo_after);
    }
    if (DialogueManager* player = Player(_todo_after))
        player->StartNewDialogue(_todo_after, _pauseHideDialogue);
}

// TutStep4_StartLevelDialogue presets 1 and TutStep3_LoadLevel presets 0; other codes leave the
// profile untouched. It is static and may run without a manager, hence the spare name in the log
// line.
void TutorialManager::CheckCrushDialogue(Code _todo_after) {
    int presetId;
    if (_todo_after == Code::TutStep4_StartLevelDialogue)
        presetId = 1;
    else if (_todo_after == Code::TutStep3_LoadLevel)
        presetId = 0;
    else
        return;
    PlayerProfile::CurrentDialogueId_inLevel(presetId);
    engine::Log::Debug(Instance ? Instance->name() : std::string("TutorialManager"),
                       " StartNewDialogue  _todo_after =", platform::EnumName(_todo_after));
    PlayerProfile::LevelBeforeDialog(PlayerProfile::LevelPass());
}

void TutorialManager::ResetDialogue() {
    if (DialogueManager* player = Player(Code::None)) player->ResetWindow();
}

void TutorialManager::ShowOverlay(engine::GameObject* overlay) {
    // An overlay that is not assigned must not replace TutStep_Old_GO, or the one still on screen
    // would no longer be hidden by the next step.
    if (!overlay) return;
    overlay->SetActive(true);
    TutStep_Old_GO = overlay;
}

void TutorialManager::StartBattleNow() {
    // Cleared before the battle is asked to start, and also when there is no battle manager.
    PlayerProfile::isFirstStartMode(false);
    if (TutorialBattle* manager = Controller(battle, "battle manager", todo_now))
        manager->StartGame();
}

void TutorialManager::LeaveLessonThroughPlayRoad() {
    PlayerProfile::isFirstStartMode(false);
    if (TutorialHome* screen = Controller(home, "home screen", todo_now)) screen->StartBattle();
}

void TutorialManager::SetHomeMenu(bool act) {
    if (TutorialHome* screen = Controller(home, "home screen", todo_now))
        screen->SetActiveMenu(act);
}

void TutorialManager::ShowEnergyLesson() {
    if (TutorialHome* screen = Controller(home, "home screen", todo_now)) {
        screen->SetActiveMenu(true);
        screen->SetActiveShopUI(true);
    }
    // The follow-up code given here leads, once this dialogue ends, to the case that hides the
    // dialogue and waits for the reward.
    if (DialogueManager* player = Player(todo_now))
        player->StartTutorDialogue(Code::TutStep10_Level4_HideDialogAndWaitReward, -100, false,
                                   -100);
}

engine::Routine TutorialManager::OnEndDialogueMethod(Code _todo_after) {
    if (!IsKnownCode(_todo_after)) {
        engine::Log::Warning("TutorialManager: unknown follow-up code ",
                             static_cast<int>(_todo_after), "; handled as None");
        // None has no case of its own, so an unknown code hides the last overlay and starts
        // nothing.
        _todo_after = Code::None;
    }
    todo_now = _todo_after;
    tmpInstruction = Code::None;
    engine::Log::Debug(
        "****************************************************** OnEndDialogueMethod _todo_after=",
        platform::EnumName(_todo_after), Progress());
    // Hidden before the switch, since a case may show an overlay of its own that has to stay.
    if (TutStep_Old_GO) TutStep_Old_GO->SetActive(false);
    const std::string code(platform::EnumName(_todo_after));
    switch (_todo_after) {
        case Code::TutStep2_Crush:
            AnalyticsManager::MyCustomEvent(A_C_E::qn1_EndStoryTutorial, {},
                                            {T_A_D::deviceProfile});
            ShowOverlay(TutStep2_Crush);
            co_await engine::WaitForSeconds{0.5f};
            // Looked up after the wait, so a player destroyed during that half second is not used.
            if (DialogueManager* player = Player(_todo_after))
                player->StartNewDialogue(Code::TutStep3_LoadLevel, 0);
            break;
        case Code::TutStep3_LoadLevel:
            AnalyticsManager::MyCustomEvent(A_C_E::qn2_EndMeetTutorial, {}, {T_A_D::deviceProfile});
            PlayerProfile::levelPlaying = 1;
            Log(" LoadScene Tut 000111");
            if (TutorialHome* screen = Controller(home, "home screen", _todo_after))
                screen->LoadScene();
            break;
        case Code::TutStep4_StartLevelDialogue:
            Log(code);
            co_await engine::WaitForSeconds{0.5f};
            if (DialogueManager* player = Player(_todo_after))
                player->StartNewDialogue(Code::TutStep5_StartLevel, 0);
            break;
        // Differs from StartLevel below only in the analytics event; both start the battle in the
        // same way.
        case Code::TutStep5_StartLevel:
            AnalyticsManager::MyCustomEvent(A_C_E::qn3_EndShootTutorial, {},
                                            {T_A_D::deviceProfile});
            Log(code);
            StartBattleNow();
            break;
        case Code::StartLevel:
            Log(code);
            StartBattleNow();
            break;
        case Code::TutStep10_Level4_ShowEnergyPanel:
            Log("::" + code);
            ShowEnergyLesson();
            break;
        case Code::TutStep10_Level4_HideDialogAndWaitReward:
            Log("::" + code);
            if (DialogueManager* player = Player(_todo_after))
                player->HideDialogAndWaitAction(Code::TutStep11_Level4_DialogueAfterGetEnergy);
            break;
        // Both lessons end alike: after a second the menu goes off and a last dialogue runs, whose
        // StartLevelMainMenu code then starts the battle through the home screen.
        case Code::TutStep11_Level4_DialogueAfterGetEnergy:
        case Code::StartNextDialogue_upgradePistol:
            Log("--- _todo_after=" + code);
            co_await engine::WaitForSeconds{1};
            SetHomeMenu(false);
            if (DialogueManager* player = Player(_todo_after))
                player->StartTutorDialogue(Code::StartLevelMainMenu, -100, false, -100);
            break;
        case Code::StartLevelMainMenu:
            Log(code);
            LeaveLessonThroughPlayRoad();
            break;
        case Code::ShowMainMenu:
            Log("::" + code);
            SetHomeMenu(true);
            break;
        default:
            // The victory menu acts on its own codes; the others need nothing more.
            break;
    }
}

}  // namespace lastwall
