#pragma once

#include "platform/json/enum_names.h"

namespace lastwall {

// Small enumerations kept in the saved record or in the profile's statics. They are saved as
// their integers and sent to analytics by their value names.

// Display state of an equipment slot in the battle.
enum class STATE_SLOT_BW : int {
    NONE = 0,
    SELECTED = 1,
    NO_WEAPON = 2,
    NO_AMMO = 3,
    AVALABLE_WEAPON = 4,
    RELOAD = 5,
};
LASTWALL_ENUM_NAMES(STATE_SLOT_BW, NONE, SELECTED, NO_WEAPON, NO_AMMO, AVALABLE_WEAPON, RELOAD)

// Game mode switch of the debug panel.
enum class MODE_GAMEPLAY : int { NORMAL_GAMEPLAY = 0, DEBUG_GAMEPLAY = 1 };
LASTWALL_ENUM_NAMES(MODE_GAMEPLAY, NORMAL_GAMEPLAY, DEBUG_GAMEPLAY)

enum class DEVICE_GAMEPLAY : int { EDITOR_DEVICE = 0, MOBILE_DEVICE = 1 };
LASTWALL_ENUM_NAMES(DEVICE_GAMEPLAY, EDITOR_DEVICE, MOBILE_DEVICE)

// Which panel the loading screen shows.
enum class LOADING_UI_TYPE : int { flashScreen = 0, mainMenu = 1, defence = 2, room = 3 };
LASTWALL_ENUM_NAMES(LOADING_UI_TYPE, flashScreen, mainMenu, defence, room)

// The A/B groups of level difficulty, stored by value name in the saved profile.
enum class AB_TESTS : int { levelsCorrectParamsA = 0, levelsCorrectParamsB = 1 };
LASTWALL_ENUM_NAMES(AB_TESTS, levelsCorrectParamsA, levelsCorrectParamsB)

// State of the battle and room managers, and the target of an interstitial hand-off.
enum class GameState : int {
    None = 0,
    Menu = 1,
    Playing = 2,
    GameOver = 3,
    Success = 4,
    Pause = 5,
    LoadNextLevel = 6,
    GoToMainMenu = 7,
    ReloadLevel = 8,
    GoToGameOverWin = 9,
    LoadNextRoomLevel = 10,
    ReloadRoomLevel = 11,
};
LASTWALL_ENUM_NAMES(GameState, None, Menu, Playing, GameOver, Success, Pause, LoadNextLevel,
                    GoToMainMenu, ReloadLevel, GoToGameOverWin, LoadNextRoomLevel, ReloadRoomLevel)

// Modules named at the head of some log lines.
enum class MODULE_NAME : int { shopItem_module = 0 };
LASTWALL_ENUM_NAMES(MODULE_NAME, shopItem_module)

}  // namespace lastwall
