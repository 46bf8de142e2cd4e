/*
 * Checks the geometry of the room board: where columns wrap into blocks, where objects stand
 * inside a room, and which camera flight a board gets. LayOutBoard turns a LevelData into rooms
 * with positions plus the overall size, and PlanFlyOver needs only that size, so its test fills in
 * a BoardLayout by hand. Distances are in world units, while rows and screen columns are whole
 * numbers.
 */
#include <gtest/gtest.h>

#include "rooms/board/board_layout.h"

using namespace lastwall;

namespace {
constexpr float W = BoardLayout::kRoomWidth;
constexpr float kSpacing = 0.2f;

// The rooms are left empty because only the numbers of columns and rooms matter to these tests.
LevelData Columns(int count, int rooms, bool separate, int maxOnScreen = 3) {
    LevelData level;
    level.maxColumnOnScreen = maxOnScreen;
    level.isPlayerSeparateColumn = separate;
    level.columns.resize(static_cast<size_t>(count));
    for (auto& column : level.columns) column.columnCells.resize(static_cast<size_t>(rooms));
    return level;
}

// The screen column and the block row of each column's lowest room.
std::vector<std::pair<int, int>> Places(const BoardLayout& board) {
    // Turns positions back into whole steps: a column is one room width plus the spacing, a row is
    // 2.2 high. Rounding absorbs the float error that a plain cast would turn into the wrong
    // index.
    std::vector<std::pair<int, int>> out;
    for (const auto& room : board.rooms)
        if (room.row == 0)
            out.emplace_back(static_cast<int>(std::lround(room.position.x / (W + kSpacing))),
                             static_cast<int>(std::lround(room.position.y / 2.2f)));
    return out;
}
}  // namespace

TEST(RoomBoardLayout, ColumnsStandSideBySideInBlocksOfTheScreen) {
    struct Case {
        const char* name;
        int columns;
        bool separate;
        std::vector<std::pair<int, int>> places;  // (screen column, row) of each column
        float width;
        int topRow;
    };
    // Each column has two rooms, so every further block starts two rows higher. With five columns
    // the fourth wraps to screen column 0, row 2. With the hero apart, screen column 0 is used by
    // the first column alone and later blocks start at 1, so they hold two columns and a sixth
    // column begins a third block at row 4. topRow is the index of the highest row, 5 in that
    // case.
    const Case cases[] = {
        {"3 of 3", 3, false, {{0, 0}, {1, 0}, {2, 0}}, 3 * W + kSpacing, 1},
        {"5 of 3", 5, false, {{0, 0}, {1, 0}, {2, 0}, {0, 2}, {1, 2}}, 3 * W + kSpacing, 3},
        {"5 of 3, hero apart",
         5,
         true,
         {{0, 0}, {1, 0}, {2, 0}, {1, 2}, {2, 2}},
         3 * W + kSpacing,
         3},
        {"6 of 3, hero apart",
         6,
         true,
         {{0, 0}, {1, 0}, {2, 0}, {1, 2}, {2, 2}, {1, 4}},
         3 * W + kSpacing,
         5},
        {"2 of 3", 2, false, {{0, 0}, {1, 0}}, 2 * W, 1},
    };
    for (const Case& c : cases) {
        const BoardLayout board = LayOutBoard(Columns(c.columns, 2, c.separate), kSpacing, 1);
        EXPECT_EQ(Places(board), c.places) << c.name;
        EXPECT_NEAR(board.width, c.width, 1e-4f) << c.name;
        EXPECT_EQ(board.topRow, c.topRow) << c.name;
        EXPECT_EQ(board.roomCount, 2 * c.columns) << c.name;
    }
}

TEST(RoomBoardLayout, AScreenOfOneColumnWithTheHeroApartStillWrapsByOne) {
    // With one column per screen and the hero's taken off, a block would have no columns left. The
    // layout still uses blocks of one, so the second column stands beside the hero and the third
    // one row above it.
    const BoardLayout board = LayOutBoard(Columns(3, 1, true, 1), kSpacing, 1);
    ASSERT_EQ(board.rooms.size(), 3u);
    EXPECT_EQ(board.rooms[1].position, (engine::Vec3{W + kSpacing, 0, 0}));
    EXPECT_EQ(board.rooms[2].position, (engine::Vec3{W + kSpacing, 2.2f, 0}));
    EXPECT_EQ(LayOutBoard(Columns(2, 1, false, 0), kSpacing, 1).rooms[1].position.x,
              W + kSpacing);  // below 1 counts as 3
}

TEST(RoomBoardLayout, ObjectsRunRightOfTheHeroInStepsBySize) {
    EXPECT_FLOAT_EQ(ObjectLocalX(true, -1, 1, false), -1.3f);
    EXPECT_FLOAT_EQ(ObjectLocalX(true, -1, 1, true), -1.0f);
    // Four objects stand 0.65 apart and end at 1.3, where a single object stands too. The first of
    // two is at 0.5, so the step depends on the count. The last argument moves the hero 0.3
    // towards the middle, from -1.3 to -1.0.
    const float four[] = {-0.65f, 0, 0.65f, 1.3f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(ObjectLocalX(false, i, 4, false), four[i], 1e-5f);
    EXPECT_NEAR(ObjectLocalX(false, 0, 1, false), 1.3f, 1e-5f);
    EXPECT_NEAR(ObjectLocalX(false, 0, 2, false), 0.5f, 1e-5f);
    EXPECT_NEAR(ObjectLocalX(false, 1, 2, true), 1.0f, 1e-5f);
}

TEST(RoomBoardLayout, TallBoardsFlyUpWideOnesAcrossOthersNotAtAll) {
    const engine::Vec3 camera{0, 0, -10};
    // This board is also wider than the one below that flies across, so height decides before
    // width does.
    BoardLayout tall;
    tall.topRow = 3;
    tall.width = 20;
    FlyOver up = PlanFlyOver(tall, camera, -4);
    EXPECT_EQ(up.kind, FlyOver::Kind::Vertical);
    EXPECT_EQ(up.start, (engine::Vec3{0, 3, -10}));
    EXPECT_FLOAT_EQ(up.duration, 2);

    BoardLayout wide;
    wide.topRow = 2;
    wide.width = 16;
    FlyOver across = PlanFlyOver(wide, camera, -4);
    EXPECT_EQ(across.kind, FlyOver::Kind::Horizontal);
    // The flight runs evenly to both sides of the camera's x and keeps its y and z. The duration
    // works out at about 2.33.
    EXPECT_EQ(across.start, (engine::Vec3{-3, 0, -10}));
    EXPECT_EQ(across.end, (engine::Vec3{3, 0, -10}));
    EXPECT_FLOAT_EQ(across.duration, 7 * 0.5f / 1.5f);

    // Same height, only narrower: the width at which a flight across begins lies somewhere between
    // 11.4 and 16.
    wide.width = 11.4f;
    EXPECT_EQ(PlanFlyOver(wide, camera, -4).kind, FlyOver::Kind::None);
}
