#pragma once

#include <string>
#include <vector>

#include "rooms/board/level_data.h"
#include "rooms/generator/room_level_generator.h"

namespace lastwall {

// How many pictures the packaged art holds for the room objects that show their id.
inline constexpr int kTrapPictures = 4;
inline constexpr int kAddHealthPictures = 3;
inline constexpr int kMultiplierPictures = 6;

// Whether a room level can be played and won. Each answers empty when it can, else one line
// naming the level and, for a failed replay, the step, the object and the hero's power.
//
// A generated level: the board's load check, ids the game has units and pictures for, no empty
// room, then the generator's route replayed with the landing rule must take every counted object
// with power left.
std::string CheckGeneratedLevel(const LevelData& level, int levelNumber,
                                const std::vector<RoomAddress>& route);

// A hand-made level: the same checks, replayed room after room in board order under the drop
// rule of the first two levels' lesson.
std::string CheckHandMadeLevel(const LevelData& level, int levelNumber);

}  // namespace lastwall
