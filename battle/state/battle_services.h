#pragma once

#include "core/profile/profile_enums.h"
#include "engine/core/event.h"
#include "services/dialogue/dialogue_records.h"

namespace lastwall {

// What the battle asks of the dialogue, tutorial, advertisement and energy modules, in one place.
// Each call runs the module's path for a scene that holds no such module: one warning line, and
// the step the module would have ended with.
class BattleServices {
public:
    // The interstitial gate. Without an advertisement module no interstitial is due: the
    // go-ahead comes on the next frame, never inside the call.
    static void ShowNormalAd(GameState state);
    static inline engine::Event<GameState> OnInterstitialAdSuccess;

    // The coins a pending rewarded advertisement would pay; nothing without advertisements.
    static void SetRewardedCoins(int coins);

    // Dialogues. Without a dialogue or tutorial module the dialogue ends at once: its end event
    // is raised with the follow-up, and a follow-up that starts the level starts it.
    static void StartLevelDialogue(TODO_AFTER_DIALOGUE followUp, float pause);
    static void StartNewTutorialDialogue(TODO_AFTER_DIALOGUE followUp, float pause);
    static void StartTutorDialogue(TODO_AFTER_DIALOGUE followUp, int tutorial, bool newTutorial,
                                   int dialogueId);
    static inline engine::Event<DIALOGUE_SEAKER_TYPE> OnStartDialogue;
    static inline engine::Event<TODO_AFTER_DIALOGUE> OnEndDialogue;

    // The stored energy count ("EnergyCount"): absent reads 0, a negative count 0 with a
    // warning. Setting it stores the count.
    static int GetEnergyCount();
    static void SetEnergyCount(int value);

private:
    static void EndDialogueAtOnce(TODO_AFTER_DIALOGUE followUp, const char* module);
};

}  // namespace lastwall
