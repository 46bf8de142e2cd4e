/*
 * Decides whether a board can be played to its end, answering with an empty string for yes and one
 * line of text for the first problem found. Both entry points run CheckBoard first and start a
 * Replay only once it passes. The Replay holds its own copy of the rooms' stacks plus the hero's
 * power, and Land moves both forward through ResolveLanding. One entry point follows a given
 * route; the other works out each next room from the lesson's drop rule.
 */
#include "rooms/generator/winnability_check.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/json/enum_names.h"
#include "rooms/board/level_file.h"
#include "rooms/hero/landing_rule.h"
#include "rooms/hero/tutorial_rule.h"
#include "rooms/objects/room_enemy.h"
#include "rooms/objects/room_weapon.h"

namespace lastwall {

namespace {

std::string Head(int levelNumber) {
    return "level:" + std::to_string(levelNumber) + ":: ";
}

std::string Where(const RoomAddress& room) {
    return "column " + std::to_string(room.c) + ", room " + std::to_string(room.r);
}

std::string Describe(const CellObject& entry) {
    return std::string(platform::EnumName(entry.type)) + " " + std::to_string(entry.value) +
           " (id " + std::to_string(entry.idItem) + ")";
}

// How many ids of a kind the game can show; none for kinds that ignore their id.
std::optional<int> IdsOf(C_OBJ_T kind, int weaponSet) {
    // weaponSet indexes the gun list, so it must be range checked before the call, as CheckBoard
    // does. No value means the id goes untested.
    switch (kind) {
        case C_OBJ_T::RoomEnemy:
            return RoomEnemy::kUnitKinds;
        case C_OBJ_T::RoomWeapon:
            return static_cast<int>(RoomWeapon::currentListGunType()[weaponSet].size());
        case C_OBJ_T::RoomTrap:
            return kTrapPictures;
        case C_OBJ_T::RoomAddHealth:
            return kAddHealthPictures;
        case C_OBJ_T::RoomMultiplyHealthParam:
            return kMultiplierPictures;
        default:
            return std::nullopt;
    }
}

// ResolveLanding feeds the number of each of these kinds into the hero's power; a multiplier of 0,
// for one, would turn a power of 8 into 0.
bool NeedsPower(C_OBJ_T kind) {
    return kind == C_OBJ_T::RoomEnemy || kind == C_OBJ_T::RoomWeapon || kind == C_OBJ_T::RoomTrap ||
           kind == C_OBJ_T::RoomAddHealth || kind == C_OBJ_T::RoomMultiplyHealthParam;
}

// The load check, the ids, the numbers and empty rooms.
std::string CheckBoard(const LevelData& level, int levelNumber) {
    if (std::string refusal = CheckLevel(level, levelNumber); !refusal.empty())
        return Head(levelNumber) + refusal;
    const int sets = static_cast<int>(RoomWeapon::currentListGunType().size());
    // Has to come before the loops, because IdsOf uses this number as an index. With 3 sets, 0 to
    // 2 pass.
    if (level.numWeaponNabor < 0 || level.numWeaponNabor >= sets)
        return Head(levelNumber) + "weapon set " + std::to_string(level.numWeaponNabor) +
               " does not exist (0 to " + std::to_string(sets - 1) + ")";
    for (size_t c = 0; c < level.columns.size(); ++c) {
        const auto& cells = level.columns[c].columnCells;
        for (size_t r = 0; r < cells.size(); ++r) {
            const RoomAddress room{static_cast<int>(c), static_cast<int>(r)};
            if (cells[r].cellObjects->empty())
                return Head(levelNumber) + "the room at " + Where(room) + " is empty";
            for (const CellObject& entry : *cells[r].cellObjects) {
                const std::optional<int> ids = IdsOf(entry.type, level.numWeaponNabor);
                if (ids && (entry.idItem < 0 || entry.idItem >= *ids))
                    return Head(levelNumber) + "the " + Describe(entry) + " at " + Where(room) +
                           " has an id outside 0 to " + std::to_string(*ids - 1);
                if (NeedsPower(entry.type) && entry.value < 1)
                    return Head(levelNumber) + "the " + Describe(entry) + " at " + Where(room) +
                           " has no number";
            }
        }
    }
    return {};
}

// The board during a replay: the rooms' stacks as the hero empties them.
class Replay {
public:
    Replay(const LevelData& level, int levelNumber) : head_(Head(levelNumber)) {
        for (size_t c = 0; c < level.columns.size(); ++c) {
            const auto& cells = level.columns[c].columnCells;
            for (size_t r = 0; r < cells.size(); ++r) {
                const RoomAddress room{static_cast<int>(c), static_cast<int>(r)};
                boardOrder_.push_back(room);
                // A copy, so spending entries leaves the caller's level as it was.
                stacks_[room] = *cells[r].cellObjects;
                for (const CellObject& entry : stacks_[room]) {
                    left_ += Counted(entry);
                    if (entry.type == C_OBJ_T::RoomPlayer) {
                        power_ = entry.value;
                        hero_ = room;
                    }
                }
            }
        }
    }

    // The next entry the hero would take in a room, or none.
    CellObject* Next(const RoomAddress& room) {
        // Uses find rather than operator[], so an address that is not on the board gives null, and
        // a failure line from Land, instead of adding an empty room.
        auto found = stacks_.find(room);
        if (found == stacks_.end()) return nullptr;
        for (CellObject& entry : found->second)
            if (entry.isActive && Counted(entry)) return &entry;
        return nullptr;
    }

    // One landing in `room`; empty when the hero takes its object and lives.
    std::string Land(int step, const RoomAddress& room) {
        CellObject* entry = Next(room);
        if (!entry)
            return head_ + "step " + std::to_string(step) + ": the room at " + Where(room) +
                   " has nothing left to take (power " + std::to_string(power_) + ")";
        // The hero is replayed as a shooter; a melee hero would end with the same power, since
        // both ways of beating an enemy add its number.
        const Landing landing = ResolveLanding(entry->type, entry->value, power_, false);
        // Equal numbers lose: from power 5 an enemy of 3 gives 8, a trap of 2 then leaves 6, and
        // an enemy of 6 ends the replay.
        if (landing.defeat || landing.powerAfterMove <= 0)
            return head_ + "step " + std::to_string(step) + ": the " + Describe(*entry) + " at " +
                   Where(room) + " is not weaker than the hero's power " + std::to_string(power_);
        power_ = landing.powerAfterMove;
        entry->isActive = false;
        --left_;
        return {};
    }

    // A route can stop early without a defeat, so surviving each step is not enough: the counter
    // must also be at 0.
    std::string Finish() const {
        if (left_ == 0) return {};
        return head_ + "the route leaves " + std::to_string(left_) + " objects untaken (power " +
               std::to_string(power_) + ")";
    }

    const std::vector<RoomAddress>& boardOrder() const { return boardOrder_; }
    const RoomAddress& hero() const { return hero_; }
    int left() const { return left_; }

private:
    std::string head_;
    std::vector<RoomAddress> boardOrder_;
    std::map<RoomAddress, std::vector<CellObject>> stacks_;
    RoomAddress hero_;
    int power_ = 0;
    int left_ = 0;
};

}  // namespace

std::string CheckGeneratedLevel(const LevelData& level, int levelNumber,
                                const std::vector<RoomAddress>& route) {
    if (std::string problem = CheckBoard(level, levelNumber); !problem.empty()) return problem;
    Replay replay(level, levelNumber);
    for (size_t step = 0; step < route.size(); ++step)
        if (std::string problem = replay.Land(static_cast<int>(step) + 1, route[step]);
            !problem.empty())
            return problem;
    return replay.Finish();
}

// Each pass aims at the first room with something left, asks the lesson whether it accepts the
// drop, then lands in the room the hero is in after that. A pass takes an entry, raises countMove
// or returns, so the loop can't stall.
std::string CheckHandMadeLevel(const LevelData& level, int levelNumber) {
    if (std::string problem = CheckBoard(level, levelNumber); !problem.empty()) return problem;
    Replay replay(level, levelNumber);
    const std::vector<RoomAddress>& rooms = replay.boardOrder();
    // Rooms are numbered column by column: with columns of 2 and 3 rooms, column 1, room 0 is
    // number 2.
    auto numberOf = [&](const RoomAddress& room) {
        return static_cast<int>(std::find(rooms.begin(), rooms.end(), room) - rooms.begin());
    };
    int current = numberOf(replay.hero());
    int countMove = 1;
    int step = 0;
    while (replay.left() > 0) {
        int target = 0;
        while (!replay.Next(rooms[static_cast<size_t>(target)])) ++target;
        const int movesBefore = countMove;
        if (TutorialAcceptsDrop(levelNumber, countMove, target)) {
            // Landing again in the same room is no new move for the lesson.
            if (target != current) ++countMove;
            current = target;
        } else if (levelNumber == 1 && countMove == 4 && current == 3) {
            countMove = 5;
        }
        const RoomAddress& room = rooms[static_cast<size_t>(current)];
        // Reached only when the drop was refused and the current room is used up, as an accepted
        // target has something to take. If countMove just went from 4 to 5, the target is tried
        // again under the new number; otherwise a retry would change nothing.
        if (!replay.Next(room)) {
            if (countMove != movesBefore) continue;
            return Head(levelNumber) + "step " + std::to_string(step + 1) +
                   ": the lesson refuses the drop into room " + std::to_string(target) +
                   " at move " + std::to_string(countMove);
        }
        if (std::string problem = replay.Land(++step, room); !problem.empty()) return problem;
    }
    return {};
}

}  // namespace lastwall
