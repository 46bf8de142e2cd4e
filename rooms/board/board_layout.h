#pragma once

#include <vector>

#include "engine/core/math.h"
#include "rooms/board/level_data.h"

namespace lastwall {

// Where the rooms of a level stand: columns side by side in blocks of `maxColumnOnScreen`, each
// later block R rows above the one before (R the tallest column's room count).
struct BoardLayout {
    struct Room {
        int column = 0;
        int row = 0;
        engine::Vec3 position;
    };
    static constexpr float kRoomWidth = 3.7395f;
    static constexpr float kMiniRoomWidth = 2.97f;
    static constexpr float kRoomHeight = 1.2f;

    // In creation order: column by column, each from its lowest room up.
    std::vector<Room> rooms;
    float width = 0;  // G: the width of the first block
    int topRow = 0;   // T: the highest row index of any room
    float roomWidth = kRoomWidth;
    int roomCount = 0;
};

// Lays out every room slot of the level (empty rooms included: the builder stops a column at
// its first empty room).
BoardLayout LayOutBoard(const LevelData& level, float columnSpacing, float rowSpacing);

// The x of an object in its room: the hero (numPlace -1) left, the stack to its right, the
// first entry nearest to the hero.
float ObjectLocalX(bool isHero, int numPlace, int countObjects, bool miniRooms);

// The camera's opening fly-over over a board.
struct FlyOver {
    enum class Kind { None, Vertical, Horizontal };
    Kind kind = Kind::None;
    engine::Vec3 start;
    engine::Vec3 end;
    engine::Vec3 heroPoint;
    float duration = 0;
};
FlyOver PlanFlyOver(const BoardLayout& board, engine::Vec3 camera, float heroX);

}  // namespace lastwall
