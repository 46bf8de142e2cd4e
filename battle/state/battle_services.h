#pragma once

#include "core/profile/profile_enums.h"
#include "engine/core/event.h"
#include "services/dialogue/dialogue_records.h"

namespace lastwall {

// What the battle asks of the dialogue, tutorial, advertisement and energy modules, in one place.
// The advertisement and energy calls go to their module when the run has one; each call runs the
// module's path for a scene that holds no such module: one warning line, and the step the module
// would have ended with. The dialogue calls run that path always for now: the battle's first
// lesson waits for the hero's shots, which the battle does not have yet.
class BattleServices {
public:
    // The interstitial gate; its go-ahead is AdsManager::OnInterstitialAdSuccess. Without an
    // advertisement module no interstitial is due: the go-ahead comes on the next frame, never
    // inside the call.
    static void ShowNormalAd(GameState state);

    // The coins a pending rewarded advertisement would pay; nothing without advertisements.
    static void SetRewardedCoins(int coins);

    // Dialogues. Without a dialogue or tutorial module the dialogue ends at once: its end event
    // is raised with the follow-up, and a follow-up that starts the level starts it.
    static void StartLevelDialogue(TODO_AFTER_DIALOGUE followUp, float pause);
    static void StartNewTutorialDialogue(TODO_AFTER_DIALOGUE followUp, float pause);
    // A lesson's dialogue also saves its place in the profile, as the dialogue player does.
    static void StartTutorDialogue(TODO_AFTER_DIALOGUE followUp, int tutorial, bool newTutorial,
                                   int dialogueId);
    static inline engine::Event<DIALOGUE_SEAKER_TYPE> OnStartDialogue;

    // The first battle's lesson runs: the tutorial's current step is TutStep3_LoadLevel.
    static bool IsFirstBattleLesson();
    // The lesson runs and the dialogue on screen is a tutorial line: a shot moves it on.
    static bool IsFirstBattleLessonDialogue();
    // Moves the dialogue on screen on by one line.
    static void ContinueDialogue();
    static inline engine::Event<TODO_AFTER_DIALOGUE> OnEndDialogue;

    // The energy count: the energy module's, or without one the stored "EnergyCount" (absent
    // reads 0, a negative count 0 with a warning). Setting it goes through the energy module,
    // which stores it.
    static int GetEnergyCount();
    static void SetEnergyCount(int value);

private:
    static void EndDialogueAtOnce(TODO_AFTER_DIALOGUE followUp, const char* module);
};

}  // namespace lastwall
