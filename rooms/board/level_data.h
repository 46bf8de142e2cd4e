#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "platform/json/enum_names.h"

namespace lastwall {

// The kinds of objects in a room's stack, stored as their numbers.
enum class C_OBJ_T : int {
    RoomPlayer = 0,
    RoomEnemy = 1,
    RoomBonus = 2,
    RoomWeapon = 3,
    RoomTrap = 4,
    RoomChest = 5,
    RoomKey = 6,
    RoomDoor = 7,
    RoomAddHealth = 8,
    RoomMultiplyHealthParam = 9,
    RoomCoins = 10,
    RoomGems = 11,
};
LASTWALL_ENUM_NAMES(C_OBJ_T, RoomPlayer, RoomEnemy, RoomBonus, RoomWeapon, RoomTrap, RoomChest,
                    RoomKey, RoomDoor, RoomAddHealth, RoomMultiplyHealthParam, RoomCoins, RoomGems)

constexpr int kNoItemId = -100;

// Whether the hero takes an entry of this kind on a landing: every kind but the hero and doors,
// which spawn nothing.
constexpr bool TakenOnLanding(C_OBJ_T kind) {
    return kind != C_OBJ_T::RoomPlayer && kind != C_OBJ_T::RoomDoor;
}

// One entry of a room's stack. `objectGO` is the object spawned for it while the level runs;
// it is never written to or read from a file.
struct CellObject {
    C_OBJ_T type = C_OBJ_T::RoomPlayer;
    int value = 0;
    bool isActive = true;
    int idItem = kNoItemId;
    engine::Handle<engine::GameObject> objectGO;
};

// A room: its stack, entry 0 met first. The board and the room share the list, so entries the
// hero takes leave the level record too.
struct CellData {
    std::shared_ptr<std::vector<CellObject>> cellObjects =
        std::make_shared<std::vector<CellObject>>();
    bool isEmptyCell = false;
};

// A column of rooms, index 0 the lowest.
struct ColumnData {
    std::vector<CellData> columnCells;
};

struct LevelData {
    int mixObjectsCount = 0;
    int mixDeepObjects = 0;
    int mixCellsCount = 0;
    int numWeaponNabor = 0;
    int maxColumnOnScreen = 0;
    int maxPowerObjecs = 0;
    int CountObjecs = 0;
    bool isPlayerSeparateColumn = false;
    bool doneBalance = false;
    bool isMiniRooms = false;
    std::vector<ColumnData> columns;
};

}  // namespace lastwall
