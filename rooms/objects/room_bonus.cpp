/*
 * Picks a bonus's icon by its kind when it starts, then shows its number on the label and puts the
 * icon in place.
 */
#include "rooms/objects/room_bonus.h"

#include "engine/core/log.h"

namespace lastwall {

void RoomBonus::Start() {
    const char* kind = platform::EnumName(bonusType).data();
    engine::Log::Debug("RoomBonus:: ", kind, " idType=", idType);
    if (value == 0)
        engine::Log::Error("RoomBonus::", kind, " idType=", idType,
                           " value=0 НЕ ДОЛЖНО БЫТЬ НУЛЕВОГО ЗНАЧЕНИЯ !!!!");
    std::shared_ptr<engine::Sprite> icon;
    switch (bonusType) {
        case R_B_T::Coins:
            // Coins and gems share one item type and differ by id, 0 and 1. The two health kinds
            // have an item type each and choose the picture by idType.
            icon = IconOf(0, TYPE_ITEM::CURRENCY_COINS);
            break;
        case R_B_T::Gems:
            icon = IconOf(1, TYPE_ITEM::CURRENCY_COINS);
            break;
        case R_B_T::AddHealth:
            icon = IconOf(idType, TYPE_ITEM::RoomAddHealth);
            break;
        case R_B_T::MultiplyHealthParam:
            icon = IconOf(idType, TYPE_ITEM::RoomMultiplyHealthParam);
            break;
    }
    ShowLabel(value, C_OBJ_T::RoomBonus, static_cast<int>(bonusType), isFirstObjectInCellOnStart);
    SetIcon(std::move(icon));
}

}  // namespace lastwall
