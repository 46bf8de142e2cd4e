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

// Why the room scene cannot play a level: no columns, not exactly one hero, the hero not first
// in its room, or a kind outside C_OBJ_T; the place is named in the text. Empty when playable.
std::string CheckLevel(const LevelData& level, int levelNumber);

// The level resource name of a room level number: "RoomLevels/roomLevel<N>".
std::string LevelResourceName(int levelNumber);

// Reads and checks a packaged room level; logs every warning and the one error line, and
// answers none when the level cannot be played.
std::optional<LevelData> LoadLevel(int levelNumber);

}  // namespace lastwall
