#pragma once

#include <filesystem>

namespace lastwall::importer {

// Name of the tool scene.
inline constexpr const char* kImportSceneName = "Import";

// Registers the tool scene: the data-table stores, the curve manager and one object per
// importer, each reading its table from `tablesFolder` on its first frame.
void RegisterImportScene(const std::filesystem::path& tablesFolder);

// After the scene's first frame: whether every importer ran to the end of its table.
bool EveryImportSucceeded();

}  // namespace lastwall::importer
