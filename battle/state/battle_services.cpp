#include "battle/state/battle_services.h"

#include "battle/state/game_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/prefs.h"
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

void BattleServices::EndDialogueAtOnce(TODO_AFTER_DIALOGUE followUp, const char* module) {
    engine::Log::Warning("BattleServices:: no ", module, " module: the dialogue with follow-up ",
                         static_cast<int>(followUp), " ends at once");
    OnEndDialogue.Raise(followUp);
    // The tutorial director would start the level at these ends.
    if (followUp == TODO_AFTER_DIALOGUE::StartLevel ||
        followUp == TODO_AFTER_DIALOGUE::TutStep5_StartLevel) {
        PlayerProfile::isFirstStartMode(false);
        if (GameManager* manager = GameManager::Instance.get()) manager->StartGame();
    }
}

void BattleServices::StartLevelDialogue(TODO_AFTER_DIALOGUE followUp, float) {
    EndDialogueAtOnce(followUp, "dialogue");
}

void BattleServices::StartNewTutorialDialogue(TODO_AFTER_DIALOGUE followUp, float) {
    // The first battle's lesson ends by starting the level.
    if (followUp == TODO_AFTER_DIALOGUE::TutStep4_StartLevelDialogue)
        followUp = TODO_AFTER_DIALOGUE::TutStep5_StartLevel;
    EndDialogueAtOnce(followUp, "tutorial");
}

void BattleServices::StartTutorDialogue(TODO_AFTER_DIALOGUE followUp, int tutorial,
                                        bool newTutorial, int dialogueId) {
    // The lesson's place is saved as the dialogue player saves it, so the home screen goes on
    // with the lesson's next dialogue; the lesson continues there, so its end keeps the place.
    DialogueManager::TakeTutorialPlace(tutorial, newTutorial, dialogueId);
    EndDialogueAtOnce(followUp, "tutorial");
}

bool BattleServices::IsFirstBattleLesson() {
    TutorialManager* tutorial = TutorialManager::Instance.get();
    return tutorial && tutorial->todo_now == TODO_AFTER_DIALOGUE::TutStep3_LoadLevel;
}

bool BattleServices::IsFirstBattleLessonDialogue() {
    DialogueManager* dialogue = DialogueManager::Instance.get();
    return IsFirstBattleLesson() && dialogue && dialogue->dialogueData &&
           dialogue->dialogueData->speakerType == DIALOGUE_SEAKER_TYPE::_Tutorial;
}

void BattleServices::ContinueDialogue() {
    if (DialogueManager* dialogue = DialogueManager::Instance.get()) dialogue->ButtonContinue();
}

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
    EnergyManager::SetEnergyCount(value);
}

}  // namespace lastwall
