#pragma once

#include "platform/json/enum_names.h"

namespace lastwall {

// What a dialogue hands to whoever listens to its end (the values the battle uses).
enum class TODO_AFTER_DIALOGUE : int {
    NONE = 0,
    TutStep3_LoadLevel = 3,
    TutStep4_StartLevelDialogue = 4,
    TutStep5_StartLevel = 5,
    TutStep6_ShowButtonPlayNextLevel = 6,
    TutStep9_Level3_ShowMainMenuButton = 9,
    TutStep10_Level4_ShowEnergyPanel = 10,
    StartLevel = 13,
    GoToMainMenu = 15,
    StartNextDialogue_upgradePistol = 17,
};

// The kind of a dialogue.
enum class DIALOGUE_SEAKER_TYPE : int { _Story = 0, _AllDialogue = 1, _Tutorial = 2 };
LASTWALL_ENUM_NAMES(DIALOGUE_SEAKER_TYPE, _Story, _AllDialogue, _Tutorial)

}  // namespace lastwall
