/*
 * Stands between the battle and the advertisement, dialogue, tutorial and energy modules, so that
 * a level can go on when one is absent. Calls look for the module's instance; without it they
 * raise its finishing event, read the saved value or do nothing more than log. Dialogue requests
 * share one path: MissingDialogueModule names what is absent, and EndDialogueAtOnce reports the
 * dialogue as over and, with no tutorial manager, starts the level itself.
 */
#include "battle/state/battle_services.h"

#include "battle/state/game_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/prefs.h"
#include "engine/ui/canvas.h"
#include "services/ads/ads_manager.h"
#include "services/dialogue/dialogue_manager.h"
#include "services/energy/energy_manager.h"
#include "services/tutorial/tutorial_manager.h"

namespace lastwall {

void BattleServices::ShowNormalAd(GameState state) {
    if (AdsManager::Instance) {
        AdsManager::Instance->ShowNormalAd(state);
        return;
    }
    engine::Log::Warning("BattleServices:: no advertisement module: the go-ahead for ",
                         platform::EnumName(state), " comes on the next frame");
    // Posted instead of raised here, so listeners run after the caller has returned. The state is
    // captured by value because this call is over by then.
    engine::MainThread::Post([state] { AdsManager::OnInterstitialAdSuccess.Raise(state); });
}

void BattleServices::SetRewardedCoins(int coins) {
    if (AdsManager::Instance) {
        AdsManager::Instance->getRewarded = coins;
        return;
    }
    engine::Log::Warning("BattleServices:: no advertisement module: no rewarded offer of ", coins,
                         " coins");
}

// Null means that both modules are present, which lets the callers use either instance without
// another test. When both are absent, the dialogue module is the one named.
const char* BattleServices::MissingDialogueModule() {
    if (!DialogueManager::Instance) return "dialogue";
    if (!TutorialManager::Instance) return "tutorial";
    return nullptr;
}

void BattleServices::EndDialogueAtOnce(TODO_AFTER_DIALOGUE followUp, const char* module) {
    engine::Log::Warning("BattleServices:: no ", module, " module: the dialogue with follow-up ",
                         static_cast<int>(followUp), " ends at once");
    // Listeners hear of the end before the level can start below.
    DialogueManager::OnEndDialogue.Raise(followUp);
    // The tutorial director starts the level at these ends; without it the battle does.
    if (TutorialManager::Instance) return;
    if (followUp == TODO_AFTER_DIALOGUE::StartLevel ||
        followUp == TODO_AFTER_DIALOGUE::TutStep5_StartLevel) {
        // The flag is set before StartGame runs, and also when there is no game manager to start.
        PlayerProfile::isFirstStartMode(false);
        if (GameManager* manager = GameManager::Instance.get()) manager->StartGame();
    }
}

void BattleServices::StartLevelDialogue(TODO_AFTER_DIALOGUE followUp, float pause) {
    if (const char* missing = MissingDialogueModule()) return EndDialogueAtOnce(followUp, missing);
    DialogueManager::Instance->StartLevelDialogue(followUp, pause);
}

void BattleServices::StartNewTutorialDialogue(TODO_AFTER_DIALOGUE followUp, float pause) {
    if (const char* missing = MissingDialogueModule()) {
        // The first battle's lesson ends by starting the level.
        if (followUp == TODO_AFTER_DIALOGUE::TutStep4_StartLevelDialogue)
            followUp = TODO_AFTER_DIALOGUE::TutStep5_StartLevel;
        // Left as it was, TutStep4_StartLevelDialogue would end without a level, since
        // EndDialogueAtOnce starts one only for StartLevel and TutStep5_StartLevel.
        return EndDialogueAtOnce(followUp, missing);
    }
    TutorialManager& tutorial = *TutorialManager::Instance;
    // The lesson's shots move it on at the tutorial's step of the first battle, where the home
    // screen's first start leaves it; a launch straight into the level comes without that road.
    if (followUp == TODO_AFTER_DIALOGUE::TutStep4_StartLevelDialogue &&
        tutorial.todo_now != TODO_AFTER_DIALOGUE::TutStep3_LoadLevel) {
        engine::Log::Debug(
            "BattleServices:: the first battle's lesson starts outside the first "
            "start's road; the tutorial steps to it");
        // IsFirstBattleLesson tests for this same value, so it also answers true from here until
        // the tutorial moves on.
        tutorial.todo_now = TODO_AFTER_DIALOGUE::TutStep3_LoadLevel;
    }
    tutorial.StartNewDialogue(followUp, pause);
}

void BattleServices::StartTutorDialogue(TODO_AFTER_DIALOGUE followUp, int tutorial,
                                        bool newTutorial, int dialogueId) {
    if (const char* missing = MissingDialogueModule()) {
        // The lesson's place is saved as the dialogue player saves it, so the home screen goes
        // on with the lesson's next dialogue; the lesson continues there, so its end keeps it.
        DialogueManager::TakeTutorialPlace(tutorial, newTutorial, dialogueId);
        return EndDialogueAtOnce(followUp, missing);
    }
    DialogueManager::Instance->StartTutorDialogue(followUp, tutorial, newTutorial, dialogueId);
}

bool BattleServices::IsFirstBattleLesson() {
    TutorialManager* tutorial = TutorialManager::Instance.get();
    return tutorial && tutorial->todo_now == TODO_AFTER_DIALOGUE::TutStep3_LoadLevel;
}

bool BattleServices::IsFirstBattleLessonDialogue() {
    DialogueManager* dialogue = DialogueManager::Instance.get();
    // dialogueData can be null while the manager exists, so it is tested before the speaker is
    // read.
    return IsFirstBattleLesson() && dialogue && dialogue->dialogueData &&
           dialogue->dialogueData->speakerType == DIALOGUE_SEAKER_TYPE::_Tutorial;
}

void BattleServices::ContinueDialogue() {
    if (DialogueManager* dialogue = DialogueManager::Instance.get()) dialogue->ButtonContinue();
}

// The energy manager's count comes first; without a manager the stored one is used, and a missing
// key reads 0. A negative stored count also reads 0, but the stored value itself is not corrected.
int BattleServices::GetEnergyCount() {
    if (EnergyManager* energy = EnergyManager::Instance()) return energy->energyCountPublic();
    int count = engine::Prefs::GetInt(PlayerProfile::EnergyCountKey, 0);
    if (count < 0) {
        engine::Log::Warning("BattleServices:: stored ", PlayerProfile::EnergyCountKey, " ", count,
                             " is negative; reading 0");
        return 0;
    }
    return count;
}

void BattleServices::SetEnergyCount(int value) {
    // A static call, so unlike the reading above it needs no instance.
    EnergyManager::SetEnergyCount(value);
}

void BattleServices::ShowEnergyDisplay(bool shown) {
    EnergyManager* energy = EnergyManager::Instance();
    if (!energy) return;
    // Only the canvas is switched; the energy manager's object stays active while its display is
    // hidden.
    if (auto* canvas = energy->gameObject()->GetComponent<engine::Canvas>())
        canvas->SetEnabled(shown);
}

}  // namespace lastwall
