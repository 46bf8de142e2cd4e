#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "rooms/generator/room_level.h"
#include "rooms/generator/room_level_generator.h"
#include "rooms/generator/room_random.h"
#include "tools/import/read_cvs_data.h"

namespace lastwall::importer {

// Imports "roomLevelsData.tsv" (header line 3, 164 rows): every row is generated into a room
// level and checked for a win before it is written to RoomLevels/roomLevel<numLevel>.json; a row
// marked doneBalance keeps its hand-made file from `handMadeFolder`, checked the same way. A
// table problem ends the import at its row; a level that fails the check is not written, the
// import goes on with the next row and fails at the end.
class ReadCVSRoomLevels : public ReadCVSData {
public:
    void Start() override;
    // Reads every row, then refuses a table with a gap in its level numbers and an import in
    // which a level failed its check.
    void ReadCSVfile(short step2NewItem) override;
    void ProceedDataFile(const TableRow& d_v) override;

    // A PLAYER_PCT value name or number; anything else stops the import.
    PLAYER_PCT GetPLAYER_PCTVar(std::string_view key_name, const TableRow& data_values);

    // The last import in one line: levels written, generated, copied and checked.
    std::string Summary() const;

    std::filesystem::path handMadeFolder;
    uint32_t roomSeed = kDefaultRoomSeed;
    // When set (by tests), the random source in place of the seeded one.
    RoomRandom* randomSource = nullptr;

    RoomLevel roomLevelInfo;
    TableRow current_data_values;

private:
    void ReadRow(const TableRow& d_v);
    void CopyHandMadeLevel();
    void Accept(const std::string& json, const std::string& problem);

    std::unique_ptr<SeededRoomRandom> seeded_;
    std::unique_ptr<RoomLevelGenerator> generator_;
    std::set<int> levelsSeen_;
    int generated_ = 0;
    int copied_ = 0;
    int failed_ = 0;
};

}  // namespace lastwall::importer
