/*
 * Turns rows of the room level table into level files, either by generating a level from the row's
 * numbers or by taking a hand-made file. Start prepares the random source, the generator and the
 * counters. ProceedDataFile then picks one of the two ways, and both end in Accept, which saves a
 * level only if its check found no problem. After the rows, ReadCSVfile uses the collected level
 * numbers and the failure count to decide whether the whole import stands.
 */
#include "tools/import/read_cvs_room_levels.h"

#include "core/tables/io_json_stores.h"
#include "core/tables/whole_file.h"
#include "engine/core/log.h"
#include "rooms/board/level_file.h"
#include "rooms/generator/winnability_check.h"

namespace lastwall::importer {

namespace {
constexpr const char* kTable = "roomLevelsData.tsv";
constexpr const char* kImporter = "ReadCVSRoomLevels";
}  // namespace

void ReadCVSRoomLevels::Start() {
    // Built before the generator, which is given this source when no randomSource was supplied.
    // Each Start seeds it afresh from roomSeed, while a supplied source carries on from whatever
    // state it is in.
    seeded_ = std::make_unique<SeededRoomRandom>(roomSeed);
    generator_ = std::make_unique<RoomLevelGenerator>(randomSource ? *randomSource : *seeded_);
    levelsSeen_.clear();
    generated_ = copied_ = failed_ = 0;
    // The default is a sibling of the tables folder: data/tables gives data/rooms. Once set, it is
    // kept for later runs of the same object.
    if (handMadeFolder.empty()) handMadeFolder = tablesFolder.parent_path() / "rooms";
    ImportTable(kImporter, kTable, 3, 164);
}

void ReadCVSRoomLevels::ProceedDataFile(const TableRow& d_v) {
    // Starting from a fresh record keeps values of the previous row out of this one, which matters
    // for hand-made rows because they skip ReadRow.
    roomLevelInfo = RoomLevel();
    current_data_values = d_v;
    roomLevelInfo.numLevel = GetIntVar("numLevel", d_v);
    const int number = roomLevelInfo.numLevel;
    if (number < 0)
        throw strReader->Problem("numLevel",
                                 "room levels are numbered from 0, not " + std::to_string(number));
    // insert reports false for a number already in the set, so a repeated row stops here before it
    // can overwrite the level saved by the first.
    if (!levelsSeen_.insert(number).second)
        throw strReader->Problem("numLevel",
                                 "level " + std::to_string(number) + " has a row already");
    const std::string prefix = "level:" + std::to_string(number) + "::";
    // A set flag means the level comes from its hand-made file. The row's other columns are then
    // not read, and the generator is not called.
    if (GetBool_01Var("doneBalance", d_v)) {
        engine::Log::Debug("!!!!!!!!!!!!! ", prefix, " Данный уровень защищен от записи");
        CopyHandMadeLevel();
    } else {
        ReadRow(d_v);
        const GeneratedRoomLevel level = generator_->GenerateRoomLevel(roomLevelInfo);
        // Row errors take precedence: the level is checked only when there are none, and otherwise
        // just the first error is reported.
        std::string problem = level.rowErrors.empty()
                                  ? CheckGeneratedLevel(level.level, number, level.route)
                                  : prefix + level.rowErrors.front();
        Accept(LevelToJson(level.level), problem);
        ++generated_;
    }
}

void ReadCVSRoomLevels::ReadCSVfile(short step2NewItem) {
    // The base reading must come first, since the checks below need the level numbers and failures
    // gathered from the rows.
    ReadCVSData::ReadCSVfile(step2NewItem);
    // The game opens room levels in turn: a missing number would end the mode there.
    int expected = 0;
    // The set is sorted, so comparing it with a running counter finds the first gap. With rows 0,
    // 1 and 3, the counter is 2 when 3 comes up, and the error names level 2 as missing and 3 as
    // the last. Rows may stand in any order in the table.
    for (int number : levelsSeen_) {
        if (number != expected)
            throw TableError("table \"" + filePath + "\": there is no row for level " +
                             std::to_string(expected) + " (the rows run to level " +
                             std::to_string(*levelsSeen_.rbegin()) + ")");
        ++expected;
    }
    // Failures are only counted while reading, so one run logs every bad level before it fails.
    // Levels that passed have already been handed over for saving by then.
    if (failed_ > 0)
        throw TableError(std::to_string(failed_) +
                         " room levels cannot be won or played (see the lines above)");
}

// Fills the rest of roomLevelInfo for a generated level; numLevel must already be set, as the
// error text below uses it. The counts are checked here so that the generator never receives a row
// whose totals disagree.
void ReadCVSRoomLevels::ReadRow(const TableRow& d_v) {
    RoomLevel& row = roomLevelInfo;
    row.weaponStartID = GetIntVar("weaponStartID", d_v);
    row.unitEndID = GetIntVar("unitEndID", d_v);
    row.weaponEndID = GetIntVar("weaponEndID", d_v);
    row.unitStartID = GetIntVar("unitStartID", d_v);
    row.countCells = GetIntVar("countCells", d_v);
    row.heroStartPower = GetIntVar("heroStartPower", d_v);
    row.Enemy = GetIntVar("Enemy", d_v);
    row.Weapon = GetIntVar("Weapon", d_v);
    row.AddHealth = GetIntVar("AddHealth", d_v);
    row.MultiplyHealthParam = GetIntVar("MultiplyHealthParam", d_v);
    row.Trap = GetIntVar("Trap", d_v);
    row.Chest = GetIntVar("Chest", d_v);
    row.ChestStartRandom = GetIntVar("ChestStartRandom", d_v);
    row.ChestEndRandom = GetIntVar("ChestEndRandom", d_v);
    row.ChestStartID = GetIntVar("ChestStartID", d_v);
    row.ChestEndID = GetIntVar("ChestEndID", d_v);
    row.Key = GetIntVar("Key", d_v);
    row.numWeaponNabor = GetIntVar("numWeaponNabor", d_v);
    row.Door = GetIntVar("Door", d_v);
    row.idHero = GetIntVar("idHero", d_v);
    row.countObjects = GetIntVar("countObjects", d_v);
    row.countObjInLastCell = GetIntVar("countObjInLastCell", d_v);
    row.mixObjectsCount = GetIntVar("mixObjectsCount", d_v);
    row.mixDeepObjects = GetIntVar("mixDeepObjects", d_v);
    row.mixCellsCount = GetIntVar("mixCellsCount", d_v);
    row.randomObjectsParam = GetIntVar("randomObjectsParam", d_v);
    row.doneBalance = GetBool_01Var("doneBalance", d_v);
    row.isMiniRooms = GetBool_01Var("isMiniRooms", d_v);
    row.chanceMinimalRange = GetIntVar("chanceMinimalRange", d_v);
    row.trapEndID = GetIntVar("trapEndID", d_v);
    row.AddHealthEndID = GetIntVar("AddHealthEndID", d_v);
    row.parPLAYER_PCT = GetPLAYER_PCTVar("parPLAYER_PCT", d_v);
    row.CountDontMixLastCell = GetIntVar("CountDontMixLastCell", d_v);
    row.maxColumnOnScreen = GetIntVar("maxColumnOnScreen", d_v);
    // Lockers and empty records have no rule: such an entry would read as a second hero.
    for (const char* kind : {"Locker", "None"})
        if (const int count = GetIntVar(kind, d_v); count != 0)
            throw strReader->Problem(kind, std::string("the generator has no ") + kind +
                                               " objects; the count must be 0, not " +
                                               std::to_string(count));
    int sum = 0;
    // Walks the enum by index, which relies on its values running from 0 without gaps.
    for (size_t k = 0; k < platform::EnumCount<ROOMS_OBJECT_TYPES>(); ++k) {
        const auto kind = static_cast<ROOMS_OBJECT_TYPES>(k);
        // Checked before summing because a negative count could hide a surplus: 6 and -1 would add
        // up to a plausible 5.
        if (row.CountOf(kind) < 0)
            throw strReader->Problem(platform::EnumName(kind), "a count cannot be negative");
        sum += row.CountOf(kind);
    }
    // The stated total must match exactly: kinds adding up to 5 against a countObjects of 6 are
    // refused.
    if (sum != row.countObjects)
        throw strReader->Problem("countObjects", "level " + std::to_string(row.numLevel) +
                                                     " counts " + std::to_string(row.countObjects) +
                                                     " objects but its kinds add up to " +
                                                     std::to_string(sum));
}

void ReadCVSRoomLevels::CopyHandMadeLevel() {
    const int number = roomLevelInfo.numLevel;
    const std::filesystem::path source =
        handMadeFolder / (std::string(IOJsonRoomLevel::kFile) + std::to_string(number) + ".json");
    const std::optional<std::string> text = ReadWholeFile(source.string());
    // A file that cannot be read throws at once, unlike one that is read but turns out malformed
    // or fails its check, which is passed to Accept as a problem and counted.
    if (!text)
        throw strReader->Problem("doneBalance", "level " + std::to_string(number) +
                                                    " is marked hand-made but " + source.string() +
                                                    " cannot be read");
    const LevelReadResult read = LevelFromJson(*text);
    const std::string problem = read.level ? CheckHandMadeLevel(*read.level, number)
                                           : "level:" + std::to_string(number) +
                                                 ":: " + source.string() + ": " + read.error;
    // The file's own text is passed on rather than the parsed level written out again, so the
    // saved level keeps the hand-made content as it was.
    Accept(*text, problem);
    ++copied_;
}

// An empty problem means the level passed. Otherwise the problem is logged and counted and nothing
// is saved for this level. The level number comes from roomLevelInfo, so this must run while that
// still holds the current row.
void ReadCVSRoomLevels::Accept(const std::string& json, const std::string& problem) {
    if (!problem.empty()) {
        engine::Log::Error(kImporter, ":: ", problem);
        ++failed_;
        return;
    }
    IOJsonRoomLevel::Instance->SaveJson2File(json, roomLevelInfo.numLevel, "");
}

PLAYER_PCT ReadCVSRoomLevels::GetPLAYER_PCTVar(std::string_view key_name,
                                               const TableRow& data_values) {
    return EnumCell<PLAYER_PCT>(Cell(key_name, data_values), key_name, "PLAYER_PCT", *strReader);
}

// The generated and hand-made counters include levels that failed, so failures are subtracted to
// get the number written. With 40 generated, 5 hand-made and 2 failed, it reports 43 written and
// 45 checked.
std::string ReadCVSRoomLevels::Summary() const {
    return "room levels: " + std::to_string(generated_ + copied_ - failed_) + " written (" +
           std::to_string(generated_) + " generated, " + std::to_string(copied_) + " hand-made), " +
           std::to_string(generated_ + copied_) + " checked, " + std::to_string(failed_) +
           " failed";
}

}  // namespace lastwall::importer
