#pragma once

#include <compare>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "rooms/board/level_data.h"
#include "rooms/generator/room_level.h"
#include "rooms/generator/room_random.h"

namespace lastwall {

// A room on the board being built: column and row.
struct RoomAddress {
    int c = 0;
    int r = 0;
    auto operator<=>(const RoomAddress&) const = default;
};

// The room picked for a placed object: its address and its free slots when picked (0: none).
struct CellObjAdres {
    int c = 0;
    int r = 0;
    int s = 0;
    int countSlots = 0;
};

struct GeneratedRoomLevel {
    LevelData level;
    // Where each landing of the route the generator valued goes, in order, on the final board.
    std::vector<RoomAddress> route;
    // Problems that leave the level unplayable (each also logged).
    std::vector<std::string> rowErrors;
};

// Turns one row of the room balance table into a room level: the grid of rooms and their slots,
// the object kinds with their ids, the placement passes, the power balance along the route the
// player is expected to take, the hero's room and the room swaps. Plain data in and out; every
// random pick comes from the given source.
class RoomLevelGenerator {
public:
    explicit RoomLevelGenerator(RoomRandom& random) : random_(random) {}

    GeneratedRoomLevel GenerateRoomLevel(const RoomLevel& row);

    // The steps, in the order GenerateRoomLevel runs them; each works on the state below.
    void Layout();
    void BuildKindList();
    void GenerateCellObjOrderOld();

    std::vector<int> DistributeSlots(int totalCells, int totalSlots, int countObjInLastCell);
    std::vector<int> DistributeObjectsToTypes(int countTypes, int countCurrentObject,
                                              int countObjInLastCell);
    void SetObjectToSomePartList(std::vector<std::string>& kinds, ROOMS_OBJECT_TYPES kind);
    void SetObjectToEndOrder(std::vector<std::string>& kinds, ROOMS_OBJECT_TYPES kind);
    CellObjAdres GetEmptyCellForObject(int rndStartNumCell, int rndEndtNumCell,
                                       int needCountSotsInCell);
    int GetRandomNumInOrderPosition();
    CellObject SetCellObjectValue(ROOMS_OBJECT_TYPES kind, int i);
    int GetIdType(ROOMS_OBJECT_TYPES kind);
    bool mixCells(int index1, int index2);
    void mixColums();

    // The leading-digit rule: a number of 6 or more digits whose first three digits equal those
    // of `larger` has its first four digits lowered by 11 to 14 and the rest zeroed.
    int CompareAndUpdate(int smaller, int larger, int length);
    int ModifyFourthDigit(int number);
    static int GetFirstFourDigits(int number, int length);
    static int CheckSizeDigit(int64_t number);

    static constexpr int maxObjectsInCell = 6;

    RoomLevel roomLevelInfo;
    std::string prefix;  // "level:N::", the start of every log line
    int numColumns = 0;
    std::vector<int> distributeSlots;
    std::vector<ColumnData> cellGrid;
    std::vector<RoomAddress> cellsAdresesMain;
    std::map<int, std::vector<RoomAddress>> cellObjectCountMain;
    std::vector<std::vector<std::vector<int>>> indexesOfObjectInCellGrid;
    std::map<ROOMS_OBJECT_TYPES, int> keyValueObjects;
    std::vector<std::string> cellObjectsFullNabor;
    std::map<ROOMS_OBJECT_TYPES, std::deque<int>> idTypesObject;
    std::vector<RoomAddress> cellsAdreses;
    std::vector<CellObject> objects;
    std::vector<int> route;  // indexes of the objects landings take, in the order they were valued
    int powerBefore = 0;
    bool isRepeatMinimalRangeBybeforeObject = false;
    int countObjecs = 0;

private:
    void Reset();
    void RowError(const std::string& text);
    int PercentOfPower(int percent) const;
    int EnemyValue(int i);
    std::vector<RoomAddress> RouteOnBoard() const;

    RoomRandom& random_;
    std::vector<RoomAddress> remainingRooms_;
    std::map<RoomAddress, std::vector<int>> remainingIndexes_;
    std::vector<int> roomOfIndex_;               // creation number of the room of each index
    std::map<RoomAddress, int> creationRoomAt_;  // which created room stands at each place
    std::vector<std::string> rowErrors_;
};

}  // namespace lastwall
