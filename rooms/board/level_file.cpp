/*
 * Converts a level between its record and JSON text, and decides whether a loaded one can be
 * played. LoadLevel runs the whole path: resource text, LevelFromJson, then CheckLevel. Reading is
 * lenient, since a bad field keeps its default and only adds a warning; CheckLevel is strict and
 * refuses a level that could not be finished. LeftOut and Counted hold the rule for which entries
 * matter, and the board builder uses LeftOut as well, so the check and the board agree.
 */
#include "rooms/board/level_file.h"

#include <optional>

#include "core/tables/io_json_stores.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "platform/json/record.h"

namespace lastwall {

namespace {
using platform::Json;

// Reads one field by type, noting a wrong type; a missing key is no warning.
class FieldReader {
public:
    explicit FieldReader(std::vector<std::string>& warnings) : warnings_(warnings) {}

    template <class T>
    void Read(const Json& object, const char* key, T& out, const std::string& where) {
        // A missing key leaves `out` untouched, so the default from the record's declaration
        // stands.
        auto found = object.find(key);
        if (found == object.end()) return;
        // Each ReadValue writes to `out` only on success, which is what lets the warning promise
        // the default.
        if (!ReadValue(*found, out)) Warn(where + key);
    }

    bool ReadValue(const Json& json, bool& out) {
        if (!json.is_boolean()) return false;
        out = json.get<bool>();
        return true;
    }
    bool ReadValue(const Json& json, int& out) {
        // A number with a fraction part, such as 2.0, is not an integer here and is refused.
        if (!json.is_number_integer()) return false;
        const auto number = json.get<long long>();
        // Read wide and then tested, so that 3000000000 is reported as a wrong field and not cut
        // down to some other number.
        if (!std::in_range<int>(number)) return false;
        out = static_cast<int>(number);
        return true;
    }
    bool ReadValue(const Json& json, C_OBJ_T& out) {
        int number = 0;
        if (!ReadValue(json, number)) return false;
        // Any int passes, even one that names no kind. CheckLevel refuses unknown kinds before the
        // level is used.
        out = static_cast<C_OBJ_T>(number);
        return true;
    }

    void Warn(const std::string& what) {
        warnings_.push_back("the field " + what + " has the wrong type and reads its default");
    }

private:
    // Refers to the list inside the result being built, so the reader must not outlive that
    // result.
    std::vector<std::string>& warnings_;
};

std::string Place(size_t column, size_t room, size_t entry) {
    return "column " + std::to_string(column) + ", room " + std::to_string(room) + ", entry " +
           std::to_string(entry);
}
}  // namespace

// Writes the fields that LevelFromJson reads, under the same keys. A key changed on one side only
// would come back as its default, without a warning.
std::string LevelToJson(const LevelData& level) {
    Json columns = Json::array();
    for (const ColumnData& column : level.columns) {
        Json cells = Json::array();
        for (const CellData& cell : column.columnCells) {
            Json objects = Json::array();
            for (const CellObject& o : *cell.cellObjects)
                objects.push_back({{"type", static_cast<int>(o.type)},
                                   {"value", o.value},
                                   {"isActive", o.isActive},
                                   {"idItem", o.idItem}});
            cells.push_back({{"cellObjects", objects}, {"isEmptyCell", cell.isEmptyCell}});
        }
        columns.push_back({{"columnCells", cells}});
    }
    Json root = {{"mixObjectsCount", level.mixObjectsCount},
                 {"mixDeepObjects", level.mixDeepObjects},
                 {"mixCellsCount", level.mixCellsCount},
                 {"numWeaponNabor", level.numWeaponNabor},
                 {"maxColumnOnScreen", level.maxColumnOnScreen},
                 {"maxPowerObjecs", level.maxPowerObjecs},
                 {"CountObjecs", level.CountObjecs},
                 {"isPlayerSeparateColumn", level.isPlayerSeparateColumn},
                 {"doneBalance", level.doneBalance},
                 {"isMiniRooms", level.isMiniRooms},
                 {"columns", columns}};
    return root.dump();
}

LevelReadResult LevelFromJson(const std::string& text) {
    LevelReadResult result;
    // The last argument turns exceptions off; broken text gives a discarded value, tested next.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        result.error = "the text is not JSON";
        return result;
    }
    if (!root.is_object()) {
        result.error = "the JSON value is not an object";
        return result;
    }
    FieldReader reader(result.warnings);
    LevelData level;
    reader.Read(root, "mixObjectsCount", level.mixObjectsCount, "");
    reader.Read(root, "mixDeepObjects", level.mixDeepObjects, "");
    reader.Read(root, "mixCellsCount", level.mixCellsCount, "");
    reader.Read(root, "numWeaponNabor", level.numWeaponNabor, "");
    reader.Read(root, "maxColumnOnScreen", level.maxColumnOnScreen, "");
    reader.Read(root, "maxPowerObjecs", level.maxPowerObjecs, "");
    reader.Read(root, "CountObjecs", level.CountObjecs, "");
    reader.Read(root, "isPlayerSeparateColumn", level.isPlayerSeparateColumn, "");
    reader.Read(root, "doneBalance", level.doneBalance, "");
    reader.Read(root, "isMiniRooms", level.isMiniRooms, "");
    // A list of the wrong type reads as empty; an entry that is not an object is left out.
    auto list = [&](const Json& object, const char* key, const std::string& where) -> const Json* {
        // A missing list gives null without a warning, and entries() treats null as nothing to do.
        auto found = object.find(key);
        if (found == object.end()) return nullptr;
        if (!found->is_array()) {
            reader.Warn(where + key);
            return nullptr;
        }
        return &*found;
    };
    auto entries = [&](const Json* array, const std::string& where, auto&& each) {
        if (!array) return;
        for (size_t i = 0; i < array->size(); ++i) {
            const Json& item = (*array)[i];
            // Builds the path shown in warnings, such as
            // columns[2].columnCells[0].cellObjects[1].type. The index is the one in the file, so
            // skipped items still count, while CheckLevel names places by their index in the
            // loaded record.
            const std::string at = where + "[" + std::to_string(i) + "].";
            if (!item.is_object()) {
                reader.Warn(where + "[" + std::to_string(i) + "]");
                continue;
            }
            each(item, at);
        }
    };
    entries(list(root, "columns", ""), "columns", [&](const Json& c, const std::string& at) {
        // The reference stays good through the nested reads, because level.columns grows again
        // only after this call has returned. The rooms and entries below follow the same pattern.
        ColumnData& column = level.columns.emplace_back();
        entries(list(c, "columnCells", at), at + "columnCells",
                [&](const Json& r, const std::string& rat) {
                    CellData& cell = column.columnCells.emplace_back();
                    reader.Read(r, "isEmptyCell", cell.isEmptyCell, rat);
                    entries(list(r, "cellObjects", rat), rat + "cellObjects",
                            [&](const Json& o, const std::string& oat) {
                                CellObject& entry = cell.cellObjects->emplace_back();
                                reader.Read(o, "type", entry.type, oat);
                                reader.Read(o, "value", entry.value, oat);
                                reader.Read(o, "isActive", entry.isActive, oat);
                                reader.Read(o, "idItem", entry.idItem, oat);
                            });
                });
    });
    result.level = std::move(level);
    return result;
}

// True for an entry the board drops because its number is below 1. Chests and keys are kept
// whatever their number, and an unknown kind is not judged here.
bool LeftOut(const CellObject& entry) {
    switch (entry.type) {
        case C_OBJ_T::RoomEnemy:
        case C_OBJ_T::RoomBonus:
        case C_OBJ_T::RoomWeapon:
        case C_OBJ_T::RoomTrap:
        case C_OBJ_T::RoomAddHealth:
        case C_OBJ_T::RoomMultiplyHealthParam:
        case C_OBJ_T::RoomCoins:
        case C_OBJ_T::RoomGems:
            return entry.value < 1;
        default:
            return false;
    }
}

// Whether the entry adds to what the player has to take: a kind that is taken on landing and that
// the board does not drop.
bool Counted(const CellObject& entry) {
    return TakenOnLanding(entry.type) && !LeftOut(entry);
}

// Returns an empty string for a playable level, otherwise the reason for refusing it. Most faults
// return where they are found. A badly placed or powerless hero is only noted, so that a fault in
// a later entry is reported first.
std::string CheckLevel(const LevelData& level, int levelNumber) {
    const std::string head = "room level " + std::to_string(levelNumber) + ": ";
    if (level.columns.empty()) return head + "the level has no columns";
    int heroes = 0;
    int toTake = 0;
    std::string heroProblem;
    for (size_t x = 0; x < level.columns.size(); ++x) {
        const auto& cells = level.columns[x].columnCells;
        // The board builds a column up to its first empty room.
        std::optional<size_t> emptyBelow;
        for (size_t y = 0; y < cells.size(); ++y) {
            const auto& objects = *cells[y].cellObjects;
            // Keeps the lowest empty room only. With rooms 0 to 3 and room 1 empty, rooms 2 and 3
            // are never built, so their objects do not count and a hero there is refused.
            if (objects.empty() && !emptyBelow) emptyBelow = y;
            for (size_t i = 0; i < objects.size(); ++i) {
                const CellObject& entry = objects[i];
                const int kind = static_cast<int>(entry.type);
                // Tested before anything else about the entry, and also in rooms above an empty
                // one, so the code below meets known kinds only.
                if (kind < 0 || kind > static_cast<int>(C_OBJ_T::RoomGems))
                    return head + "unknown kind " + std::to_string(kind) + " at " + Place(x, y, i);
                if (entry.type == C_OBJ_T::RoomPlayer) {
                    if (++heroes > 1) return head + "a second hero at " + Place(x, y, i);
                    if (i != 0)
                        return head + "the hero is not first in its room at " + Place(x, y, i);
                    if (emptyBelow)
                        heroProblem = "the hero at " + Place(x, y, i) + " is never placed: room " +
                                      std::to_string(*emptyBelow) +
                                      " below it is empty, and the board ends the column there";
                    else if (entry.value < 1)
                        heroProblem = "the hero at " + Place(x, y, i) + " has power " +
                                      std::to_string(entry.value) + " and can take nothing";
                }
                // What is not built or not counted cannot block the end of the level, so its
                // isActive flag does not matter.
                if (emptyBelow || !Counted(entry)) continue;
                if (!entry.isActive)
                    return head + "the " + std::string(platform::EnumName(entry.type)) + " at " +
                           Place(x, y, i) +
                           " is inactive: the hero passes over it and the level never ends";
                ++toTake;
            }
        }
    }
    if (heroes == 0) return head + "the level has no hero";
    if (!heroProblem.empty()) return head + heroProblem;
    // Left-out entries alone can bring this about: a level whose only enemy has the number 0 ends
    // up here.
    if (toTake == 0)
        return head +
               "nothing on the board to take (objects with a number below 1 are left out, rooms "
               "above an empty room are not built)";
    return {};
}

std::string LevelResourceName(int levelNumber) {
    // The number follows the file name directly, without padding or an extension.
    return std::string(IOJsonRoomLevel::kFolder) + "/" + IOJsonRoomLevel::kFile +
           std::to_string(levelNumber);
}

std::optional<LevelData> LoadLevel(int levelNumber) {
    const std::string name = LevelResourceName(levelNumber);
    std::optional<std::string> text = engine::Resources::LoadText(name);
    // A missing resource and an empty one are handled alike.
    if (!text || text->empty()) {
        engine::Log::Error("IOJsonData:: Q9 Check Failed to load JSON file at path: ", name);
        return std::nullopt;
    }
    LevelReadResult read = LevelFromJson(*text);
    // Logged before the result is judged, so the warnings also appear for a level that is then
    // refused.
    for (const std::string& warning : read.warnings)
        engine::Log::Warning("RoomLevel:: ", name, ": ", warning);
    if (!read.level) {
        engine::Log::Error("IOJsonData:: Failed to parse the resource ", name, ": ", read.error);
        return std::nullopt;
    }
    // A record that reads well may still be unplayable. The caller gets nothing in that case, just
    // as for a missing file, and the log holds the reason.
    if (std::string refusal = CheckLevel(*read.level, levelNumber); !refusal.empty()) {
        engine::Log::Error("RoomLevel:: ", refusal);
        return std::nullopt;
    }
    return read.level;
}

}  // namespace lastwall
