#pragma once

#include "core/profile/profile_enums.h"
#include "services/dialogue/dialogue_records.h"

namespace lastwall {

// What the battle asks of the dialogue, tutorial, advertisement and energy modules, in one place.
// Each call goes to its module when the run has one; a scene built without it (as some tests
// build it) takes the module's path for its absence: one warning line, and the step the module
// would have ended with.
class BattleServices {
public:
    // The interstitial gate; its go-ahead is AdsManager::OnInterstitialAdSuccess. Without an
    // advertisement module no interstitial is due: the go-ahead comes on the next frame, never
    // inside the call.
    static void ShowNormalAd(GameState state);

    // The coins a pending rewarded advertisement would pay; nothing without advertisements.
    static void SetRewardedCoins(int coins);

    // Dialogues: the scene's dialogue player shows them and raises DialogueManager::OnEndDialogue
    // when they close; the run's tutorial director acts on their follow-up (a level start
    // starts the level). Without either module the dialogue ends at once: the end event is raised
    // with the follow-up, and without the director a follow-up that starts the level starts it.
    static void StartLevelDialogue(TODO_AFTER_DIALOGUE followUp, float pause);
    static void StartNewTutorialDialogue(TODO_AFTER_DIALOGUE followUp, float pause);
    // Without the modules a lesson's dialogue still saves its place in the profile, as the
    // dialogue player does.
    static void StartTutorDialogue(TODO_AFTER_DIALOGUE followUp, int tutorial, bool newTutorial,
                                   int dialogueId);

    // The first battle's lesson runs: the tutorial's current step is TutStep3_LoadLevel.
    static bool IsFirstBattleLesson();
    // The lesson runs and the dialogue on screen is a tutorial line: a shot moves it on.
    static bool IsFirstBattleLessonDialogue();
    // Moves the dialogue on screen on by one line.
    static void ContinueDialogue();

    // The energy count: the energy module's, or without one the stored "EnergyCount" (absent
    // reads 0, a negative count 0 with a warning). Setting it goes through the energy module,
    // which stores it.
    static int GetEnergyCount();
    static void SetEnergyCount(int value);
    // Shows or hides the energy module's bar and buy window, which belong to the home screen;
    // the module keeps counting either way.
    static void ShowEnergyDisplay(bool shown);

private:
    // The module a battle dialogue needs and the run lacks, or none.
    static const char* MissingDialogueModule();
    static void EndDialogueAtOnce(TODO_AFTER_DIALOGUE followUp, const char* module);
};

}  // namespace lastwall
