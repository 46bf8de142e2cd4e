/*
 * Collects the active children that have a RectTransform, works out the size of the grid they
 * fill, and sets each one's anchors, position and size from its index.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void GridLayoutGroup::ArrangeLayout() {
    RectTransform* self = gameObject()->GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> cells;
    for (Transform* child : transform()->children())
        if (child->gameObject()->activeSelf())
            if (auto* r = child->gameObject()->GetComponent<RectTransform>()) cells.push_back(r);
    if (cells.empty()) return;
    // A count below 1 is treated as 1, which also keeps the divisions below from dividing by zero.
    const int columns = std::max(1, constraintCount);
    // Rounds up: 7 cells in 3 columns need 3 rows.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    // Two cells in a five-column grid are centred as two, not as five.
    const int used = std::min(columns, static_cast<int>(cells.size()));
    const Rect area = self->rect();
    const float width = cellSize.x * used + spacing.x * (used - 1);
    const float height = cellSize.y * rows + spacing.y * (rows - 1);
    // Negative when the grid is larger than the rectangle, so it spills over equally on both
    // sides.
    const float left = (area.width - width) / 2;
    const float top = (area.height - height) / 2;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        RectTransform* cell = cells[i];
        const Vec2 pivot = cell->pivot();
        // Offsets run from the top left corner with y upwards, hence the minus. A cell 100 high
        // with its pivot at 0.5 in a row starting at 0 gets y -50.
        const Vec2 position{left + column * (cellSize.x + spacing.x) + pivot.x * cellSize.x,
                            -(top + row * (cellSize.y + spacing.y) + (1 - pivot.y) * cellSize.y)};
        if (cell->anchorMin() != Vec2{0, 1} || cell->anchorMax() != Vec2{0, 1} ||
            cell->anchoredPosition() != position || cell->sizeDelta() != cellSize)
            cell->Set({0, 1}, {0, 1}, pivot, position, cellSize);
    }
}

}  // namespace engine
