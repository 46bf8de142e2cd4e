/*
 * Builds a grid of rooms filled with objects from one balance row, plus the order in which the
 * hero is meant to take them. All stages share one flat numbering of object slots: the layout
 * hands out the numbers, and the kind list and the valued objects are indexed by them. Values
 * depend on powerBefore, the hero's running power, so objects are valued in route order. Rooms are
 * swapped only afterwards, with creationRoomAt_ recording where each one went.
 */
#include "rooms/generator/room_level_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "platform/text/number_text.h"
#include "rooms/hero/landing_rule.h"

namespace lastwall {

namespace {

using Kind = ROOMS_OBJECT_TYPES;

// Not the name of a ROOMS_OBJECT_TYPES value, so a search by kind never finds the hero's entry.
constexpr const char* kHeroSlot = "PLAYER";

// Rounded-up divisions and fractions of the generator work in single precision.
int CeilToInt(float value) {
    return platform::SaturatingToInt(std::ceil(value));
}

struct IdRange {
    int first = 0;
    int last = 0;
    bool random = false;
};

IdRange IdRangeOf(Kind kind, const RoomLevel& row, int count) {
    switch (kind) {
        case Kind::Weapon:
            return {row.weaponStartID, row.weaponEndID, false};
        case Kind::AddHealth:
            return {0, row.AddHealthEndID, true};
        case Kind::MultiplyHealthParam:
            // The id doubles as the multiplier in SetCellObjectValue, so the range starts at 2: an
            // end id of 3 in the row gives 2 to 5.
            return {2, row.MultiplyHealthParamEndID + 2, true};
        case Kind::Key:
            return {0, count - 1, false};
        case Kind::Chest:
            return {row.ChestStartID, row.ChestEndID, false};
        case Kind::Trap:
            return {0, row.trapEndID, true};
        case Kind::Enemy:
            return {row.unitStartID, row.unitEndID, false};
        case Kind::Door:
        case Kind::Locker:
        case Kind::None:
            return {0, 0, false};
    }
    return {};
}

std::string Join(const std::vector<std::string>& kinds) {
    std::string text;
    for (const std::string& kind : kinds) text += (text.empty() ? "" : ", ") + kind;
    return text;
}

}  // namespace

// State is cleared first, so one generator can serve many rows; random_ is not reset and carries
// on from the previous call. If slots and kind entries differ in number, the level comes back with
// its rooms unfilled and an empty route.
GeneratedRoomLevel RoomLevelGenerator::GenerateRoomLevel(const RoomLevel& row) {
    Reset();
    roomLevelInfo = row;
    prefix = "level:" + std::to_string(row.numLevel) + "::";
    Layout();
    BuildKindList();
    GenerateCellObjOrderOld();

    GeneratedRoomLevel result;
    LevelData& level = result.level;
    level.mixObjectsCount = row.mixObjectsCount;
    level.mixDeepObjects = row.mixDeepObjects;
    level.mixCellsCount = row.mixCellsCount;
    level.numWeaponNabor = row.numWeaponNabor;
    level.maxColumnOnScreen = row.countCells <= 9 ? 3 : row.maxColumnOnScreen;
    level.maxPowerObjecs = powerBefore;
    level.CountObjecs = countObjecs;
    level.isPlayerSeparateColumn = row.parPLAYER_PCT == PLAYER_PCT::separateColumn;
    level.doneBalance = false;
    level.isMiniRooms = row.isMiniRooms;
    level.columns = cellGrid;
    result.route = RouteOnBoard();
    result.rowErrors = rowErrors_;
    return result;
}

void RoomLevelGenerator::Reset() {
    numColumns = 0;
    distributeSlots.clear();
    cellGrid.clear();
    cellsAdresesMain.clear();
    cellObjectCountMain.clear();
    indexesOfObjectInCellGrid.clear();
    keyValueObjects.clear();
    cellObjectsFullNabor.clear();
    idTypesObject.clear();
    cellsAdreses.clear();
    objects.clear();
    route.clear();
    powerBefore = 0;
    isRepeatMinimalRangeBybeforeObject = false;
    countObjecs = 0;
    remainingRooms_.clear();
    remainingIndexes_.clear();
    roomOfIndex_.clear();
    creationRoomAt_.clear();
    rowErrors_.clear();
}

void RoomLevelGenerator::RowError(const std::string& text) {
    engine::Log::Error(prefix, text);
    rowErrors_.push_back(text);
}

// Cuts the rooms into columns of up to three and numbers their slots from 0 across the whole grid.
// With separateColumn the hero's room has column 0 to itself: 10 rooms make ceil(9 / 3) + 1 = 4
// columns of 1, 3, 3 and 3. roomOfIndex_ maps each slot number back to its room's creation number.
void RoomLevelGenerator::Layout() {
    const int n = roomLevelInfo.countCells;
    const bool separate = roomLevelInfo.parPLAYER_PCT == PLAYER_PCT::separateColumn;
    numColumns = separate ? CeilToInt(static_cast<float>(n - 1) / 3.0f) + 1
                          : CeilToInt(static_cast<float>(n) / 3.0f);
    distributeSlots =
        DistributeSlots(n, roomLevelInfo.countObjects + 1, roomLevelInfo.countObjInLastCell);
    int created = 0;
    int nextIndex = 0;
    for (int c = 0; c < numColumns && created < n; ++c) {
        ColumnData& column = cellGrid.emplace_back();
        auto& columnIndexes = indexesOfObjectInCellGrid.emplace_back();
        const int rows = (c == 0 && separate) ? 1 : 3;
        for (int r = 0; r < rows && created < n; ++r, ++created) {
            const int slots = distributeSlots[static_cast<size_t>(created)];
            CellData& cell = column.columnCells.emplace_back();
            cell.cellObjects->resize(static_cast<size_t>(std::max(slots, 0)));
            const RoomAddress address{c, r};
            cellsAdresesMain.push_back(address);
            // Groups rooms by free slots for GetEmptyCellForObject. The hero's room is added
            // before the others, so it stands at the front of its group, where that method looks
            // for it.
            cellObjectCountMain[slots].push_back(address);
            creationRoomAt_[address] = created;
            auto& indexes = columnIndexes.emplace_back();
            for (int s = 0; s < slots; ++s) {
                indexes.push_back(nextIndex++);
                roomOfIndex_.push_back(created);
            }
        }
    }
    // Example: 2 rooms, 5 objects and 3 slots in the last room give 1 + 3 = 4 slots where 6 are
    // needed, counting the hero's.
    if (nextIndex != roomLevelInfo.countObjects + 1)
        RowError(
            " Число сформированных объектов не соответствует запланированному числу в балансе");
}

// Gives the last room its fixed number and every other room 1, then spreads the rest at random
// over the middle rooms. For 10 rooms, 25 slots and 2 in the last, 23 remain and the cap is
// ceil(22 / 8) = 3; the 14 left after the ones go to 8 rooms that can each take 2 more.
std::vector<int> RoomLevelGenerator::DistributeSlots(int totalCells, int totalSlots,
                                                     int countObjInLastCell) {
    if (totalCells <= 0 || totalSlots <= 0)
        engine::Log::Error(prefix, "Количество ячеек и слотов должно быть больше 0.");
    if (totalSlots < totalCells)
        engine::Log::Error(prefix, "Слотов должно быть не меньше, чем ячеек.");
    std::vector<int> slots(static_cast<size_t>(std::max(totalCells, 0)), 0);
    if (totalCells <= 0) return slots;
    const int last = totalCells - 1;
    slots[static_cast<size_t>(last)] = countObjInLastCell;
    int remaining = totalSlots - countObjInLastCell;
    // Two rooms (the hero's and the last) leave no middle room to grow: no cap, no picks.
    const bool middleRooms = totalCells > 2;
    const int cap =
        middleRooms
            ? CeilToInt(static_cast<float>(remaining - 1) / static_cast<float>(totalCells - 2))
            : 0;
    for (int i = 0; i < last; ++i) {
        slots[static_cast<size_t>(i)] = 1;
        --remaining;
    }
    if (remaining < 0)
        RowError(" Ошибка распределения слотов ячеек больше чем слотов:" +
                 std::to_string(remaining));
    // A pick that hits a full room is wasted, so the tries are bounded; slots still left over are
    // reported below.
    for (int tries = 0; middleRooms && remaining > 0 && tries < last * 10; ++tries) {
        int& room = slots[static_cast<size_t>(random_.Range(1, last - 1))];
        if (room < cap) {
            ++room;
            --remaining;
        }
    }
    if (remaining > 0)
        RowError(" Ошибка распределения слотов, остались нераспределенные слоты:" +
                 std::to_string(remaining));
    return slots;
}

// Answers how many objects each id gets, counted from the first id. A single id takes them all.
// Otherwise the last gets countObjInLastCell and the others 1 up to the cap: 3 ids and 8 objects
// leave 7 for two ids, the cap is ceil(7 / 2) = 4, and the shares end as 4, 3, 1 or 3, 4, 1.
std::vector<int> RoomLevelGenerator::DistributeObjectsToTypes(int countTypes,
                                                              int countCurrentObject,
                                                              int countObjInLastCell) {
    if (countTypes <= 0 || countCurrentObject <= 0)
        engine::Log::Error(prefix, "Количество типов и объектов должно быть больше 0. countTypes=",
                           countTypes, " countCurrentObject=", countCurrentObject);
    if (countCurrentObject < countTypes)
        engine::Log::Warning(prefix,
                             "Объектов должно быть не меньше, чем типов. Но не Грубая ошибка");
    std::vector<int> perId(static_cast<size_t>(std::max(countTypes, 0)), 0);
    const int t = std::min(countTypes, countCurrentObject);
    if (t <= 0) return perId;
    const int lastIndex = t - 1;
    int remaining = countCurrentObject;
    if (lastIndex == 0) {
        perId[0] = countCurrentObject;
        remaining = 0;
    } else {
        perId[static_cast<size_t>(lastIndex)] = countObjInLastCell;
        remaining -= 1;
        const int cap = CeilToInt(static_cast<float>(remaining) / static_cast<float>(t - 1));
        for (int i = 0; i < lastIndex; ++i) {
            perId[static_cast<size_t>(i)] = 1;
            --remaining;
        }
        for (int tries = 0; remaining > 0 && tries < lastIndex * 100; ++tries) {
            int& id = perId[static_cast<size_t>(random_.Range(0, lastIndex - 1))];
            if (id < cap) {
                ++id;
                --remaining;
            }
        }
    }
    if (remaining > 0)
        engine::Log::Error(
            prefix,
            " Ошибка распределения объектов, остались нераспределенные объекты:", remaining);
    if (remaining < 0)
        engine::Log::Error(prefix,
                           " Ошибка распределения типов, типов больше чем объектов:", remaining);
    return perId;
}

// Makes the list of kind names, one per slot number, and a queue of ids per kind. The names are
// shuffled but the queues are not, so where ids are not random, the lower ones go to objects that
// come earlier on the route.
void RoomLevelGenerator::BuildKindList() {
    for (size_t k = 0; k < platform::EnumCount<Kind>(); ++k) {
        const Kind kind = static_cast<Kind>(k);
        const int count = roomLevelInfo.CountOf(kind);
        keyValueObjects[kind] = count;
        if (count <= 0) continue;
        IdRange range = IdRangeOf(kind, roomLevelInfo, count);
        int types = range.last - range.first + 1;
        if (types < 0)
            engine::Log::Error(prefix, "the ", platform::EnumName(kind), " ids run from ",
                               range.first, " down to ", range.last, "; one id is used");
        types = std::max(types, 1);
        // A lone object draws from the whole range, so its id still varies between levels.
        if (count == 1 && types > 1) {
            types = 1;
            range.random = true;
        }
        const std::vector<int> perId = DistributeObjectsToTypes(types, count, 1);
        std::deque<int>& ids = idTypesObject[kind];
        int currentId = range.first;
        int given = 0;
        for (int k = 0; k < count; ++k) {
            if (k == count - 1) ++currentId;
            ids.push_back(range.random ? random_.Range(range.first, range.last) : currentId);
            cellObjectsFullNabor.emplace_back(platform::EnumName(kind));
            const size_t slot = static_cast<size_t>(currentId - range.first);
            if (++given >= (slot < perId.size() ? perId[slot] : 1)) {
                ++currentId;
                given = 0;
            }
        }
    }
    if (static_cast<int>(cellObjectsFullNabor.size()) != roomLevelInfo.countObjects)
        engine::Log::Error(prefix, "Какая то ошибка в балансе количество объектов не сходится");
    for (size_t i = cellObjectsFullNabor.size(); i > 1; --i)
        std::swap(
            cellObjectsFullNabor[i - 1],
            cellObjectsFullNabor[static_cast<size_t>(random_.Range(0, static_cast<int>(i) - 1))]);
    if (cellObjectsFullNabor.empty()) {
        cellObjectsFullNabor.emplace_back(kHeroSlot);
        return;
    }
    // Entry 0 is the first slot of the hero's room, so the kind standing there moves to the end
    // and the hero takes its place. The list is now one longer than the number of objects, in step
    // with the extra slot asked for in Layout.
    cellObjectsFullNabor.push_back(cellObjectsFullNabor.front());
    cellObjectsFullNabor.front() = kHeroSlot;
}

// Takes a room from the group with the most free slots, which spreads the placed objects over the
// rooms, and lists it again one group lower. A room with 3 free slots is returned with countSlots
// 3 and then stands under 2; one with a single free slot is not listed again. A bound of -100
// picks the first room of the group instead of a random one. Groups from maxObjectsInCell upwards
// are not searched.
CellObjAdres RoomLevelGenerator::GetEmptyCellForObject(int rndStartNumCell, int rndEndtNumCell,
                                                       int needCountSotsInCell) {
    CellObjAdres found;
    for (int key = maxObjectsInCell - 1; key >= 0; --key) {
        auto entry = cellObjectCountMain.find(key);
        if (entry == cellObjectCountMain.end() || entry->second.empty()) continue;
        std::vector<RoomAddress>& rooms = entry->second;
        // The hero's room must not receive objects, so it is dropped when its group is first
        // searched.
        if (rooms.front() == RoomAddress{0, 0}) {
            rooms.erase(rooms.begin());
            if (rooms.empty()) continue;
        }
        int pick = 0;
        if (rndStartNumCell != -100 && rndEndtNumCell != -100 && rooms.size() > 1)
            pick = random_.Range(rndStartNumCell, static_cast<int>(rooms.size()) - 1);
        const RoomAddress address = rooms[static_cast<size_t>(pick)];
        found = {address.c, address.r, 0, key};
        rooms.erase(rooms.begin() + pick);
        if (rooms.empty()) cellObjectCountMain.erase(entry);
        if (key > 1) cellObjectCountMain[key - 1].push_back(address);
        return found;
    }
    engine::Log::Error(prefix,
                       "GetEmptyCellForObject:: Не удалось найти слот для объекта, они закончились "
                       "countLoop=",
                       maxObjectsInCell, " need=", needCountSotsInCell);
    return found;
}

// Swaps each entry of the kind into the room with the most free slots. The slot matters because a
// room's objects are valued front to back: with 2 or more free, keys, chests and doors go to the
// last free slot, weapons and added health to any but the first, other kinds to any but the last.
// The displaced kind takes the old position, and a later swap may move an entry placed here.
void RoomLevelGenerator::SetObjectToSomePartList(std::vector<std::string>& kinds, Kind kind) {
    const std::string_view name = platform::EnumName(kind);
    std::vector<size_t> positions;
    for (size_t p = 0; p < kinds.size(); ++p)
        if (kinds[p] == name) positions.push_back(p);
    for (size_t position : positions) {
        const CellObjAdres room = GetEmptyCellForObject(0, 4, 1);
        const int k = room.countSlots;
        if (k < 1) continue;
        int slot = 0;
        const bool takesAfterFirst = kind == Kind::Weapon || kind == Kind::AddHealth;
        if (takesAfterFirst && k >= 2) {
            slot = random_.Range(1, k - 1);
        } else if (takesAfterFirst || kind == Kind::Key || kind == Kind::Chest ||
                   kind == Kind::Door) {
            slot = k - 1;
        } else {
            slot = k >= 2 ? random_.Range(0, k - 2) : 0;
        }
        const auto& indexes =
            indexesOfObjectInCellGrid[static_cast<size_t>(room.c)][static_cast<size_t>(room.r)];
        if (slot >= static_cast<int>(indexes.size())) continue;
        const size_t target = static_cast<size_t>(indexes[static_cast<size_t>(slot)]);
        if (target < kinds.size()) std::swap(kinds[position], kinds[target]);
    }
}

// Swaps one object of the kind into the very last slot. The calls run Enemy, Chest, Door and each
// displaces the one before, so that slot ends up with a door if there is one, else a chest, else
// an enemy.
void RoomLevelGenerator::SetObjectToEndOrder(std::vector<std::string>& kinds, Kind kind) {
    auto first = std::find(kinds.begin(), kinds.end(), platform::EnumName(kind));
    if (first == kinds.end()) return;
    std::iter_swap(first, kinds.end() - 1);
    engine::Log::Debug(prefix, "SetObjectToEndOrder ", platform::EnumName(kind), ": ", Join(kinds));
}

// Picks the next slot on the route and uses it up, or answers -1 when none is left. Slots within a
// room come out in order. Usually the first remaining room is used, but a roll below
// randomObjectsParam opens a window of rooms: with 5 left, mixDeepObjects 4 and
// CountDontMixLastCell 2, it is min(4, 5 - 2) = 3. A window of 1 or less means the first room.
int RoomLevelGenerator::GetRandomNumInOrderPosition() {
    if (remainingRooms_.empty()) return -1;
    const int r = random_.Range(0, 99);
    int room = 0;
    if (r < roomLevelInfo.randomObjectsParam) {
        const int window =
            std::min(roomLevelInfo.mixDeepObjects,
                     static_cast<int>(remainingRooms_.size()) - roomLevelInfo.CountDontMixLastCell);
        room = window > 1 ? random_.Range(0, window - 1) : 0;
    }
    const RoomAddress address = remainingRooms_[static_cast<size_t>(room)];
    std::vector<int>& indexes = remainingIndexes_[address];
    const int index = indexes.front();
    indexes.erase(indexes.begin());
    if (indexes.empty()) remainingRooms_.erase(remainingRooms_.begin() + room);
    return index;
}

// Each call uses up an id, so an object must ask only once; a second call would take the id meant
// for the next object of its kind.
int RoomLevelGenerator::GetIdType(Kind kind) {
    std::deque<int>& ids = idTypesObject[kind];
    if (ids.empty()) {
        engine::Log::Error(prefix, "GetIdType:: no id left for ", platform::EnumName(kind));
        return 0;
    }
    const int id = ids.front();
    ids.pop_front();
    return id;
}

// Measured against the hero's power at this point of the route and rounded up: 15 percent of 90 is
// 13.5 and becomes 14.
int RoomLevelGenerator::PercentOfPower(int percent) const {
    const float fraction = static_cast<float>(percent) / 100.0f;
    return CeilToInt(fraction * static_cast<float>(powerBefore));
}

// Sets an enemy's power as a share of the hero's current power p. Slot 1 gets 85 to 94 percent.
// Further on, a roll within chanceMinimalRange gives 95 to 98 percent and flags the next enemy
// there for 102, which the cap brings down to p - 1. The other rolls give 35 to 69 percent, mostly
// 45 to 64.
int RoomLevelGenerator::EnemyValue(int i) {
    const int p = powerBefore;
    float fraction = 0;
    if (i < 2) {
        fraction = static_cast<float>(random_.Range(85, 94)) / 100.0f;
    } else if (const int c = random_.Range(1, 100);
               c <= roomLevelInfo.chanceMinimalRange || isRepeatMinimalRangeBybeforeObject) {
        if (isRepeatMinimalRangeBybeforeObject) {
            fraction = 1.02f;
            isRepeatMinimalRangeBybeforeObject = false;
        } else {
            fraction = static_cast<float>(random_.Range(95, 98)) / 100.0f;
            isRepeatMinimalRangeBybeforeObject = true;
        }
    } else {
        const int d = random_.Range(1, 100);
        const int u = d <= 5 ? random_.Range(35, 44)
                             : (d <= 80 ? random_.Range(45, 64) : random_.Range(65, 69));
        fraction = static_cast<float>(u) / 100.0f;
    }
    int t = CeilToInt(fraction * static_cast<float>(p));
    // Rounds up to a multiple of 5, which can reach p, so the cap has to follow. With p = 80, 98
    // percent gives 79, rounding makes it 80, and the cap returns it to 79.
    if (random_.Range(1, 100) <= 65 && t > 70) t = SaturatingMul(t / 5 + (t % 5 != 0), 5);
    if (t >= p) {
        t = p - 1;
        engine::Log::Debug(prefix, " отнимаем единицу tmpPower=", t);
    }
    if (CheckSizeDigit(t) >= 6) t = CompareAndUpdate(t, p, 3);
    return t;
}

// Builds one object and moves powerBefore on as if the hero had just taken it, so calls must come
// in route order. From power 100, an enemy of 60 makes 160, a multiplier of 2 makes 320, and a
// trap at 25 percent takes 80, leaving 240. Keys, chests and doors do not change it.
CellObject RoomLevelGenerator::SetCellObjectValue(Kind kind, int i) {
    CellObject record;
    int value = 0;
    switch (kind) {
        case Kind::Weapon:
            record.type = C_OBJ_T::RoomWeapon;
            value = PercentOfPower(random_.Range(10, 24));
            break;
        case Kind::AddHealth:
            record.type = C_OBJ_T::RoomAddHealth;
            value = PercentOfPower(random_.Range(5, 14));
            break;
        case Kind::MultiplyHealthParam:
            record.type = C_OBJ_T::RoomMultiplyHealthParam;
            value = GetIdType(kind);
            record.idItem = value;
            break;
        case Kind::Key:
            record.type = C_OBJ_T::RoomKey;
            break;
        case Kind::Door:
            record.type = C_OBJ_T::RoomDoor;
            break;
        case Kind::Chest: {
            record.type = C_OBJ_T::RoomChest;
            const int low = roomLevelInfo.ChestStartRandom;
            const int high = roomLevelInfo.ChestEndRandom;
            if (high < low)
                engine::Log::Error(prefix, "ChestEndRandom=", high,
                                   " is below ChestStartRandom=", low, "; every chest pays ", low);
            value = high > low ? random_.Range(low, high - 1) : low;
            break;
        }
        case Kind::Trap:
            record.type = C_OBJ_T::RoomTrap;
            value = PercentOfPower(random_.Range(20, 49));
            break;
        case Kind::Enemy:
            record.type = C_OBJ_T::RoomEnemy;
            value = EnemyValue(i);
            break;
        case Kind::Locker:
        case Kind::None:
            engine::Log::Error(prefix, "no rule for the kind ", platform::EnumName(kind));
            return record;
    }
    // A fraction of a small power would round to nothing: the object would hide and the level
    // could not be finished. The least value is 1; where that is not weaker the check fails.
    const bool powered = kind == Kind::Weapon || kind == Kind::AddHealth || kind == Kind::Trap ||
                         kind == Kind::Enemy;
    if (powered) value = std::max(value, 1);
    record.value = value;
    // A multiplier already took its id above; asking again would use up a second one.
    if (record.idItem == kNoItemId) record.idItem = GetIdType(kind);
    switch (kind) {
        case Kind::Weapon:
        case Kind::AddHealth:
        case Kind::Enemy:
            powerBefore = SaturatingAdd(powerBefore, value);
            break;
        case Kind::MultiplyHealthParam:
            powerBefore = SaturatingMul(powerBefore, value);
            break;
        case Kind::Trap:
            powerBefore = SaturatingSub(powerBefore, value);
            break;
        default:
            break;
    }
    return record;
}

// Zero is set apart because it has no finite logarithm. For 12345, log10 is about 4.09, which
// gives 5 digits.
int RoomLevelGenerator::CheckSizeDigit(int64_t number) {
    if (number == 0) return 1;
    const float magnitude = std::fabs(static_cast<float>(number));
    return static_cast<int>(std::log10(magnitude)) + 1;
}

int RoomLevelGenerator::GetFirstFourDigits(int number, int length) {
    const float scale = std::pow(10.0f, static_cast<float>(CheckSizeDigit(number) - length));
    return platform::SaturatingToInt(std::trunc(static_cast<float>(number) / scale));
}

// Keeps the four leading digits, lowers them by 11 to 14 and fills up with zeros, so the third
// digit drops too: 123456 becomes 1234, then 1220 to 1223, then 122000 to 122300. The steps run in
// int64_t and the result is clamped to the int range.
int RoomLevelGenerator::ModifyFourthDigit(int number) {
    int64_t d = 1;
    for (int digit = CheckSizeDigit(number); digit > 4; --digit) d *= 10;
    const int64_t q = number / d;
    const int r = random_.Range(1, 4);
    const int64_t lowered = (q - 10 - r) * d;
    return static_cast<int>(std::clamp<int64_t>(lowered, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// Lowers smaller only when both numbers share their first length digits, so that a long enemy
// value differs from the hero's power near its front. With length 3, 123400 against 123456 is
// lowered, while 122900 stays as it is.
int RoomLevelGenerator::CompareAndUpdate(int smaller, int larger, int length) {
    if (GetFirstFourDigits(smaller, length) != GetFirstFourDigits(larger, length)) return smaller;
    const int lowered = ModifyFourthDigit(smaller);
    engine::Log::Debug(prefix, "CompareAndUpdate::Округлили ", smaller, " -> ", lowered,
                       " (larger=", larger, ")");
    return lowered;
}

// Swaps two rooms along with their records: cellsAdreses[i] goes on naming the place of the same
// room, and creationRoomAt_ lets RouteOnBoard find it. Equal indexes answer false so that the
// caller draws again.
bool RoomLevelGenerator::mixCells(int index1, int index2) {
    if (index1 == index2) return false;
    const RoomAddress a = cellsAdreses[static_cast<size_t>(index1)];
    const RoomAddress b = cellsAdreses[static_cast<size_t>(index2)];
    std::swap(cellGrid[static_cast<size_t>(a.c)].columnCells[static_cast<size_t>(a.r)],
              cellGrid[static_cast<size_t>(b.c)].columnCells[static_cast<size_t>(b.r)]);
    std::swap(creationRoomAt_[a], creationRoomAt_[b]);
    std::swap(cellsAdreses[static_cast<size_t>(index1)], cellsAdreses[static_cast<size_t>(index2)]);
    return true;
}

// Swaps random pairs of rooms, leaving out the hero's room at the front of the list and the last
// CountDontMixLastCell rooms. Of 10 rooms with 2 kept, rooms 1 to 7 take part.
void RoomLevelGenerator::mixColums() {
    if (!cellsAdreses.empty()) cellsAdreses.erase(cellsAdreses.begin());
    const size_t kept = static_cast<size_t>(
        std::clamp(roomLevelInfo.CountDontMixLastCell, 0, static_cast<int>(cellsAdreses.size())));
    cellsAdreses.resize(cellsAdreses.size() - kept);
    const int count = static_cast<int>(cellsAdreses.size());
    // With fewer than 2 rooms the inner loop could never draw two different indexes and would not
    // end.
    for (int swaps = 0; swaps < roomLevelInfo.mixCellsCount && count >= 2; ++swaps) {
        while (!mixCells(random_.Range(0, count - 1), random_.Range(0, count - 1))) {
        }
    }
}

// Settles which kind stands in which slot, then values the slots along the route, fills the grid
// and moves rooms last. Valuing reads the kind at each slot, so the placements must be finished
// before it starts.
void RoomLevelGenerator::GenerateCellObjOrderOld() {
    for (Kind kind :
         {Kind::Trap, Kind::Key, Kind::AddHealth, Kind::MultiplyHealthParam, Kind::Weapon})
        if (keyValueObjects[kind] > 0) SetObjectToSomePartList(cellObjectsFullNabor, kind);
    for (Kind kind : {Kind::Enemy, Kind::Chest, Kind::Door})
        if (keyValueObjects[kind] > 0) SetObjectToEndOrder(cellObjectsFullNabor, kind);
    countObjecs = static_cast<int>(cellObjectCountMain.size());
    // A grid whose slots do not match the objects cannot be filled.
    if (roomOfIndex_.size() != cellObjectsFullNabor.size()) return;

    // Every room but the hero's, in creation order; a room without slots has nothing to value.
    for (size_t k = 1; k < cellsAdresesMain.size(); ++k) {
        const RoomAddress room = cellsAdresesMain[k];
        const auto& indexes =
            indexesOfObjectInCellGrid[static_cast<size_t>(room.c)][static_cast<size_t>(room.r)];
        if (indexes.empty()) continue;
        remainingRooms_.push_back(room);
        remainingIndexes_[room] = indexes;
    }
    objects.assign(cellObjectsFullNabor.size(), CellObject{});
    powerBefore = roomLevelInfo.heroStartPower;
    objects[0] = {
        C_OBJ_T::RoomPlayer, roomLevelInfo.heroStartPower, true, roomLevelInfo.idHero, {}};
    for (size_t f = 1; f < objects.size(); ++f) {
        const int i = GetRandomNumInOrderPosition();
        if (i < 0) break;
        const std::string& name = cellObjectsFullNabor[static_cast<size_t>(i)];
        if (i == 0)
            engine::Log::Error(prefix,
                               "CHECK_PLayer: Проверь, не являеся ли слот игроком typeObj=", name);
        const std::optional<Kind> kind = platform::EnumFromName<Kind>(name);
        if (!kind) continue;
        objects[static_cast<size_t>(i)] = SetCellObjectValue(*kind, i);
        // A door spawns nothing: no landing takes it.
        if (TakenOnLanding(objects[static_cast<size_t>(i)].type)) route.push_back(i);
    }

    // Walks the grid in the order Layout numbered the slots, so next equals each slot's number.
    // Swapping rooms before this point would put objects in the wrong rooms.
    size_t next = 0;
    for (size_t c = 0; c < cellGrid.size(); ++c) {
        for (size_t r = 0; r < cellGrid[c].columnCells.size(); ++r) {
            for (CellObject& slot : *cellGrid[c].columnCells[r].cellObjects) slot = objects[next++];
            cellsAdreses.push_back({static_cast<int>(c), static_cast<int>(r)});
        }
    }
    // The draw leaves out the last room. After the swap the first entry of cellsAdreses names the
    // hero's new place, so mixColums still leaves the hero where this step put it.
    if (roomLevelInfo.parPLAYER_PCT == PLAYER_PCT::randomCell) {
        const int rooms = static_cast<int>(cellsAdreses.size());
        if (rooms < 3)
            engine::Log::Warning(prefix, "randomCell with ", rooms,
                                 " rooms: no room to swap the hero's with");
        else
            mixCells(0, random_.Range(1, rooms - 2));
    }
    mixColums();
}

// Goes from slot number to creation room through roomOfIndex_, then to that room's place through
// the reversed creationRoomAt_, so it must run after the last swap. A place appears once for each
// route object in its room and can repeat.
std::vector<RoomAddress> RoomLevelGenerator::RouteOnBoard() const {
    std::map<int, RoomAddress> placeOf;
    for (const auto& [place, room] : creationRoomAt_) placeOf[room] = place;
    std::vector<RoomAddress> places;
    for (int index : route) places.push_back(placeOf.at(roomOfIndex_[static_cast<size_t>(index)]));
    return places;
}

}  // namespace lastwall
