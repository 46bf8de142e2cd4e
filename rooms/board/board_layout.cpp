/*
 * Computes where rooms and the objects in them stand, and how the camera travels over the board at
 * the start. LayOutBoard stacks columns that do not fit side by side into higher blocks, and its
 * width and topRow then decide in PlanFlyOver which way the camera moves.
 */
#include "rooms/board/board_layout.h"

#include <algorithm>

namespace lastwall {

BoardLayout LayOutBoard(const LevelData& level, float columnSpacing, float rowSpacing) {
    BoardLayout board;
    const int m = level.maxColumnOnScreen < 1 ? 3 : level.maxColumnOnScreen;
    const int n = static_cast<int>(level.columns.size());
    int r = 0;
    // The tallest column sets the height of every block, so stacked blocks cannot overlap
    // vertically.
    for (const ColumnData& column : level.columns)
        r = std::max(r, static_cast<int>(column.columnCells.size()));
    board.roomWidth = level.isMiniRooms ? BoardLayout::kMiniRoomWidth : BoardLayout::kRoomWidth;
    const float w = board.roomWidth;
    const bool separate = level.isPlayerSeparateColumn;
    // A separate hero column leaves M - 1 columns to each later block, and at least one.
    const int s = std::max(1, separate ? m - 1 : m);
    int b = 0;
    for (int x = 0; x < n; ++x) {
        // With m = 3, a separate hero column and r = 4, columns 3 and 4 start at row 4 in
        // positions 1 and 2, and column 5 starts at row 8 in position 1. Position 0 stays free
        // above the hero column.
        if (x > 0 && n > m) b = (x >= m && separate) ? ((x - 1) / s) * r : (x / m) * r;
        int k;
        if (x < m)
            k = x;
        else if (separate)
            k = ((x - 1) % s) + 1;
        else
            k = x == n - 1 ? m / 2 : x % m;
        // Columns in raised blocks stand above existing ones and add no width.
        if (n < m || b == 0) {
            if (x != 0 && x != n - 1 && x != m - 1) board.width += columnSpacing;
            board.width += w;
        }
        const int rooms = static_cast<int>(level.columns[x].columnCells.size());
        for (int y = 0; y < rooms; ++y) {
            const engine::Vec3 at{k * (w + columnSpacing),
                                  (b + y) * (BoardLayout::kRoomHeight + rowSpacing), 0};
            board.rooms.push_back({x, y, at});
            board.topRow = std::max(board.topRow, b + y);
        }
    }
    board.roomCount = static_cast<int>(board.rooms.size());
    return board;
}

float ObjectLocalX(bool isHero, int numPlace, int countObjects, bool miniRooms) {
    float a = miniRooms ? 1.0f : 1.3f;
    const float b = countObjects < 4 ? 0.8f : 0.65f;
    a = numPlace == -1 ? a - b : a - 3 * b;
    if (isHero) return -a - b;
    // The last place, countObjects - 1, lands on the starting a, and earlier places step left by
    // b: two objects in a normal room stand at 0.5 and 1.3.
    return b * (4 - countObjects) + b * numPlace + a;
}

FlyOver PlanFlyOver(const BoardLayout& board, engine::Vec3 camera, float heroX) {
    FlyOver plan;
    const float half = board.width * 0.5f;
    // Height is tested first, so a board both tall and wide gets the vertical move. Three rows
    // above the bottom take 2 seconds.
    if (board.topRow >= 3) {
        plan.kind = FlyOver::Kind::Vertical;
        plan.start = {camera.x, static_cast<float>(board.topRow), camera.z};
        plan.end = camera;
        plan.heroPoint = camera;
        plan.duration = board.topRow / 1.5f;
    } else if (half > 5.7f) {
        plan.kind = FlyOver::Kind::Horizontal;
        plan.start = {-(half - 5), camera.y, camera.z};
        plan.end = {half - 5, camera.y, camera.z};
        plan.heroPoint = {heroX, camera.y, camera.z};
        plan.duration = (half - 1) * 0.5f / 1.5f;
    }
    return plan;
}

}  // namespace lastwall
