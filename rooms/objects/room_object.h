#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/tables/item_types.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "rooms/board/level_data.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace lastwall {

class Cell;
class HealthBar;

// What every object standing in a room has: its draw order in the room's stack (minus its
// index), whether it was first in its room when the board was built, its picture and label.
class RoomObject : public engine::Component {
public:
    int16_t order = 0;
    bool isFirstObjectInCellOnStart = false;
    engine::Handle<HealthBar> healthBarClass;
    engine::Handle<engine::SpriteRenderer> iconItem;
    std::optional<C_OBJ_T> thisCellType;

    // The label below the object, if it has one.
    HealthBar* FindHealthBar();
    // The room the object stands in, if any.
    Cell* Room() const;

protected:
    // Puts `icon` in place of the template's picture at half the template picture's height.
    void SetIcon(std::shared_ptr<engine::Sprite> icon);
    // The picture of an item from the icon registry (none, with a warning, without one).
    static std::shared_ptr<engine::Sprite> IconOf(int itemId, TYPE_ITEM kind);
    // The label, drawn at the object's order and placed for its place in the stack.
    HealthBar* LabelAtOrder();
    // The label shows the number at the object's order.
    void ShowLabel(int value, C_OBJ_T kind, int idItem, bool first);
    // The label shows 0 and the object hides, once its number is taken.
    void HideWhenTaken(int value, C_OBJ_T kind);
};

}  // namespace lastwall
