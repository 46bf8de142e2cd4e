#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rooms/board/level_data.h"

namespace lastwall {

// The room level file: plain JSON of one LevelData, keys in field order, kinds as numbers.
std::string LevelToJson(const LevelData& level);

struct LevelReadResult {
    std::optional<LevelData> level;     // none: not JSON, or not a JSON object
    std::string error;                  // why there is no level
    std::vector<std::string> warnings;  // fields of the wrong type, read as their defaults
};
// Missing keys keep their defaults, unknown keys (objectGO among them) are ignored.
LevelReadResult LevelFromJson(const std::string& text);

// An entry the board leaves out: a kind whose object hides once its number is 0, with a number
// below 1, could never be taken.
bool LeftOut(const CellObject& entry);
// An entry the board spawns and counts among the objects to take.
bool Counted(const CellObject& entry);

// Why the room scene cannot play a level, or could never finish it: no columns, not exactly one
// hero, the hero not first in its room, a hero without power or never placed (the board stops a
// column at its first empty room), a kind outside C_OBJ_T, a counted object that is inactive (the
// hero passes over it), nothing to take. The place is named in the text; empty when playable.
std::string CheckLevel(const LevelData& level, int levelNumber);

// The level resource name of a room level number: "RoomLevels/roomLevel<N>".
std::string LevelResourceName(int levelNumber);

// Reads and checks a packaged room level; logs every warning and the one error line, and
// answers none when the level cannot be played.
std::optional<LevelData> LoadLevel(int levelNumber);

}  // namespace lastwall
