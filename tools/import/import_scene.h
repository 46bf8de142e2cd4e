#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "rooms/generator/room_random.h"

namespace lastwall::importer {

// Name of the tool scene.
inline constexpr const char* kImportSceneName = "Import";

// What the room level import needs beyond the tables folder.
struct RoomImportSettings {
    // The hand-made room levels; empty: the folder "rooms" next to the tables folder.
    std::filesystem::path handMadeFolder;
    uint32_t seed = kDefaultRoomSeed;
};

// Registers the tool scene: the data-table stores, the curve manager and one object per
// importer, each reading its table from `tablesFolder` on its first frame.
void RegisterImportScene(const std::filesystem::path& tablesFolder,
                         const RoomImportSettings& rooms = {});

// After the scene's first frame: the room import's summary line.
std::string RoomImportSummary();

// After the scene's first frame: whether every importer ran to the end of its table.
bool EveryImportSucceeded();

}  // namespace lastwall::importer
