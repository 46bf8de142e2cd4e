#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "platform/json/engine_records.h"
#include "platform/json/enum_names.h"
#include "platform/json/record.h"

namespace lastwall {

// The kind of a dialogue record. Tutorial hints sit on the small hint panel, laid out by their
// TutorPosition records, without portraits, continue or skip buttons; the others use the big panel.
enum class DIALOGUE_SEAKER_TYPE : int { _Story = 0, _AllDialogue = 1, _Tutorial = 2 };
LASTWALL_ENUM_NAMES(DIALOGUE_SEAKER_TYPE, _Story, _AllDialogue, _Tutorial)

// Where a dialogue was written for; the player does not read it.
enum class DIALOGUE_PLACE : int { MAIN_MENU = 0, BATTLE = 1, BATTLE_FAIL = 2, BATTLE_WIN = 3 };
LASTWALL_ENUM_NAMES(DIALOGUE_PLACE, MAIN_MENU, BATTLE, BATTLE_FAIL, BATTLE_WIN)

// Portrait expressions. NumberOfTypes counts the others and is never an expression; Neutral is the
// fallback everywhere.
enum class DIALOGUE_EMOTION : int {
    Neutral = 0,
    Happy = 1,
    Sad = 2,
    Angry = 3,
    Serious = 4,
    Surprised = 5,
    Mask_full = 6,
    Mask_no_helmet = 7,
    Mask_no_mask = 8,
    Mask_no_mask_neutral = 9,
    NumberOfTypes = 10,
};
LASTWALL_ENUM_NAMES(DIALOGUE_EMOTION, Neutral, Happy, Sad, Angry, Serious, Surprised, Mask_full,
                    Mask_no_helmet, Mask_no_mask, Mask_no_mask_neutral, NumberOfTypes)

// What follows a dialogue: whoever starts it stores the code, and every listener of
// DialogueManager::OnEndDialogue receives it once the dialogue has closed.
enum class TODO_AFTER_DIALOGUE : int {
    None = 0,
    TutStep0_Story = 1,
    TutStep2_Crush = 2,
    TutStep3_LoadLevel = 3,
    TutStep4_StartLevelDialogue = 4,
    TutStep5_StartLevel = 5,
    TutStep6_ShowButtonPlayNextLevel = 6,
    TutStep7_StartLevel2_dialogue = 7,
    TutStep8_StartLevel3_dialogue = 8,
    TutStep9_Level3_ShowMainMenuButton = 9,
    TutStep10_Level4_ShowEnergyPanel = 10,
    TutStep10_Level4_HideDialogAndWaitReward = 11,
    TutStep11_Level4_DialogueAfterGetEnergy = 12,
    StartLevel = 13,
    StartLevelMainMenu = 14,
    GoToMainMenu = 15,
    LoadLevel = 16,
    StartNextDialogue_upgradePistol = 17,
    ShowMainMenu = 18,
};
LASTWALL_ENUM_NAMES(TODO_AFTER_DIALOGUE, None, TutStep0_Story, TutStep2_Crush, TutStep3_LoadLevel,
                    TutStep4_StartLevelDialogue, TutStep5_StartLevel,
                    TutStep6_ShowButtonPlayNextLevel, TutStep7_StartLevel2_dialogue,
                    TutStep8_StartLevel3_dialogue, TutStep9_Level3_ShowMainMenuButton,
                    TutStep10_Level4_ShowEnergyPanel, TutStep10_Level4_HideDialogAndWaitReward,
                    TutStep11_Level4_DialogueAfterGetEnergy, StartLevel, StartLevelMainMenu,
                    GoToMainMenu, LoadLevel, StartNextDialogue_upgradePistol, ShowMainMenu)

// One screen layout of a hint element. A layout missing from a record reads as all zeros and
// false, so it is inactive.
struct TutorPosition {
    engine::Vec2 anchoredPosition;
    engine::Vec2 size;  // applied only to the block mask's cut-out
    engine::Vec3 localScale{0, 0, 0};
    engine::Vec2 anchorMin;
    engine::Vec2 anchorMax;
    engine::Vec2 pivot;
    engine::Quat rotation{0, 0, 0, 0};
    bool active = false;
    bool activeBlackMask = false;  // block mask only: the darkening around the cut-out
};
LASTWALL_RECORD(TutorPosition, anchoredPosition, size, localScale, anchorMin, anchorMax, pivot,
                rotation, active, activeBlackMask)

// One line of a dialogue.
struct DialogueLine {
    // Take each speaker's expression from emotionNamesList instead of speakerEmotion.
    bool dont_ShowDefaultEmotion_Neutral = false;
    std::vector<std::string> characterNamesList;  // the characters on screen during the line
    std::vector<std::string> emotionNamesList;    // entry j for characterNamesList entry j
    std::vector<std::string> dialogueText;        // one text per language, in language order
    std::string speakerName;
    // An expression name, or "while speaking/kept afterwards" (Angry/Neutral).
    std::string speakerEmotion;
    TutorPosition tutorialCharacterPosition;
    TutorPosition tutorialArrowPosition;
    TutorPosition tutorialBlockMaskPosition;
    TutorPosition tutorialCursorPosition;
    int16_t countDialogueLines = 0;
};
LASTWALL_RECORD(DialogueLine, dont_ShowDefaultEmotion_Neutral, characterNamesList, emotionNamesList,
                dialogueText, speakerName, speakerEmotion, tutorialCharacterPosition,
                tutorialArrowPosition, tutorialBlockMaskPosition, tutorialCursorPosition,
                countDialogueLines)

// One dialogue: the resource Dialogues/dialogue<levelDialogue>_<id>.
struct DialogueMain {
    int32_t id = 0;
    int32_t levelDialogue = 0;
    int32_t questLinkedId = 0;
    DIALOGUE_SEAKER_TYPE speakerType = DIALOGUE_SEAKER_TYPE::_Story;
    TutorPosition tutorialPopup;
    TutorPosition tutorialArrow;
    TutorPosition tutorialBlockMask;
    TutorPosition tutorialCursor;
    DIALOGUE_PLACE placeDialogue = DIALOGUE_PLACE::MAIN_MENU;
    std::string nameDialogue;
    // The speakers in order of first appearance; entry i sits in portrait slot i.
    std::vector<std::string> charactersUIOrderDialogueList;
    std::vector<DialogueLine> dialogueLines;
};
LASTWALL_RECORD(DialogueMain, id, levelDialogue, questLinkedId, speakerType, tutorialPopup,
                tutorialArrow, tutorialBlockMask, tutorialCursor, placeDialogue, nameDialogue,
                charactersUIOrderDialogueList, dialogueLines)

// Makes the hint layouts of a loaded record safe to apply: a number that is not finite reads 0
// and a rotation of length 0 reads as no rotation, each with a warning naming the dialogue and
// line. Other values are the designer's and stay.
void CleanLayouts(DialogueMain& record);

// The index of all dialogues, the resource Dialogues/dialogue0_ALL: entry L is the number of
// dialogues of level index L.
struct AllDialogueList {
    int32_t dialoguesCount = 0;
    std::vector<int32_t> allDialogueList_dic;
};
LASTWALL_RECORD(AllDialogueList, dialoguesCount, allDialogueList_dic)

// Resource names of the dialogue records and portraits.
namespace dialogue_names {

// The second part of a dialogue record's name: "_" and the id.
inline std::string DialogueSuffix(int id) {
    return "_" + std::to_string(id);
}
inline constexpr const char* kIndexSuffix = "_ALL";

// The portrait of speaker P with expression E ("Happy"): "CharactersEmotions/P_happy".
std::string PortraitPath(const std::string& speaker, std::string_view expression);
// The stand-in portrait of an expression for speakers without portraits of their own.
std::string DefaultPortraitPath(std::string_view expression);
// The localisation key of a speaker's name plate: "_P_name".
inline std::string SpeakerNameKey(const std::string& speaker) {
    return "_" + speaker + "_name";
}

}  // namespace dialogue_names

}  // namespace lastwall
